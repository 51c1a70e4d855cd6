#pragma once
// A hand dealt through the dispatcher, at either scale, so that the claim display meets the seat
// records and tile images that the deal and the discards really leave: the own seat (North) deals
// and holds fourteen tiles, the other seats thirteen backs each.

#include "session/session_fixture.h"
#include "support/recording_sound_device.h"
#include "table/tiles.h"
#include "ui/surface.h"

#include <algorithm>

namespace frames_op = frames::claim_op;

class ClaimDisplayTest : public SessionTest {
protected:
    // The own hand: three groups of four, then the two single draws of the dealer.
    static constexpr std::array<int, 12> kOwnDeal{0x11, 0x11, 0x12, 0x13, 0x14, 0x21,
                                                  0x22, 0x23, 0x41, 0x41, 0x41, 0x45};
    static constexpr std::array<int, 2> kOwnSingles{0x81, 0x82};

    ClaimDisplayTest() { client.media.InitImageIdTables(client.scale); }

    // Seats, hand start and deal at a scale; the avatar of the seat across stands where the
    // layout puts it at that scale.
    void dealHand(double scale = 1)
    {
        client.scale.ScaleX = client.scale.ScaleY = scale;
        controls().Tou[2].Move(350 * scale, 15 * scale, 70 * scale, 62 * scale);
        client.table.ResetSeatRecords();
        for (int r = 0; r < 4; ++r)
            t().hands.custom[static_cast<std::size_t>(r)].seat =
                Seats::SeatBitFromIndex(static_cast<std::uint8_t>((4 - r) % 4));
        p.InGame = true;
        deliver(frames::handStart(mask(0), {1, 1, 1, 1}));
        deliver(frames::deal(12, kOwnDeal));
        for (int r : {0, 3, 2, 1})
            deliver(frames::drawTile(mask(r), r == 0 ? kOwnSingles[0] : 0));
        deliver(frames::drawTile(mask(0), kOwnSingles[1]));
    }

    std::uint8_t mask(int rel) const
    {
        return client.table.hands.custom[static_cast<std::size_t>(rel)].seat;
    }
    Table& t() { return client.table; }
    SeatRecord& seat(int rel) { return t().hands.custom[static_cast<std::size_t>(rel)]; }
    ui::Image& image(int i) { return controls().MJ_Image[i]; }
    ui::Image& entryImage(int rel, int entry)
    {
        return image(seat(rel).Tiles[static_cast<std::size_t>(entry)].Image);
    }
    static int pictureOf(int tilePicture) { return tiles::kFirstPictureResource + tilePicture; }

    void discard(int rel, int code) { deliver(frames::discard(mask(rel), code)); }
    void draw(int rel, int code = 0) { deliver(frames::drawTile(mask(rel), code)); }
    void claim(int rel, int op, std::array<int, 3> tiles = {})
    {
        deliver(frames::claimOperation(mask(rel), op, tiles));
    }

    // Sound on, with the recording device's log emptied.
    void soundOn()
    {
        client.media.InitSoundPaths();
        client.media.InitDirectSound();
        client.media.SoundOn = vb::kTrue;
        recordedSound(client).log.clear();
    }
    // Whether the main buffer was asked to load this file (a voice file the machine lacks fails
    // to load, and is asked for all the same).
    bool soundLoaded(const QString& path)
    {
        const QStringList& log = recordedSound(client).log;
        return std::any_of(log.begin(), log.end(), [&](const QString& line) {
            return line.startsWith(QStringLiteral("load main ") + path);
        });
    }

    // Back-to-front rank on Pic1.
    int rank(const ui::Control& control)
    {
        const auto& list = control.surface()->controls();
        return static_cast<int>(std::find(list.begin(), list.end(), &control) - list.begin());
    }
    int rankOfImage(int i) { return rank(image(i)); }
};
