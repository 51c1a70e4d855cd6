// The fan lines of the score sheet: each item's line and its group, the draw mark, the cap mark,
// the egg lines and the levelling of the four lists.

#include "settlement/fan_breakdown.h"
#include "settlement/score_sheet.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Cells = std::vector<std::pair<int, std::int32_t>>;

ResultTable tableWith(int seat, Cells cells)
{
    ResultTable t{};
    for (const auto& [column, value] : cells)
        t[seat][column] = value;
    return t;
}

// The four lists after the breakdown, each starting as the sheet's do: lines, then an empty one.
std::array<QStringList, 4> breakdown(const ResultTable& t)
{
    std::array<QStringList, 4> lists;
    for (QStringList& l : lists)
        l << QStringLiteral("o") << QString();
    AppendFanBreakdown(t, lists);
    return lists;
}

// The non-empty lines of a list, without the opening line, the separator and the blank after it.
QStringList shown(const QStringList& list)
{
    QStringList out;
    for (const QString& line : list.mid(2)) {
        if (!line.isEmpty() && line != QStringLiteral("  ------------------  ") &&
            line != QStringLiteral(" "))
            out << line;
    }
    return out;
}

struct FanCase {
    const char* name;
    Cells cells; // seat 0's columns; seat 1 has won unless the case says otherwise
    QStringList lines;
};

class FanLines : public ::testing::TestWithParam<FanCase> {};

TEST_P(FanLines, OfSeatZero)
{
    const FanCase& row = GetParam();
    ResultTable t = tableWith(0, row.cells);
    if (t[0][FanSubtotal] == 0)
        t[1][FanSubtotal] = 10; // somebody won: no draw mark
    EXPECT_EQ(shown(breakdown(t)[0]), row.lines) << row.name;
}

INSTANTIATE_TEST_SUITE_P(
    Items, FanLines,
    ::testing::Values(
        FanCase{"banker", {{Banker, 1}}, {"   庄  家： ×2"}},
        FanCase{"bao draw beats self-draw", {{BaoWin, 1}, {ZiMo, 1}}, {"   摸  宝： ×4"}},
        FanCase{"bao pair beats self-draw", {{BaoWin, 2}, {ZiMo, 1}}, {"   对  宝： ×8"}},
        FanCase{"self-draw beats discard", {{ZiMo, 1}, {DianPao, 1}}, {"   自  摸： ×2"}},
        FanCase{"discard win", {{DianPao, 1}}, {"   点  炮： ×2"}},
        FanCase{"all pungs", {{HuShape, 0x10}}, {"   碰碰胡： ×4"}},
        FanCase{"one suit and kong bloom", {{HuBonus, 0x11}}, {"   清一色： ×2", "   杠  开： ×2"}},
        FanCase{"robbing a kong", {{HuBonus, 0x20}}, {"   抢  杠： ×2"}},
        FanCase{"全球人", {{HuBonus, 0x40}}, {"   全球人： ×2"}},
        FanCase{"edge or middle wait alone", {{HuShape, 1}}, {"   夹或顶：   "}},
        FanCase{"edge item suppresses the wait", {{HuShape, 1}, {BaoWin, 16}}, {"     边  ： ×2"}},
        FanCase{"closed hand suppresses the wait", {{HuShape, 1}, {ClosedHand, 16}}, {}},
        FanCase{"one closed-hand line for both flags",
                {{ClosedHand, 1}, {ClosedHand2, 1}},
                {"   闭  门： ×2"}},
        FanCase{"second closed-hand flag alone", {{ClosedHand2, 1}}, {"   闭  门： ×2"}},
        FanCase{"bao win", {{BaoHu, 1}}, {"   包  胡"}},
        FanCase{"subtotal", {{FanSubtotal, 100}}, {"胡牌小计： 100"}},
        FanCase{"fan cap", {{FanSubtotal, 100}, {CapKind, 2}}, {"胡牌小计： 100（封顶）"}},
        FanCase{"coin cap only", {{FanSubtotal, 100}, {CapKind, 1}}, {"胡牌小计： 100"}},
        FanCase{"seven pairs always capped",
                {{HuShape, 0x20}, {FanSubtotal, 64}, {CapKind, 0}},
                {"   七  对： ×16", "胡牌小计： 64（封顶）"}},
        FanCase{"eggs",
                {{WindEggs, 3}, {GangEggTotal, 3}, {EggSubtotal, -6}},
                {"   风  蛋： 3", "   蛋小计  ： -6"}},
        FanCase{"eggs and kongs",
                {{WindEggs, 3}, {GangEggTotal, 5}, {EggSubtotal, -6}},
                {"   风  蛋： 3", "   杠  ： 2", "   蛋小计  ： -6"}},
        FanCase{"only the wind eggs' low byte counts",
                {{WindEggs, 0x103}, {GangEggTotal, 3}},
                {"   风  蛋： 3", "   蛋小计  ： 0"}}));

