#pragma once
// The sizes with which tiles of each RelSeat are placed. Every placing routine first writes the set
// it needs into TileWidth/TileHeight; the design sizes are scaled and rounded half to even
// (48 x 0.78125 = 37.5 gives 38).

#include <array>

enum class TileSizeSet {
    Hand,         // every deal or draw, the own hand
    Discard,      // the hand reset, discards into their rows, the centred discard
    Reveal,       // the hands laid open at hand end
    Claim,        // melds laid by a claim
    SnapshotMeld, // melds and set-apart tiles of a table rebuilt from a snapshot
    // The hand sizes with the across seat one unit wider (37 x 50): what the bao change and the
    // side view's discard restore after laying a discard, and what the chi chooser works with.
    WideAcrossHand,
};

struct TileSize {
    int width = 0;
    int height = 0;
    bool operator==(const TileSize&) const = default;
};

using TileSizes = std::array<TileSize, 4>; // by RelSeat

// The design sizes of a set, at the 1024 x 768 layout.
const TileSizes& DesignTileSizes(TileSizeSet set);

// The sizes of a set at a scale: width x scaleX and height x scaleY, rounded half to even.
TileSizes ScaledTileSizes(TileSizeSet set, double scaleX, double scaleY);
