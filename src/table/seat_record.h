#pragma once
// The record of one table position (custom(0..3), indexed by RelSeat) and its tile entries.

#include <QString>
#include <array>
#include <cstdint>

// What a tile entry holds.
enum class EntryKind : int {
    Free = 0,
    InHand = 1, // concealed
    Chi = 2,
    Peng = 3,
    ExposedKong = 4,
    ConcealedKong = 5,
    AddedKong = 6,
    WindEgg = 11,
};

// One hand or meld position of a seat. Whether an entry is concealed is decided by First and sum
// of its record, not by the kind.
struct TileEntry {
    EntryKind Kind = EntryKind::Free;
    int Code = 0;   // TileCode; other seats' codes are known only once laid or revealed
    int Image = -1; // MJ_Image index, -1 none

    bool operator==(const TileEntry&) const = default;
};

// Entries 0..17 are where the displays keep a seat's melds (below First) and its concealed tiles.
// A table rebuilt from a snapshot gives every tile of a kong an entry of its own, so two kongs, or
// one kong and the tile drawn for the turn, run past entry 17. A snapshot frame describes at most
// 24 tiles, laid from entry 4 on, and one draw may follow it: 29 entries hold any hand the server
// can describe, and the first 18 keep their places.
inline constexpr int kSeatTileEntries = 4 + 24 + 1;
inline constexpr int kWindSlots = 4;
inline constexpr int kHonourRanks = 7;

struct SeatRecord {
    QString name;               // the seated player's account name
    std::int32_t CoinTotal = 0; // the seat's coin balance
    std::uint8_t seat = 0;      // SeatMask (1, 2, 4 or 8) of the player in this position
    int IsDealer = 0;           // -1 for the hand's dealer
    int DiscardX = 0;           // where the seat's next discard goes
    int DiscardY = 0;
    int DiscardRowX = 0; // start of the seat's discard rows
    int DiscardRowY = 0;
    int HandX = 0; // reference point of the hand row
    int HandY = 0;
    std::array<TileEntry, kSeatTileEntries> Tiles{};
    int MeldSlot = 0; // last of the three entries that receive the next meld
    int First = 0;    // first concealed entry
    int sum = 0;      // number of concealed entries
    int ScanStart = 0;
    int RedDragonCount = 0;  // Red dragons set apart above the hand
    int MarkedTileCount = 0; // tiles equal to MarkedTile set apart above the hand
    int WindSlotCount = 0;
    std::array<TileEntry, kWindSlots> WindSlots{};
    std::array<int, 9> HonourCount{}; // by honour rank - 1: honours laid in wind eggs
    // WindSetImages[h][c]: MJ_Image of copy c of honour rank h + 1 in the wind eggs, -1 none.
    std::array<std::array<int, 4>, kHonourRanks> WindSetImages{};
};
