// Props held, gold changes and the broadcast notices.

#include "app/client.h"
#include "match/bag_window.h"
#include "match/match.h"
#include "match/match_controls.h"
#include "match/match_fields.h"
#include "match/match_handlers.h"
#include "rewards/bet_controls.h"
#include "rewards/rewards.h"
#include "session/session.h"

using namespace matchfields;

namespace {

// Props that fit one inventory frame.
constexpr int kMaxInventoryEntries = 42;
constexpr std::int32_t kCigaretteItemId = 3;

// The signed amount of a gold message.
double goldAmount(const frame::Reader& f)
{
    const double magnitude = Big(f, 17);
    return f.byte(16) != 0 ? -magnitude : magnitude;
}

// The whole text as a number, as a broadcast's numbers are read; anything else is a fault.
double numberOf(const QString& text)
{
    const std::optional<double> value = vb::ParseNumber(text);
    if (!value)
        throw vb::Error(vb::kTypeMismatch, "broadcast value is not a number");
    return *value;
}

} // namespace

void handlers::OnPropInventoryList(Session& p, const CommandRecord&)
{
    Match& m = p.c.match;
    const frame::Reader f(p.Msg);
    const int n = f.byte(16);
    if (n > kMaxInventoryEntries)
        throw vb::Error(vb::kSubscriptOutOfRange, "inventory longer than the frame");
    std::vector<PropStack> inventory(static_cast<std::size_t>(n) + 1);
    for (int k = 0; k < n; ++k) {
        const std::size_t at = 17 + 6 * static_cast<std::size_t>(k);
        PropStack& stack = inventory[static_cast<std::size_t>(k) + 1];
        stack.ItemId = WordLong(f, at);
        stack.Count = Long(f, at + 2);
        stack.CatalogueIndex = static_cast<std::int16_t>(m.FindPropById(stack.ItemId));
    }
    m.PropInventory = std::move(inventory);
    p.c.table.EnableBagButton();
    m.BuildBagSlots();
    int page = TagNumber(m.Goods().Tag);
    m.ShowBagPage(page);
    Rewards& r = p.c.rewards;
    r.bets.ShowHeldCigarettes(r.bets.GetHeldItemCount(kCigaretteItemId));
    r.bets.RefreshChipText(0);
    r.bets.RequestPrizePool();
}

void handlers::OnPropCountChange(Session& p, const CommandRecord&)
{
    Match& m = p.c.match;
    const frame::Reader f(p.Msg);
    const std::int32_t id = WordLong(f, 16);
    const std::int32_t count = Long(f, 18);
    Rewards& r = p.c.rewards;
    const bool cigarettes = id == kCigaretteItemId;
    const std::int32_t before = cigarettes ? r.bets.GetHeldItemCount(kCigaretteItemId) : 0;
    auto& inventory = m.PropInventory;
    auto held = std::find_if(inventory.begin() + 1, inventory.end(),
                             [id](const PropStack& s) { return s.ItemId == id; });
    if (held != inventory.end()) {
        held->Count = count;
        if (count == 0)
            inventory.erase(held);
    } else if (count > 0) {
        inventory.push_back({id, count, static_cast<std::int16_t>(m.FindPropById(id))});
    }
    m.BuildBagSlots();
    int page = TagNumber(m.Goods().Tag);
    m.ShowBagPage(page);
    if (!cigarettes)
        return;
    // The bet follows the cigarettes held: fewer than the bet, or more while the bet is not the
    // player's default, sets the bet again.
    const std::int16_t bet = r.bets.LoadDefaultChip();
    const std::int32_t now = r.bets.GetHeldItemCount(kCigaretteItemId);
    const PrizeStripControls& strip = r.bets.controls().strip;
    const double typed = vb::Val(strip.Txt_chip->text());
    if ((now < before && typed > now) || (now > before && typed != bet))
        r.bets.RefreshChipText(0);
    if (now < before)
        r.bets.SkipNextResend();
    r.bets.ShowHeldCigarettes(now);
}

void handlers::OnGoldChange(Session& p, const CommandRecord&)
{
    const frame::Reader f(p.Msg);
    const double amount = goldAmount(f);
    p.c.table.seats.ChangePlayerGold(0, amount);
    QString text = Text(f, 25);
    text.replace(QStringLiteral("%d"), vb::CStr(std::abs(amount)), Qt::CaseInsensitive);
    p.c.match.AddSystemNotice(text);
}

void handlers::OnPlayerGoldChange(Session& p, const CommandRecord&)
{
    const frame::Reader f(p.Msg);
    const double amount = goldAmount(f);
    const QString name = Text(f, 25, 41);
    if (name.isEmpty())
        return;
    for (int seat = 1; seat <= 3; ++seat) {
        if (p.c.table.seats.PlayerInfoTable[static_cast<std::size_t>(seat)].Account == name) {
            p.c.table.seats.ChangePlayerGold(seat, amount);
            return;
        }
    }
}

void handlers::OnScrollNotice(Session& p, const CommandRecord&)
{
    p.c.match.ScrollNotice(Text(frame::Reader(p.Msg), 16));
}

void handlers::OnPrizeList(Session& p, const CommandRecord&)
{
    p.c.rewards.prizeList.ParsePrizeListMessage(p.Msg);
}

void handlers::OnMatchBroadcast95(Session& p, const CommandRecord&)
{
    Match& m = p.c.match;
    Rewards& r = p.c.rewards;
    const frame::Reader f(p.Msg);
    const int kind = WordInt(f, 16);
    QString text = Text(f, kind == 7 || kind == 8 ? 19 : 18);
    MatchControls& t = m.tableControls();
    switch (kind) {
    case 1: {
        const double value = numberOf(text);
        r.lottery.SetPrizePool(value);
        break;
    }
    case 5:
        text.replace(QStringLiteral("XX游戏XX"), QStringLiteral("沃岚麻将"));
        m.AddSystemNotice(text);
        break;
    case 6: {
        const ui::VbColor color =
            static_cast<ui::VbColor>(f.byte(9) | f.byte(10) << 8 | f.byte(11) << 16);
        const qsizetype a = text.indexOf(QStringLiteral("XX"));
        const qsizetype b = a >= 0 ? text.indexOf(QStringLiteral("XX"), a + 2) : -1;
        if (b > a)
            text = text.mid(b + 2);
        if (color < 1)
            m.ScrollNotice(text);
        else
            t.moveWord1.Add(text, color);
        m.AddSystemNotice(text);
        break;
    }
    case 7: {
        const QStringList fields = text.split(QLatin1Char(';'));
        if (fields.size() < 4)
            throw vb::Error(vb::kSubscriptOutOfRange, "lottery broadcast has too few fields");
        r.sequence.StartAfterBroadcast(numberOf(fields[1]), fields[3], numberOf(fields[3]) > 0);
        break;
    }
    case 8:
        p.c.table.wealth.ShowWealthText(text);
        break;
    default:
        m.AddSystemNotice(text);
        break;
    }
}
