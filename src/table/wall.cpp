#include "table/wall.h"

#include "core/vb.h"

namespace wall {

static int CheckedPosition(int position)
{
    if (position < 0 || position >= kImages)
        throw vb::Error(vb::kSubscriptOutOfRange, "wall position out of range");
    return position;
}

Positions AtHandStart(int dealer, const std::array<int, 4>& dice)
{
    const int side = vb::CheckInt(std::int64_t{dealer} + 13 - dice[0] - dice[1]) & 3;
    const int p =
        vb::CheckInt(std::int64_t{side} * kStacksPerWall + dice[0] + dice[1] + dice[2] + dice[3]);
    Positions positions;
    positions.front = CheckedPosition(vb::Mod(vb::CheckInt(2 * p), kImages));
    positions.back = (positions.front + kImages - 2) % kImages;
    return positions;
}

int NextFront(int front)
{
    return (CheckedPosition(front) + 1) % kImages;
}

int NextBack(int back)
{
    return CheckedPosition(back) % 2 == 0 ? (back + 1) % kImages : (back + kImages - 3) % kImages;
}

void SkipTakenOut(Positions& positions, const std::array<int, kImages>& marks)
{
    for (int steps = 0; IsTakenOut(vb::At(marks, positions.front)); ++steps) {
        if (steps == kImages)
            throw vb::Error(vb::kSubscriptOutOfRange, "no tile left in the wall");
        positions.front = NextFront(positions.front);
    }
    for (int steps = 0; IsTakenOut(vb::At(marks, positions.back)); ++steps) {
        if (steps == kImages)
            throw vb::Error(vb::kSubscriptOutOfRange, "no tile left in the wall");
        positions.back = NextBack(positions.back);
    }
}

} // namespace wall
