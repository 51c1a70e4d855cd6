#pragma once
// The seven claim buttons Operation(0..6): which answer each stands for, which ClaimOp bit of an
// offer lights it, and its two pictures (slots of GifOperations).

#include <array>

namespace claim_buttons {

enum Button : int { Chi = 0, Peng = 1, Kong = 2, WindEgg = 3, Ting = 4, Hu = 5, Pass = 6 };
inline constexpr int kCount = 7;

inline constexpr std::array<int, kCount> kIdleSlots{0, 3, 6, 21, 18, 9, 12};
inline constexpr std::array<int, kCount> kOfferedSlots{1, 4, 7, 22, 19, 10, 13};

// The button lit by ClaimOp bit k (k = 0..9, lowest first); -1: bit 256 lights none.
inline constexpr std::array<int, 10> kButtonOfBit{Pass, Ting, Chi, Peng, Kong,
                                                  Kong, Kong, Hu,  -1,   WindEgg};
inline constexpr int kFirstKongBit = 4; // bits 4..6 (16, 32, 64) are the three kongs
inline constexpr int kLastKongBit = 6;

// OfferedClaims entry of an answer that the current offer includes.
inline constexpr int kOffered = 2;

} // namespace claim_buttons
