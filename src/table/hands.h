#pragma once
// The hands on the table: the seat records and their rules (HandsModel, hands_model.h) and their
// displays on the 136 tile images: the deal and every draw, the hand sort, the discards, the
// reveal and the own tiles under the pointer (hand_display.cpp), and the seats of a table
// snapshot (snapshot_display.cpp).

#include "table/hands_model.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class Client;

class Hands : public HandsModel {
public:
    explicit Hands(Client& c) : c(c) {}
    Hands(const Hands&) = delete;
    Hands& operator=(const Hands&) = delete;

    Client& c;

    // ---- The deal, the draws, the discards and the reveal --------------------------------------
    void AddTilesToHand(std::uint8_t seat, std::uint8_t count,
                        const std::array<std::int16_t, 4>& tiles);
    void ShowDiscard(std::uint8_t seat, std::int16_t code, std::int16_t image);
    // Sorts the first `count` concealed entries of a seat and repaints their faces (the own hand
    // in the large view; after the deal only the faces that changed).
    void SortHand(int rel, int count);
    void RevealHand(std::uint8_t seat, const std::array<std::int16_t, 4>& tiles);

    // Shows a code in a view on a tile image; a code that is no tile shows the view's back and
    // is logged. Returns the picture shown.
    int FaceTile(int image, int code, int view);
    // Centres a tile image on the table surface with the size it has now, then gives it this
    // size.
    void CentreOnTable(int image, int width, int height);
    // One seat's TileWidth/TileHeight from a size set at the table's scale.
    void SetSeatTileSize(int rel, TileSizeSet set);
    // Lays an image as the seat's next discard, at the seat's current tile size: moved, stacked,
    // the right seat's rows re-stacked, the place moved on.
    void LayInDiscardRow(int rel, int image);
    // Closes up the own hand over an entry that left it: the entries after it move one place
    // left, their images to their places at the own tile size.
    void CloseUpOwnHand(int entry);
    // Re-faces a tile image with a picture of GifTiles and shows it.
    void ShowWallTile(int image, int picture);

    // ---- The hands' step of the tick -----------------------------------------------------------
    // The last discard's image toggles while BlinkCount lasts, then stays shown; the image
    // toggled before shows again.
    void BlinkLastTile();

    // ---- What the main window's input asks of the own tiles ------------------------------------
    // The pointer over an own concealed tile: the hand cursor, and the tile raised out of the row
    // (any other raised tile lowered) unless it stands raised already.
    void LiftOwnTile(int image);
    // The default pointer over a tile image.
    void ShowDefaultTilePointer(int image);
    // The raised own tile goes back into the row unless the point (x, y) is on it or in the gap
    // below it.
    void LowerRaisedOwnTile(double x, double y);
    // Every own concealed tile back into the row.
    void LowerOwnHand();
    // After the hand a face-down tile that a chi laid turns face up when clicked, once.
    void TurnUpChiTile(int image);
    // Own concealed entry `entry` leaves the hand as the own discard before the server's echo:
    // faced up in the middle of the table, remembered as the raised discard; the row closes up
    // and is sorted. A timed-out discard is sized first and keeps its stacking, a clicked one
    // goes behind the others.
    void MoveOutOwnDiscard(int entry, bool timedOut);
    // The won discard stands face up right after the own hand, at the hand's size.
    void ShowWonDiscard();
    // The own concealed entries keep only the plain code, the low byte.
    void PlainOwnHandCodes();

    // ---- Steps of the hand's frames: own offer, snapshot ---------------------------------------
    // In ting only the listed tiles (codes) may leave the own hand: those stand raised, the
    // others at the hand's line.
    void RaiseListedTiles(std::span<const int> listed);
    // One seat (RelSeat) of a table snapshot (snapshot_display.cpp), laid on the images from
    // WallFront + `used` on: its Red dragons and marked tiles set aside, its melds face up, its
    // concealed hand (codes, 0 for a hidden one) as standing backs. Returns the images it took;
    // more than four tiles on a pile throws kSubscriptOutOfRange.
    int LaySnapshotSeat(int rel, std::vector<int> exposed, const std::vector<int>& hand, int used);

    // ---- Asked by the other subsystems: the tile images ----------------------------------------
    // A tile image (MJ_Image) laid by the claim display or the side view: moved as VB's Move
    // moves (what is not given stays), brought to the front (0) or sent to the back (1), sized
    // where it stands (height, then width), shown or hidden.
    void MoveTile(int image, double left, std::optional<double> top = std::nullopt,
                  std::optional<double> width = std::nullopt,
                  std::optional<double> height = std::nullopt);
    void StackTile(int image, int order);
    void SizeTile(int image, int width, int height);
    void ShowTile(int image);
    void HideTile(int image);
    // The bottom row's (custom(0)'s) entries lo..hi each take a copy of the entry `offset` places
    // away, in the order that reads each entry before it is overwritten; each copied image moves
    // along by the places it moved, in widths of `width`. With skipMissing an entry with no image
    // moves none; without, it throws.
    void ShiftHandEntries(int lo, int hi, int offset, int width, bool skipMissing = false);
    // A watched hand closes up over the entry it discarded: the entries after it move one place
    // left, their images (those that have one) to their places in hand widths of `width`.
    void CloseUpWatchedHand(int entry, int width);
    // The own seat's hu on another seat's discard: the discard, face up, beside the hand at the
    // hand size (nothing for a self-drawn hu, whose tile is in the hand).
    void LayOwnWinningTile();
};
