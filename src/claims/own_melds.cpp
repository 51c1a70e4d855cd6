// The own seat's melds, laid once the server confirms them: the meld's tile images leave the
// concealed row for the meld row at the meld size (45 x 60), face up, face down or as a kong with
// its fourth tile standing above, and the concealed row closes up by whole hand widths. The
// sender (own_claims.cpp) has put the meld's entries into the meld slots; the caller advances
// First, sum and MeldSlot afterwards.
//
// Every layer relies on the concealed tiles standing at HandX + index x the hand width, as the
// deal, draw and sort displays place them, and keeps that relation. An entry or image outside the
// table throws vb::Error, which ends in the claim display's error exit.

#include "claims/claims.h"

#include "app/client.h"
#include "core/vb.h"
#include "table/table_display_controls.h"
#include "table/tiles.h"

#include <algorithm>

namespace {

constexpr int kMeldOverlap = 2;  // design units by which neighbouring meld tiles overlap
constexpr int kFourthAbove = 18; // design units by which a kong's fourth tile stands higher
constexpr int kHonourSuit = 1;
constexpr int kLastWind = 4;

struct OwnRow {
    Client& c;
    Table& t;
    const SeatRecord& seat;
    const TableDisplayControls& ui;
    double sx;
    double sy;

    explicit OwnRow(Client& client)
        : c(client), t(client.table), seat(client.table.hands.custom[0]),
          ui(client.table.controls()), sx(client.scale.ScaleX), sy(client.scale.ScaleY)
    {
    }

    const TileEntry& entry(int i) const { return vb::At(seat.Tiles, i); }
    double leftOf(int i) const { return ui.MJ_Image[entry(i).Image].Left(); }
    int width() const { return t.hands.TileWidth[0]; }
    int height() const { return t.hands.TileHeight[0]; }

    void meldSize() { t.hands.SetSeatTileSize(0, TileSizeSet::Claim); }
    void handSize() { t.hands.SetSeatTileSize(0, TileSizeSet::Hand); }

    // Meld slot s, at the meld size.
    void toMeldSlot(int imageIndex, int s)
    {
        t.hands.MoveTile(imageIndex, seat.HandX + (s + 2) * (width() - kMeldOverlap * sx),
                         seat.HandY, width(), height());
    }
    // The three meld slots at the meld size, from the first: each image moved to its place, then
    // shown by `show`(image, k) with k = 2, 1, 0 counting down to the last slot.
    template <typename Show> void layMeldSlots(Show show)
    {
        meldSize();
        const int m = seat.MeldSlot;
        for (int k = 2; k >= 0; --k) {
            const int imageIndex = entry(m - k).Image;
            toMeldSlot(imageIndex, m - k);
            show(imageIndex, k);
        }
    }
    // A kong's fourth tile over the middle of its meld, in front, showing the kong's face.
    void fourthTile(int imageIndex, int kongCode)
    {
        t.hands.MoveTile(imageIndex, leftOf(seat.MeldSlot - 1), seat.HandY - kFourthAbove * sy,
                         width(), height());
        t.hands.StackTile(imageIndex, 0);
        t.hands.FaceTile(imageIndex, kongCode, tiles::Upright);
    }
    void faceDown(int imageIndex)
    {
        t.hands.ShowWallTile(imageIndex, tiles::LyingBack(tiles::Upright));
    }
    // Entries lo..hi each take a whole copy of the entry `offset` places away; their images move
    // by the places they moved, in hand widths (right for a lower entry, left for a higher one).
    void shift(int lo, int hi, int offset) { t.hands.ShiftHandEntries(lo, hi, offset, width()); }
    // Entries First + 3 .. First + sum take the concealed row shifted one place right from the end.
    void shiftRowRightByOne() { shift(seat.First + 3, seat.First + seat.sum, -1); }
};

Claims::OperationTiles codesOf(const Claims::OperationTiles& wire)
{
    Claims::OperationTiles codes{};
    for (std::size_t k = 0; k < codes.size(); ++k)
        codes[k] = static_cast<std::int16_t>(tiles::CodeFromWire(wire[k]));
    return codes;
}

} // namespace

void Claims::LayOwnChi(int a, int b, const OperationTiles& wire)
{
    OwnRow row(c);
    const OperationTiles op = codesOf(wire);
    row.layMeldSlots([&](int imageIndex, int k) {
        if (k == 0 && tiles::SuitNibble(op[2]) == kHonourSuit) {
            // A claimed honour lies face down; the log turns it over after the hand.
            row.faceDown(imageIndex);
            row.t.hands.LogChiHonour(imageIndex, op[2]);
        } else {
            row.t.hands.FaceTile(imageIndex, op[static_cast<std::size_t>(2 - k)], tiles::Upright);
        }
        row.t.hands.StackTile(imageIndex, 0);
    });
    row.handSize();
    row.shift(a + 2, b, -1);
    row.shift(row.seat.First + 2, a + 1, -2);
    row.shiftRowRightByOne();
}

