#pragma once
// Tile codes, their forms on the wire and the picture that shows a code in one of the five views.
//
// A TileCode keeps a one-hot suit nibble in bits 4..7 (1 honours, 2 bamboo, 4 characters, 8 dots)
// and the rank in bits 0..3; honours 1..7 are East, South, West, North, Red, Green, White. Code 0
// is no tile.

#include <cstdint>

namespace tiles {

inline constexpr int kTileCount = 136;    // MJ_Image(0..135), one image per physical tile
inline constexpr int kKindCount = 34;     // four tiles of each kind, no flowers
inline constexpr int kPictureCount = 180; // TilePicture 0..179, five views of 36
inline constexpr int kPicturesPerView = 36;
inline constexpr int kFirstPictureResource = 201; // TilePicture n is picture resource 201 + n

inline constexpr int kHonours = 0x10;
inline constexpr int kBamboo = 0x20;
inline constexpr int kCharacters = 0x40;
inline constexpr int kDots = 0x80;
inline constexpr int kRedDragon = 0x15;

// The five views of a tile picture.
enum View : int {
    Upright = 0,   // small upright face: own discards and melds, the own hand laid open
    LeftSeat = 1,  // lying on its side, turned for the left seat
    Across = 2,    // small face upside down, for the seat across
    RightSeat = 3, // lying on its side, turned for the right seat
    OwnHand = 4,   // large upright face: the own concealed hand
};

// (code \ 16) And 15 and code And 15.
constexpr int SuitNibble(int code)
{
    return (code / 16) & 15;
}
constexpr int Rank(int code)
{
    return code & 15;
}

// The position of the suit bit, 0..3 (0 for a nibble of 0 or 1; a nibble with several bits gives
// the position of its highest bit, as the seat-mask conversion does).
int SuitIndex(int code);

// True for the 34 codes of the set: 0x11..0x17, 0x21..0x29, 0x41..0x49, 0x81..0x89.
bool IsTileCode(int code);

// 36 x view + 9 x SuitIndex + rank - 1. Throws vb::Error(kSubscriptOutOfRange) when the result is
// not a picture (0..179), as indexing the picture table with it would: code 0 in view 0 gives -1.
int TilePicture(int code, int view);

// The backs of a view: the standing back of a hand tile and the lying back of a wall tile.
int StandingBack(int view);
int LyingBack(int view);

// Wire forms. A received header value reaches the table as its low byte, which is the plain code;
// a sent discard carries (code And &HFFF) Or &H4000 and a sent claim tile (code And &HFFF) Or
// &H2000.
constexpr int CodeFromWire(int value)
{
    return value & 0xFF;
}
constexpr std::int16_t DiscardToWire(int code)
{
    return static_cast<std::int16_t>((code & 0xFFF) | 0x4000);
}
constexpr std::int16_t ClaimToWire(int code)
{
    return static_cast<std::int16_t>((code & 0xFFF) | 0x2000);
}
// A dealt tile travels as a byte pair: the rank, then the suit nibble.
constexpr int CodeFromDealPair(std::uint8_t rank, std::uint8_t suit)
{
    return suit * 16 + rank;
}

} // namespace tiles
