#pragma once
// The hands as plain data: the four seat records, the tile sizes, the last discard and the per-hand
// tables, with the rules that change them and need no control (hands_model.cpp). Hands (hands.h)
// adds the displays on top of it.

#include "table/seat_record.h"
#include "table/tile_sizes.h"
#include "table/tiles.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

// The right seat's discards are restacked row by row from this table. Three rows of eight fill a
// usual hand, but claims give a seat extra turns, so it is sized for every image of the set.
inline constexpr int kRightDiscardCapacity = tiles::kTileCount;
// SpecialTileImages[r][j]: per RelSeat, j 0..3 the images of its set-apart Red dragons, j 4..7
// those of its tiles equal to MarkedTile; four copies of a tile exist, so neither pile passes four.
inline constexpr int kSpecialTileSlots = 8;
// RevealedTiles[r - 1][i]: the codes revealed at hand end for RelSeat r = 1..3, 0 for free.
inline constexpr int kRevealSlots = 18;

class HandsModel {
public:
    // Seat records by RelSeat, 0 = the own seat at the bottom.
    std::array<SeatRecord, 4> custom{};
    // Size of the next tile placed for each RelSeat, in pixels.
    std::array<int, 4> TileWidth{};
    std::array<int, 4> TileHeight{};

    // The last discard.
    int LastTileCode = 0;
    int LastTileImage = -1;
    int LastDiscardSide = 0; // RelSeat of the discarding seat
    double LastDiscardLeft = 0;
    double LastDiscardTop = 0;
    int BlinkCount = 0;       // visibility toggles left for LastTileImage
    int PrevBlinkImage = -15; // the image the blink task toggled last, -1 none
    std::array<int, kRightDiscardCapacity> RightDiscardImages{};
    int RightDiscardCount = 0;
    int TileRaised = 0;  // 1 while the own discard is sent and the server's Discard not yet in
    int RaisedIndex = 0; // the code of that discard

    // Per-hand tables.
    std::array<std::array<int, kSpecialTileSlots>, 4> SpecialTileImages{};
    std::array<std::array<int, kRevealSlots>, 3> RevealedTiles{};
    int WinnerSeat = -1;
    // The hand's winner is known: a RelSeat.
    void SetWinnerSeat(int seat) { WinnerSeat = seat; }

    int FirstTingSeat = -1; // RelSeat of the first seat that declared ting, -1 none
    // Honour tiles that a chi laid face down, in the order laid: codes, images and count. The
    // lists grow with the hand (a hand has no fixed limit on honour chis).
    std::vector<int> ChiTileCodes;
    std::vector<int> ChiTileImages;
    int ChiTileCount = 0;

    // Hand flags.
    int RoundFlag = 0;
    int HandStarted = 0; // 1 once a hand has started at this table
    // A new login: no hand has started at this table yet.
    void ForgetHandStarted() { HandStarted = 0; }

    // The entry of the own concealed hand that holds this image, -1 none; an entry past the
    // seat record throws kSubscriptOutOfRange.
    int FindTileInHand(int image) const;
    bool IsTileInHand(int image) const;

    // Writes one size set, scaled, into TileWidth/TileHeight.
    void SetTileSizes(TileSizeSet set, double scaleX, double scaleY);

    // Moves a seat's next discard place on after a tile was placed there at the seat's current
    // TileWidth/TileHeight; a row holds eight tiles. The 5 and the 40 are pixels, not scaled.
    void AdvanceDiscard(int rel, double scaleX, double scaleY);
    // The right seat's discards to bring to the front, in order, once the newest is appended:
    // each row above the rows before it, and within a row the older tile above the newer one.
    std::vector<int> RightDiscardRestacking() const;
    // Sorts the codes of the first `count` concealed entries of a seat (suit nibble larger first,
    // then rank smaller first); kinds and images stay in their entries.
    void SortCodes(int rel, int count);

    // Appends an image to the right seat's discards; the table holds every image of the set, so
    // only a malformed game fills it (kSubscriptOutOfRange).
    void AddRightDiscard(int image);

    // The hands' part of the per-hand display reset: no last discard, no raised own discard,
    // discard sizes.
    void ResetLastDiscard(double scaleX, double scaleY);
    // The hands' part of clearing the display: discard sizes, every seat's hand and discard
    // anchors, and the tile codes of every entry.
    void ClearSeatAnchors(double scaleX, double scaleY);

    // ---- Steps of the hand's frames: ting ------------------------------------------------------
    // A seat (RelSeat) declared ting; the first one is kept.
    void MarkTingSeat(int rel);

