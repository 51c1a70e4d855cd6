#pragma once
// The wall as positions in the ring of the 136 tile images: wall k (k = RelSeat 0..3) is
// MJ_Image(34k .. 34k + 33), seventeen stacks of two, the upper tile of stack i at 34k + 2i and the
// lower one at 34k + 2i + 1. Positions run on from wall 3 into wall 0.

#include <array>

namespace wall {

inline constexpr int kImages = 136;
inline constexpr int kImagesPerWall = 34;
inline constexpr int kStacksPerWall = 17;

// WallTiles marks that mean an image has left the wall (taken out by the bao tile display);
// mark 3 does not.
constexpr bool IsTakenOut(int mark)
{
    return mark == 1 || mark == 2;
}

struct Positions {
    int front = 0; // WallFront: image of the next normal draw
    int back = 0;  // WallBack: image of the next replacement after a kong
};

// The positions at hand start from the dealer's RelSeat and the four dice:
// p = ((dealer + 13 - dice0 - dice1) And 3) x 17 + dice0 + dice1 + dice2 + dice3 stacks from stack
// 0 of wall 0; front = 2p Mod 136; back = front + 134 Mod 136, the upper tile of the stack before.
// The arithmetic is the 16-bit arithmetic of the table code (kOverflow past it); a position that
// leaves 0..135 (dice that make p negative) throws kSubscriptOutOfRange instead of becoming an
// index nobody can use.
Positions AtHandStart(int dealer, const std::array<int, 4>& dice);

// The position after taking the tile at `front`: the next image, 135 wrapping to 0.
int NextFront(int front);
// The position after taking the tile at `back`: the lower tile of the same stack after the upper
// one, then the upper tile of the stack before (three images back).
int NextBack(int back);

// Steps `front` forwards and `back` backwards past images that are no longer in the wall. Gives
// up with kSubscriptOutOfRange when every image is marked, rather than looping for ever.
void SkipTakenOut(Positions& positions, const std::array<int, kImages>& marks);

} // namespace wall
