#include "settlement/fan_breakdown.h"

#include "settlement/score_sheet.h"

#include <algorithm>

namespace {

// The fan lines of one seat, in the sheet's order. Each group (bao draw or win kind, hand shape,
// bonus) gives at most one line.
QStringList FanLines(const ResultRow& r)
{
    QStringList lines;
    if (r[Banker] == 1)
        lines << QStringLiteral("   庄  家： ×2");

    if (LowNibble(r[BaoWin]) == 1)
        lines << QStringLiteral("   摸  宝： ×4");
    else if (LowNibble(r[BaoWin]) == 2)
        lines << QStringLiteral("   对  宝： ×8");
    else if (r[ZiMo] == 1)
        lines << QStringLiteral("   自  摸： ×2");
    else if (r[DianPao] == 1)
        lines << QStringLiteral("   点  炮： ×2");

    if (HighNibble(r[HuShape]) == 1)
        lines << QStringLiteral("   碰碰胡： ×4");
    else if (HighNibble(r[HuShape]) == 2)
        lines << QStringLiteral("   七  对： ×16");

    if (LowNibble(r[HuBonus]) == 1)
        lines << QStringLiteral("   清一色： ×2");

    if (HighNibble(r[HuBonus]) == 1)
        lines << QStringLiteral("   杠  开： ×2");
    else if (HighNibble(r[HuBonus]) == 2)
        lines << QStringLiteral("   抢  杠： ×2");
    else if (HighNibble(r[HuBonus]) == 4)
        lines << QStringLiteral("   全球人： ×2");

    // The edge-or-middle wait counts only on a hand that no other item already describes.
    if (r[BaoWin] == 0 && r[ZiMo] == 0 && r[ClosedHand] == 0 && HighNibble(r[HuShape]) == 0 &&
        LowNibble(r[HuBonus]) == 0 && LowNibble(r[HuShape]) == 1)
        lines << QStringLiteral("   夹或顶：   ");
    if (HighNibble(r[BaoWin]) == 1)
        lines << QStringLiteral("     边  ： ×2");
    if (LowNibble(r[ClosedHand]) == 1)
        lines << QStringLiteral("   闭  门： ×2");
    if (r[BaoHu] == 1)
        lines << QStringLiteral("   包  胡");
    if (LowNibble(r[ClosedHand]) != 1 && r[ClosedHand2] == 1)
        lines << QStringLiteral("   闭  门： ×2");

    if (r[FanSubtotal] != 0) {
        // Seven pairs is always capped, whatever the cap kind says.
        const bool capped = r[CapKind] == 2 || r[CapKind] == 3 || HighNibble(r[HuShape]) == 2;
        lines << QStringLiteral("胡牌小计： ") + QString::number(r[FanSubtotal]) +
                     (capped ? QStringLiteral("（封顶）") : QString());
    }
    return lines;
}

QStringList EggLines(const ResultRow& r)
{
    QStringList lines;
    const std::int32_t wind = r[WindEggs] & 255;
    const std::int64_t gang = std::int64_t{r[GangEggTotal]} - wind;
    if (wind > 0)
        lines << QStringLiteral("   风  蛋： ") + QString::number(wind);
    if (gang > 0)
        lines << QStringLiteral("   杠  ： ") + QString::number(gang);
    if (r[GangEggTotal] != 0 || r[WindEggs] != 0 || r[EggSubtotal] != 0)
        lines << QStringLiteral("   蛋小计  ： ") + QString::number(r[EggSubtotal]);
    return lines;
}

} // namespace

void AppendFanBreakdown(const ResultTable& result, std::span<QStringList, 4> lists)
{
    const bool nobodyWon = std::all_of(result.begin(), result.end(),
                                       [](const ResultRow& r) { return r[FanSubtotal] == 0; });
    if (nobodyWon) {
        for (QStringList& list : lists)
            list << QStringLiteral("黄庄") << QStringLiteral(" ");
    }
    for (std::size_t s = 0; s < 4; ++s)
        lists[s] << FanLines(result[s]);
    LevelLists(lists);

    for (QStringList& list : lists)
        list << QStringLiteral("  ------------------  ") << QStringLiteral(" ");
    for (std::size_t s = 0; s < 4; ++s)
        lists[s] << EggLines(result[s]);
    LevelLists(lists);
}