    // ---- The records as the claim display and the side view change them -------------------------
    // Every entry and slot goes through a checked access (kSubscriptOutOfRange).
    // The tile last played (a discard, a kong's fourth tile, a tile set apart) is this image, and
    // this code.
    void MarkLastTile(int image);
    void MarkLastTile(int image, int code);
    // A discard of a seat (RelSeat): its code and the discarding side are the last discard's.
    void NoteDiscard(int rel, int code);
    // Count drawn tiles join a seat's concealed row (kOverflow past an Integer); returns the entry
    // the first of them takes.
    int TakeIntoHand(int rel, int count);
    // Entry `entry` of a seat holds a drawn tile's image in the hand, and with a code that code.
    void HoldInHand(int rel, int entry, int image);
    void HoldInHand(int rel, int entry, int image, int code);
    // Count concealed tiles left a seat's hand (added to a meld, set apart, discarded).
    void RemoveFromHand(int rel, int count);
    // A meld of a seat is laid: `fromHand` concealed tiles went into it, and the concealed row
    // and the next meld each start three entries on.
    void AdvancePastMeld(int rel, int fromHand);
    // A wind egg of three winds is laid: they went from the hand into the wind slots.
    void AdvancePastWindEgg(int rel);
    // Entries lo..hi of a seat each take a copy of the entry `offset` places away, in the order
    // that reads each entry before it is overwritten.
    void ShiftEntries(int rel, int lo, int hi, int offset);
    // Entry `entry` of a seat holds this tile as a tile of a meld of the kind.
    void LayMeldEntry(int rel, int entry, TileEntry tile, EntryKind kind);
    // The own seat's claim, noted in its meld slots before the server confirms it: the hand
    // entries given (one to three) copied into the slots from MeldSlot - 2 on as tiles of a meld
    // of the kind; with a claimed code, the last discard's image with that code in MeldSlot.
    void NoteOwnClaim(EntryKind kind, std::initializer_list<int> entries,
                      std::optional<int> claimedCode = std::nullopt);
    // The own seat's wind egg noted before the server confirms it: three winds into the wind
    // slots, three dragons into the meld slots.
    void NoteOwnWindEgg(int a, int b, int c);
    // A chi completed with an honour lays that tile face down; the hand keeps it to turn over at
    // the end.
    void LogChiHonour(int image, int code);
    // The first copy of an honour (column = rank - 1) in a seat's wind eggs is this image.
    void FirstWindEggCopy(int rel, int column, int image);
    // A further copy of an honour laid onto a seat's wind egg.
    void AddHonourCopy(int rel, int column, int image);
    // A fourth wind laid beside a seat's three.
    void AddFourthWind(int rel, int code, int image);
    // A peng took an honour that a seat had just laid as the newest copy in its wind egg (the
    // last tile): that copy is no longer counted there.
    void TakeBackWindEggCopy(int rank);
    // Another seat's chi or peng of the last discard (RelSeat 1..3): the hand's first two backs and
    // the discard become its next meld with the operation's codes (the claimed tile last), the
    // third back goes to the hand's end; a peng of the honour just laid into a wind egg takes that
    // copy back there; a chi completed with an honour logs it. The counts move past the meld.
    // Returns the meld's last entry.
    int TakeSeatChiPeng(int rel, bool peng, const std::array<std::int16_t, 3>& wire);
    // Another seat's kong: the hand's first three backs become its next meld; a concealed kong's
    // fourth tile is the hand's last back, which becomes the last tile. The counts move past the
    // meld. Returns the meld's last entry.
    int TakeSeatKong(int rel, bool concealed);
    // Another seat lays its hand's last back onto a meld: the tile travels in the first entry of
    // the next meld (which that meld overwrites) and is the last tile, with this code. Returns its
    // image.
    int TakeSeatAddedTile(int rel, int code);
    // Another seat's wind egg: dragons take the hand's first three backs into the next meld, winds
    // its last three into the wind slots, each with the operation's code. Returns the MeldSlot
    // the seat had.
    int TakeSeatWindEgg(int rel, const std::array<std::int16_t, 3>& wire);
    // The side view's chi or peng: the hand's first two backs and the claimed discard (its image,
    // or none when it had none) become the next meld (a peng's with its codes), the third back
    // goes to the hand's end.
    void TakeSideChiPeng(int rel, bool peng, const std::array<std::int16_t, 3>& wire, bool claimed);
    // The side view sets a tile apart: from the hand's end (unless the watched row put it there
    // already) into the first entry of the next meld, one concealed tile fewer; a first Red
    // dragon is also kept in entry 0.
    void SetTileApart(int rel, int code, bool fromRowEnd);
    // A tile laid on a seat's Red-dragon pile or marked-tile pile (the seat across keeps no
    // images of its piles).
    void AddToPile(int rel, int image, bool marked);
    // The last discard was claimed: its seat's next discard goes where it lay, and the right
    // seat's row no longer counts it. False when the right seat had none laid.
    bool ReopenLastDiscardPlace();
    // The snapshot's discards are laid: the last one's side is its image's wall quarter.
    void EndSnapshotDiscards();
};
