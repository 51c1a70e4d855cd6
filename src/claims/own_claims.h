#pragma once
// What the own seat's claim answers share: the ClaimOp bits and the place of the choice pictures.

#include "table/seat_record.h"

namespace own_claims {

// One bit per answer, in a ClaimOffer's mask and a ClaimOperation's Value(0).
enum ClaimOp : int {
    Pass = 1,
    Ting = 2,
    Chi = 4,
    Peng = 8,
    ExposedKong = 16,
    ConcealedKong = 32,
    AddedKong = 64, // also a fourth honour onto a wind egg
    Hu = 128,
    WindEgg = 512,
};

// The choice pictures are four fifths of an own hand tile; each further row (or kong candidate)
// stands four fifths of a picture higher, so that it covers the upper fifth of the one below.
inline constexpr double kChoiceScale = 0.8;

// Honours a seat has laid in wind eggs: winds (ranks 1..4) and dragons (ranks 5..7).
inline int WindsLaid(const SeatRecord& seat)
{
    return seat.HonourCount[0] + seat.HonourCount[1] + seat.HonourCount[2] + seat.HonourCount[3];
}
inline int DragonsLaid(const SeatRecord& seat)
{
    return seat.HonourCount[4] + seat.HonourCount[5] + seat.HonourCount[6];
}
// A fourth honour goes onto a wind egg once three of its kind are laid.
inline constexpr int kEggOfThree = 3;

} // namespace own_claims
