#pragma once
// A watched table at scale 1 with empty hands from entry 4, the wall front at image 0 and its back
// at image 100, sound off: the side view's deals, draws, discards and claims driven directly.

#include "claims/own_claims_fixture.h"
#include "spectator/spectator.h"
#include "support/fake_clock.h"
#include "support/test_platform.h"
#include "table/player_info.h"

// Own seat North (mask 1), left East (8), across South (4), right West (2), at scale 1.
class SideView : public OwnClaimsTest {
protected:
    SideView()
    {
        p.IsSpectator = true;
        client.media.SoundOn = 0;
        resetTable();
    }
    // A new hand: empty records and rows at the fixture's scale, the wall from image 0 (its back
    // at 100), no last discard.
    void resetTable()
    {
        t().ResetSeatRecords();
        t().hands.ClearSeatAnchors(client.scale.ScaleX, client.scale.ScaleY);
        t().hands.LastTileImage = -1;
        for (SeatRecord& s : t().hands.custom) {
            s.First = 4;
            s.sum = 0;
        }
        t().walls.WallFront = 0;
        t().walls.WallBack = 100;
    }
    Spectator& sv() { return client.spectator; }
    static std::uint8_t mask(int rel) { return static_cast<std::uint8_t>(1 << ((4 - rel) % 4)); }
    void deal(int rel, std::array<std::int16_t, 4> codes = {0x11, 0x12, 0x13, 0x14})
    {
        sv().SpectatorAddTilesToHand(mask(rel), 4, codes);
    }
    void draw(int rel, int code = 0x25)
    {
        sv().SpectatorAddTilesToHand(mask(rel), 1, {0, 0, 0, static_cast<std::int16_t>(code)});
    }
    void discard(int rel, int code = 0x25) { sv().SpectatorShowDiscard(mask(rel), code, 0); }
    int picture(int img) { return image(img).PictureId(); }
    int tilePicture(int n) { return client.media.GifTiles[n].toInt(); }
    // n tiles drawn into a seat's row from the wall front.
    void fill(int rel, int n)
    {
        for (int k = 0; k < n; ++k)
            draw(rel);
    }
    void claim(int rel, std::int16_t op, std::array<std::int16_t, 3> tiles = {0, 0, 0})
    {
        sv().SpectatorApplyClaimOperation(op, mask(rel), tiles);
    }
    SeatRecord& seat(int rel) { return t().hands.custom[static_cast<std::size_t>(rel)]; }
    int entryImage(int rel, int entry)
    {
        return seat(rel).Tiles[static_cast<std::size_t>(entry)].Image;
    }
    int zRank(int img) { return image(img).surface()->zRank(image(img)); }
    double paused() { return fakeClock(client).sleptSeconds() + fakeClock(client).waitedSeconds(); }
};
