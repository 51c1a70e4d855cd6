// The watched hand's meld layers, for a watched hand whose faces show. Each finds the tiles of the
// meld in custom(0)'s concealed row F .. F + S - 1, copies them into the meld entries M - 2 .. M
// and closes the row up: the entries move and their images move by whole hand-tile widths, so
// that each stands where its new entry would stand if the row still began at F. The claim display
// then moves First, sum and MeldSlot on and places and faces the meld.
//
// A tile that is not in the row leaves everything as it was: the layer logs it and answers false,
// and the claim display lays no meld.

#include "spectator/spectator.h"

#include "app/client.h"
#include "core/vb.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcSideMelds, "mj.spectator.melds")

bool missing(int entry, int code, const char* meld)
{
    if (entry >= 0)
        return false;
    qCWarning(lcSideMelds) << meld << "of" << Qt::hex << code
                           << "that the watched hand does not hold - not laid";
    return true;
}

// The watched hand's row while a layer works on it: entry copies that carry their images along.
struct WatchedRow {
    Table& t;
    const SeatRecord& seat;
    int w; // the watched player's standing hand width
    explicit WatchedRow(Client& client)
        : t(client.table), seat(client.table.hands.custom[0]),
          w(ScaledTileSizes(TileSizeSet::Hand, client.scale.ScaleX, client.scale.ScaleY)[0].width)
    {
    }
    const TileEntry& at(int i) const { return vb::At(seat.Tiles, i); }
    // Entries lo..hi each take entry i + offset, their images moved along by -offset tile widths.
    void shift(int lo, int hi, int offset) { t.hands.ShiftHandEntries(lo, hi, offset, w, true); }
    void meld(int entry, const TileEntry& from, EntryKind kind)
    {
        t.hands.LayMeldEntry(0, entry, from, kind);
    }
};

} // namespace

int Spectator::FindInWatchedRow(int code, int from) const
{
    const SeatRecord& s = c.table.hands.custom[0];
    for (int i = from < 0 ? s.First : from; i < s.First + s.sum; ++i)
        if (vb::At(s.Tiles, i).Code == code)
            return i;
    return -1;
}

bool Spectator::SpectatorLayChi(int a, int b)
{
    WatchedRow row(c);
    const int f = row.seat.First, n = row.seat.sum, m = row.seat.MeldSlot;
    int i1 = FindInWatchedRow(a);
    int i2 = FindInWatchedRow(b);
    if (missing(i1, a, "a chi") || missing(i2, b, "a chi"))
        return false;
    if (i1 == i2) {
        qCWarning(lcSideMelds) << "a chi of one tile twice - not laid";
        return false;
    }
    if (i1 > i2)
        std::swap(i1, i2); // the row's order, whichever code the frame named first
    row.meld(m - 2, row.at(i1), EntryKind::Chi);
    row.meld(m - 1, row.at(i2), EntryKind::Chi);
    row.shift(i1 + 2, i2, -1);
    row.shift(f + 2, i1 + 1, -2);
    row.shift(f + 3, f + n, -1);
    row.meld(m, {EntryKind::Chi, c.table.hands.LastTileCode, c.table.hands.LastTileImage},
             EntryKind::Chi);
    return true;
}

bool Spectator::SpectatorLayPeng(int code)
{
    WatchedRow row(c);
    const int f = row.seat.First, n = row.seat.sum, m = row.seat.MeldSlot;
    int p = FindInWatchedRow(code);
    while (p >= 0 && !(p + 1 < f + n && row.at(p + 1).Code == code))
        p = FindInWatchedRow(code, p + 1);
    if (missing(p, code, "a peng"))
        return false;
    row.meld(m - 2, row.at(p), EntryKind::Peng);
    row.meld(m - 1, row.at(p + 1), EntryKind::Peng);
    row.meld(m, {EntryKind::Peng, code, c.table.hands.LastTileImage}, EntryKind::Peng);
    row.shift(f + 2, p + 1, -2);
    row.shift(f + 3, f + n, -1);
    return true;
}

bool Spectator::SpectatorLayExposedKong(int code)
{
    WatchedRow row(c);
    const int f = row.seat.First, n = row.seat.sum, m = row.seat.MeldSlot;
    int a = FindInWatchedRow(code);
    if (a >= 0 && a + 2 >= f + n)
        a = -1; // the two tiles after it are not in the row
    if (missing(a, code, "an exposed kong"))
        return false;
    const TileEntry third = row.at(a + 2);
    row.meld(m - 2, row.at(a), EntryKind::ExposedKong);
    row.meld(m - 1, row.at(a + 1), EntryKind::ExposedKong);
    row.meld(m, third, EntryKind::ExposedKong);
    row.shift(f + 3, a + 2, -3);
    return true;
}

bool Spectator::SpectatorLayConcealedKong(int code)
{
    WatchedRow row(c);
    const int f = row.seat.First, n = row.seat.sum, m = row.seat.MeldSlot;
    int k = FindInWatchedRow(code);
    if (k >= 0 && k + 3 >= f + n)
        k = -1; // the three tiles after it are not in the row
    if (missing(k, code, "a concealed kong"))
        return false;
    const TileEntry third = row.at(k + 2);
    const int fourth = row.at(k + 3).Image;
    row.meld(m - 2, row.at(k), EntryKind::ConcealedKong);
    row.meld(m - 1, row.at(k + 1), EntryKind::ConcealedKong);
    row.meld(m, third, EntryKind::ConcealedKong);
    c.table.hands.MarkLastTile(fourth);
    row.shift(k, f + n - 5, 4);
    row.shift(f + 3, f + n - 2, -3);
    return true;
}

bool Spectator::SpectatorLayAddedKong(int code)
{
    WatchedRow row(c);
    const int f = row.seat.First, n = row.seat.sum, m = row.seat.MeldSlot;
    const int a = FindInWatchedRow(code);
    if (missing(a, code, "an added kong"))
        return false;
    row.meld(m - 2, row.at(a), EntryKind::AddedKong);
    row.shift(a, f + n - 2, 1);
    return true;
}