TEST(FanBreakdown, DrawStartsEveryListWithTheMark)
{
    const auto lists = breakdown(tableWith(2, {{Banker, 1}}));
    for (int s = 0; s < 4; ++s) {
        ASSERT_GE(lists[s].size(), 4);
        EXPECT_EQ(lists[s][2], QStringLiteral("黄庄")) << s;
        qsizetype next = 3;
        while (next < lists[s].size() && lists[s][next].isEmpty())
            ++next;
        EXPECT_EQ(lists[s].value(next), QStringLiteral(" ")) << s;
    }
    EXPECT_EQ(lists[2][3], QStringLiteral(" "));
    EXPECT_TRUE(lists[2].contains(QStringLiteral("   庄  家： ×2")));
}

TEST(FanBreakdown, ListsEndLevelWithTheBlankAfterTheSeparator)
{
    ResultTable t{};
    t[0][Banker] = 1;
    t[0][ZiMo] = 1;
    t[0][FanSubtotal] = 40;
    t[3][WindEggs] = 2;
    t[3][GangEggTotal] = 2;
    t[3][EggSubtotal] = 2;
    const auto lists = breakdown(t);
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(lists[s].size(), lists[0].size()) << s;
    // Seat 1 has no egg line: its column ends with the blank after the separator.
    EXPECT_EQ(lists[1].last(), QStringLiteral(" "));
    EXPECT_EQ(lists[3].last(), QStringLiteral("   蛋小计  ： 2"));
    // The separators stand on the same row.
    const qsizetype row = lists[0].indexOf(QStringLiteral("  ------------------  "));
    for (int s = 1; s < 4; ++s)
        EXPECT_EQ(lists[s].indexOf(QStringLiteral("  ------------------  ")), row) << s;
}

TEST(LevelLists, InsertsBeforeEachLastLine)
{
    std::array<QStringList, 4> lists{
        QStringList{"a", "b", "c", "d", "e", "F"}, QStringList{"a", "b", "c", "G"},
        QStringList{"a", "b", "c", "H"}, QStringList{"a", "b", "c", "d", "I"}};
    LevelLists(lists);
    const std::array<int, 4> inserted{1, 3, 3, 2};
    const std::array<const char*, 4> last{"F", "G", "H", "I"};
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(lists[s].size(), 7) << s;
        EXPECT_EQ(lists[s].last(), QString::fromLatin1(last[s])) << s;
        EXPECT_EQ(lists[s].count(QString()), inserted[s]) << s;
    }
}

TEST(AvatarIndex, OutsideTheTwentyShowsAvatarZero)
{
    const std::vector<std::pair<QString, int>> cases{
        {"0", 0}, {"19", 19}, {"20", 0}, {"-1", 0}, {"abc", 0}, {"", 0}, {"3.5", 0}, {"1e999", 0}};
    for (const auto& [text, index] : cases)
        EXPECT_EQ(AvatarIndex(text), index) << text.toStdString();
}

} // namespace