void Claims::LayOwnPeng(const OperationTiles& wire)
{
    OwnRow row(c);
    const OperationTiles op = codesOf(wire);
    row.layMeldSlots([&](int imageIndex, int k) {
        row.t.hands.FaceTile(imageIndex, op[static_cast<std::size_t>(2 - k)], tiles::Upright);
        row.t.hands.StackTile(imageIndex, 0);
    });
    row.handSize();
    int pair = -1;
    for (int i = row.seat.First; i <= row.seat.First + row.seat.sum - 2 && pair < 0; ++i)
        if (row.entry(i).Code == op[0] && row.entry(i + 1).Code == row.entry(i).Code)
            pair = i;
    if (pair < 0)
        throw vb::Error(vb::kSubscriptOutOfRange, "confirmed peng without its pair in hand");
    row.shift(row.seat.First + 2, pair + 1, -2);
    row.shiftRowRightByOne();

    // A peng of an honour that a seat had just added to its wind egg takes it back from there.
    const Table& t = row.t;
    const int claimed = op[2];
    const int rank = tiles::Rank(claimed);
    if (tiles::SuitNibble(claimed) != kHonourSuit || rank < 1 || rank > 7 ||
        tiles::SuitNibble(t.hands.LastTileCode) != kHonourSuit ||
        tiles::Rank(t.hands.LastTileCode) != rank)
        return;
    row.t.hands.TakeBackWindEggCopy(rank);
}

void Claims::LayOwnExposedKong(int a, const OperationTiles& wire)
{
    OwnRow row(c);
    const OperationTiles op = codesOf(wire);
    row.layMeldSlots(
        [&](int imageIndex, int) { row.t.hands.FaceTile(imageIndex, op[2], tiles::Upright); });
    row.fourthTile(row.t.hands.LastTileImage, op[2]);
    row.handSize();
    row.shift(row.seat.First + 3, a + 2, -3);
}

void Claims::LayOwnConcealedKong(int a, const OperationTiles& wire)
{
    OwnRow row(c);
    const OperationTiles op = codesOf(wire);
    row.layMeldSlots([&](int imageIndex, int) { row.faceDown(imageIndex); });
    row.t.hands.MarkLastTile(row.entry(a + 3).Image);
    row.fourthTile(row.t.hands.LastTileImage, op[2]);
    row.handSize();
    row.t.hands.ShiftEntries(0, row.seat.First + 4, a + 3, -4);
    // The row is laid afresh from its new first entry.
    row.t.hands.CloseUpOwnHand(row.seat.First + 3);
}

void Claims::RemoveOwnHandTile(int a)
{
    OwnRow row(c);
    const SeatRecord& seat = row.seat;
    row.t.hands.MarkLastTile(row.entry(seat.MeldSlot - 2).Image, row.entry(a).Code);
    row.handSize();
    row.shift(a, seat.First + seat.sum - 2, 1);
}

void Claims::LayOwnWindEgg(int a, int b, int cc)
{
    OwnRow row(c);
    const SeatRecord& seat = row.seat;
    const int first = row.entry(a).Code;
    if (tiles::SuitNibble(first) != kHonourSuit)
        return;
    row.meldSize();
    const auto lay = [&](int e, int position) {
        const TileEntry& laid = row.entry(e);
        row.t.hands.MoveTile(laid.Image,
                             seat.HandX + position * (row.width() - kMeldOverlap * row.sx),
                             seat.HandY, row.width(), row.height());
        row.t.hands.FaceTile(laid.Image, laid.Code, tiles::Upright);
        const int rank = tiles::Rank(laid.Code);
        if (rank < 1 || rank > kHonourRanks)
            throw vb::Error(vb::kSubscriptOutOfRange, "wind egg of a tile that is no honour");
        row.t.hands.FirstWindEggCopy(0, rank - 1, laid.Image);
    };
    const bool winds = tiles::Rank(first) <= kLastWind;
    if (winds) {
        // The winds stand in the wind-egg area at the row's left end.
        const std::array entries{a, b, cc};
        for (int k = 0; k < 3; ++k)
            lay(entries[static_cast<std::size_t>(k)], k - 1);
    } else {
        // The dragons take the next meld place, from the copies in the meld slots.
        const int m = seat.MeldSlot;
        for (int s = 2; s >= 0; --s)
            lay(m - s, m - s + 2);
    }

    std::array sorted{a, b, cc};
    std::sort(sorted.begin(), sorted.end());
    const auto [lo, mid, hi] = sorted;
    row.handSize();
    row.shift(lo, mid - 2, 1);
    row.shift(mid - 1, hi - 3, 2);
    row.shift(hi - 2, seat.First + seat.sum - 4, 3);
    if (!winds)
        row.shift(seat.First + 3, seat.First + seat.sum - 1, -3);
}
