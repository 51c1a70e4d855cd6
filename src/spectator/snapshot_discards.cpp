// The discards of a table rebuilt from a snapshot: the snapshot gives only how many each seat has
// made, so each lies face down in the seat's rows, as a live discard would lie there.

#include "spectator/spectator.h"

#include "app/client.h"
#include "core/vb.h"
#include "table/tiles.h"

#include <algorithm>

void Spectator::LaySnapshotDiscards()
{
    Table& t = c.table;
    t.hands.SetTileSizes(TileSizeSet::Discard, c.scale.ScaleX, c.scale.ScaleY);
    for (int s = 0; s < 4; ++s) {
        for (int n = 0; n < SnapshotDiscardCount[static_cast<std::size_t>(s)]; ++n) {
            if (SnapshotImagesUsed > SnapshotWallTaken)
                return; // the wall's images are used up: the rest stay unlaid
            t.hands.MarkLastTile((t.walls.WallFront + SnapshotImagesUsed) % tiles::kTileCount);
            ++SnapshotImagesUsed;
            t.hands.ShowWallTile(t.hands.LastTileImage, tiles::LyingBack(s));
            t.hands.LayInDiscardRow(s, t.hands.LastTileImage);
        }
    }
    t.hands.EndSnapshotDiscards();
}

// ---- Steps of the snapshot frames ---------------------------------------------------------------

void Spectator::BeginSnapshot()
{
    SnapshotOpen = true;
}

void Spectator::CountSnapshotSeat(int rel, int discards, int wallTaken, int backTaken, bool first)
{
    SnapshotDiscardCount[static_cast<std::size_t>(rel)] = discards;
    if (first) {
        SnapshotWallTaken = wallTaken;
        SnapshotBackTaken = backTaken;
        SnapshotImagesUsed = 0;
    }
    SnapshotWallTaken = std::max(SnapshotWallTaken, wallTaken);
    SnapshotBackTaken = std::min(SnapshotBackTaken, backTaken);
}

void Spectator::TakeSnapshotImages(int count)
{
    SnapshotImagesUsed += count;
}

void Spectator::CompleteSnapshot()
{
    ++SnapshotImagesUsed;
    LaySnapshotDiscards();
    SnapshotReceived = vb::kTrue;
    SnapshotOpen = false;
}
