#pragma once
// A seated table with the own seat North (mask 1), West 2, South 4 and East 8, an own hand laid
// straight into the seat record, and the frames that the client queues read straight from its send
// ring, in order.

#include "app/main_form.h"
#include "net/commands.h"
#include "session/session_fixture.h"
#include "support/connection_probe.h"
#include "table/tiles.h"

#include <algorithm>
#include <vector>

class OwnClaimsTest : public SessionTest {
protected:
    OwnClaimsTest()
    {
        client.media.InitImageIdTables(client.scale);
        Table& t = client.table;
        t.ResetSeatRecords();
        for (int r = 0; r < 4; ++r)
            t.hands.custom[static_cast<std::size_t>(r)].seat =
                static_cast<std::uint8_t>(1 << ((4 - r) % 4));
        p.InGame = true;
        client.ownPlay.SetTurnSeconds(16);
        queuedFrom = ConnectionProbe::rings(p.connection).SendWritePos;
    }

    Table& t() { return client.table; }
    SeatRecord& own() { return client.table.hands.custom[0]; }
    MainWindow& mw() { return client.mainwindow; }
    OwnPlay& play() { return client.ownPlay; }
    Claims& claims() { return client.claims; }
    ui::Image& image(int i) { return controls().MJ_Image[i]; }

    // The own concealed hand: entries First.. with the codes given (sorted as the table sorts),
    // images 20, 21, ... standing at their places in the row at the own hand size.
    void hand(const std::vector<int>& codes, int first = 4)
    {
        SeatRecord& seat = own();
        seat.HandX = static_cast<int>(50 * client.scale.ScaleX + 0.5);
        seat.HandY = static_cast<int>(574 * client.scale.ScaleY + 0.5);
        seat.First = first;
        seat.sum = static_cast<int>(codes.size());
        t().hands.SetSeatTileSize(0, TileSizeSet::Hand);
        for (std::size_t k = 0; k < codes.size(); ++k) {
            const int entry = first + static_cast<int>(k);
            const int img = kFirstImage + static_cast<int>(k);
            seat.Tiles[static_cast<std::size_t>(entry)] = {EntryKind::InHand, codes[k], img};
            image(img).Move(seat.HandX + entry * t().hands.TileWidth[0], seat.HandY,
                            t().hands.TileWidth[0], t().hands.TileHeight[0]);
            image(img).setVisible(true);
        }
    }
    // The last discard, by the seat on the left, as the tile to claim.
    void discarded(int code, int img = 100)
    {
        t().hands.LastTileCode = code;
        t().hands.LastTileImage = img;
        t().hands.LastDiscardSide = 1;
    }
    // An offer to a seat (the own one by default).
    void offer(frames::ClaimOffer f)
    {
        if (f.seat == 0)
            f.seat = 1;
        deliver(frames::claimOffer(f));
    }
    // The frames queued since the last call.
    std::vector<GameFrame> queued()
    {
        std::vector<GameFrame> out;
        auto& ring = ConnectionProbe::rings(p.connection).SendRing;
        while (queuedFrom != ConnectionProbe::rings(p.connection).SendWritePos) {
            GameFrame f{};
            std::copy_n(ring.begin() + queuedFrom, f.size(), f.begin());
            out.push_back(f);
            queuedFrom = (queuedFrom + static_cast<std::int32_t>(f.size())) % kRingSize;
        }
        return out;
    }
    static int value(const GameFrame& f, int i) { return f[8 + 2 * i] << 8 | f[9 + 2 * i]; }
    // Command, seat byte, token byte and the four values of a queued frame.
    static std::vector<int> header(const GameFrame& f)
    {
        return {f[2] << 8 | f[3], f[6], f[7], value(f, 0), value(f, 1), value(f, 2), value(f, 3)};
    }
    // The scheduler's turn-countdown seconds: 20 ticks each.
    void seconds(int n)
    {
        for (int i = 0; i < 20 * n; ++i)
            tick();
    }
    int entryOfImage(int img)
    {
        for (int k = 0; k < kSeatTileEntries; ++k)
            if (own().Tiles[static_cast<std::size_t>(k)].Image == img)
                return k;
        return -1;
    }

    static constexpr int kFirstImage = 20;
    std::int32_t queuedFrom = 0;
};
