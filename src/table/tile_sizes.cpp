#include "table/tile_sizes.h"

#include "core/vb.h"

namespace {

// Own seat, left, across, right.
constexpr TileSizes kHand{{{48, 78}, {35, 66}, {36, 50}, {35, 66}}};
constexpr TileSizes kWideAcrossHand{{{48, 78}, {35, 66}, {37, 50}, {35, 66}}};
constexpr TileSizes kDiscard{{{36, 50}, {48, 35}, {30, 36}, {48, 35}}};
constexpr TileSizes kReveal{{{48, 60}, {45, 35}, {36, 39}, {45, 35}}};
constexpr TileSizes kClaim{{{45, 60}, {45, 35}, {34, 40}, {45, 35}}};
constexpr TileSizes kSnapshotMeld{{{45, 56}, {45, 35}, {34, 40}, {45, 35}}};

} // namespace

const TileSizes& DesignTileSizes(TileSizeSet set)
{
    switch (set) {
    case TileSizeSet::Hand:
        return kHand;
    case TileSizeSet::WideAcrossHand:
        return kWideAcrossHand;
    case TileSizeSet::Discard:
        return kDiscard;
    case TileSizeSet::Reveal:
        return kReveal;
    case TileSizeSet::Claim:
        return kClaim;
    case TileSizeSet::SnapshotMeld:
        return kSnapshotMeld;
    }
    throw vb::Error(vb::kSubscriptOutOfRange, "no such tile size set");
}

TileSizes ScaledTileSizes(TileSizeSet set, double scaleX, double scaleY)
{
    TileSizes scaled;
    const TileSizes& design = DesignTileSizes(set);
    for (std::size_t r = 0; r < scaled.size(); ++r) {
        scaled[r].width = vb::CInt(design[r].width * scaleX);
        scaled[r].height = vb::CInt(design[r].height * scaleY);
    }
    return scaled;
}
