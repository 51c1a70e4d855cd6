#include "table/tiles.h"

#include "core/vb.h"
#include "table/seats.h"

namespace tiles {

int SuitIndex(int code)
{
    return Seats::SeatIndexFromBit(static_cast<std::uint8_t>(SuitNibble(code)));
}

bool IsTileCode(int code)
{
    const int rank = Rank(code);
    switch (code & ~15) {
    case kHonours:
        return rank >= 1 && rank <= 7;
    case kBamboo:
    case kCharacters:
    case kDots:
        return rank >= 1 && rank <= 9;
    default:
        return false;
    }
}

static int CheckedPicture(std::int64_t picture)
{
    if (picture < 0 || picture >= kPictureCount)
        throw vb::Error(vb::kSubscriptOutOfRange, "no tile picture");
    return static_cast<int>(picture);
}

int TilePicture(int code, int view)
{
    return CheckedPicture(std::int64_t{kPicturesPerView} * view + 9 * SuitIndex(code) + Rank(code) -
                          1);
}

int StandingBack(int view)
{
    return CheckedPicture(std::int64_t{kPicturesPerView} * view + 7);
}

int LyingBack(int view)
{
    return CheckedPicture(std::int64_t{kPicturesPerView} * view + 8);
}

} // namespace tiles
