#pragma once
// The end-of-hand result of the four seats as the settlement frames deliver it, by RelSeat
// (0 = own seat): 22 columns per seat, the signed amount of the hand and the winner's remark.

#include <QString>
#include <array>
#include <cstdint>

// The columns of a seat's row that the score sheet reads. Columns 7..10, 14 and 15 are carried
// and shown nowhere.
enum ResultColumn : int {
    RoomStake = 0,    // its low byte is the room's base stake
    CoinKind = 1,     // low byte 1: coins (金币), otherwise gold bars (金条)
    CapKind = 2,      // 1 coin cap, 2 fan cap, 3 both
    Banker = 3,       // 1: the seat was banker
    EggSubtotal = 4,  // signed
    GangEggTotal = 5, // kong and wind-egg amount together
    WindEggs = 6,     // low byte: the wind-egg amount
    BaoHu = 11,
    DianPao = 12,
    ZiMo = 13,
    HuShape = 16, // low nibble 1: edge or middle wait; high nibble 1 all pungs, 2 seven pairs
    HuBonus = 17, // low nibble 1: one suit; high nibble 1 kong bloom, 2 robbing a kong, 4 全球人
    BaoWin = 18,  // low nibble 1 摸宝, 2 对宝; high nibble 1: edge
    ClosedHand = 19,  // low nibble 1: closed hand
    FanSubtotal = 20, // signed; non-zero marks the seat that won
    ClosedHand2 = 21,
};

inline constexpr int kResultColumns = 22;
using ResultRow = std::array<std::int32_t, kResultColumns>;
using ResultTable = std::array<ResultRow, 4>;

inline int LowNibble(std::int32_t value)
{
    return value & 15;
}
inline int HighNibble(std::int32_t value)
{
    return (value >> 4) & 15;
}

// The unit word of a seat's amounts.
inline QString UnitWord(const ResultRow& row)
{
    return (row[CoinKind] & 255) == 1 ? QStringLiteral("金币") : QStringLiteral("金条");
}
