// The rules of the cigarette bet and the cigarette purchase: the room's largest bet, the change
// rules of the bet and purchase-count texts, the cost texts, the two orders (93) and the prize-pool
// request (95), the purchase parked while a hand runs, and the default bet kept per player in
// userinfo.ini. The texts live here; the boxes and labels of the bet strip only mirror them.

#include "rewards/bets.h"

#include "app/client.h"
#include "core/vb.h"
#include "net/commands.h"
#include "net/frame_writer.h"
#include "platform/ini_file.h"
#include "rewards/bet_controls.h"

#include <QFile>
#include <QLoggingCategory>
#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcBets, "mjtable.rewards.bets", QtWarningMsg)

namespace {

// The number at the start of a text (0 without one, and for one beyond a Double's range).
double valueOf(const QString& text)
{
    try {
        return vb::Val(text);
    } catch (const vb::Error&) {
        return 0;
    }
}

bool readsAsNumber(const QString& text)
{
    try {
        return vb::ParseNumber(text).has_value();
    } catch (const vb::Error&) {
        return true; // a well-formed number, only too large: its value is then taken
    }
}

QString numberText(double value)
{
    return vb::CStr(value);
}

constexpr std::size_t kOrderKind = 16;
constexpr std::size_t kOrderItem = 17;
constexpr std::size_t kOrderValue = 21;
constexpr int kUserFileEntries = 32767; // "num" is read as a 16-bit count
constexpr double kMostPerPurchase = 1000;
constexpr int kBuyPanelLeft = 408;
constexpr int kBuyPanelTop = 376;

} // namespace

Bets::Bets(Client& c) : c(c) {}

Bets::~Bets() = default;

// ---- Inputs -------------------------------------------------------------------------------------

std::int16_t Bets::GetPropPrice(std::int32_t propId) const
{
    const int i = c.match.FindPropById(propId);
    if (i < 1)
        return 0;
    const std::int32_t price = c.match.PropCatalogue.at(static_cast<std::size_t>(i)).Price;
    if (price < INT16_MIN || price > INT16_MAX) {
        qCWarning(lcBets) << "a prop price beyond 16 bits counts as no price:" << price;
        return 0;
    }
    return static_cast<std::int16_t>(price);
}

std::int32_t Bets::GetHeldItemCount(std::int32_t itemId) const
{
    const auto& held = c.match.PropInventory;
    for (std::size_t i = 1; i < held.size(); ++i) {
        if (held[i].ItemId == itemId)
            return held[i].Count;
    }
    return 0;
}

double Bets::FreeGold() const
{
    return c.table.seats.PlayerInfoTable[0].Coins - c.match.GoldReserve;
}

double Bets::AffordableCount(bool rounded) const
{
    const double price = GetPropPrice(CigaretteItemId);
    const double free = FreeGold();
    // Without a price (the inventory often comes before the catalogue) one cigarette is all the
    // count allows; the order then sends nothing.
    if (price <= 0 || free <= price)
        return 1;
    double count = free / price;
    if (rounded)
        count = vb::RoundHalfEven(count);
    count = std::min(count, kMostPerPurchase);
    if (rounded)
        return std::max(count, 1.0);
    return count > 0 ? count : 1;
}

// ---- The room limit -----------------------------------------------------------------------------

void Bets::GetMaxChipForRoom()
{
    RoomMaxChips = 0;
    // The room is byte 146 of the own profile (the third byte of the room code).
    const int key = c.table.seats.PlayerInfoTable[0].RoomKey;
    const auto& rows = c.match.RoomChipTable;
    const int count = std::min<int>(c.match.RoomChipCount, static_cast<int>(rows.size()) - 1);
    if (key == 0 || count < 1)
        RoomMaxChips = 99;
    for (int i = 1; i <= count; ++i) {
        if (valueOf(rows[static_cast<std::size_t>(i)].RoomId) == key) {
            RoomMaxChips = rows[static_cast<std::size_t>(i)].MaxChips;
            break;
        }
    }
    if (RoomMaxChips < 1) {
        for (int i = 1; i <= count; ++i) {
            if (rows[static_cast<std::size_t>(i)].RoomId == QLatin1String("other")) {
                RoomMaxChips = rows[static_cast<std::size_t>(i)].MaxChips;
                break;
            }
        }
    }
}

// ---- Orders -------------------------------------------------------------------------------------

void Bets::SendChipMessage(std::uint8_t kind, std::int32_t itemId, std::int32_t value)
{
    if (itemId < 0 || value < 0) {
        qCWarning(lcBets) << "an order with a negative item or value is not sent";
        return;
    }
    GameFrame frame{};
    frame::Writer(frame)
        .byte(3, cmd::ChipOrderCommand)
        .byte(kOrderKind, kind)
        .i32(kOrderItem, itemId, frame::LittleEndian)
        .i32(kOrderValue, value, frame::LittleEndian);
    c.match.SendMatchCommand(frame);
}

void Bets::RequestPrizePool()
{
    if (c.match.RoomKind > 1)
        return;
    GameFrame frame{};
    frame::Writer(frame).byte(3, cmd::PrizePoolCommand);
    c.match.SendMatchCommand(frame);
}

// ---- The bet text -------------------------------------------------------------------------------

class Bets::MirrorAfter {
public:
    explicit MirrorAfter(Bets& bets) : bets_(bets) { ++bets_.changesUnderWay_; }
    ~MirrorAfter()
    {
        if (--bets_.changesUnderWay_ == 0)
            bets_.MirrorBetTexts();
    }
    MirrorAfter(const MirrorAfter&) = delete;
    MirrorAfter& operator=(const MirrorAfter&) = delete;

private:
    Bets& bets_;
};

void Bets::setChipText(const QString& text)
{
    if (text == ChipText)
        return;
    ChipText = text;
    const MirrorAfter mirror(*this);
    Txt_chip_Change();
}

void Bets::Txt_chip_Change()
{
    // Negative limits would make the rule undo itself without end: they count as 0.
    const double held = std::max(GetHeldItemCount(CigaretteItemId), 0);
    if (!ChipText.isEmpty() && !readsAsNumber(ChipText))
        setChipText(numberText(valueOf(ChipText)));
    if (!ChipText.isEmpty())
        setChipText(numberText(std::trunc(valueOf(ChipText))));
    if (valueOf(ChipText) < 0)
        setChipText(QStringLiteral("1"));
    if (RoomMaxChips <= 1)
        GetMaxChipForRoom();
    const double limit = std::max(RoomMaxChips, 0);
    if (valueOf(ChipText) > limit)
        setChipText(numberText(limit));
    if (valueOf(ChipText) >= held) {
        setChipText(numberText(held));
        if (GetPropPrice(CigaretteItemId) > 0)
            ShowBuyPanel();
        setBuyNumText(QStringLiteral("1"));
        ShowCostTexts();
    }
}

void Bets::Img_add_bt_Click()
{
    if (RoomMaxChips <= 1)
        GetMaxChipForRoom();
    const double bet = valueOf(ChipText);
    if (!(bet > RoomMaxChips))
        setChipText(numberText(bet + 1));
}

void Bets::Img_reduce_bt_Click()
{
    const double bet = valueOf(ChipText);
    if (bet > 1)
        setChipText(numberText(bet - 1));
}

void Bets::Img_chip_bt_Click()
{
    if (RoomMaxChips <= 1)
        GetMaxChipForRoom();
    const std::int32_t held = GetHeldItemCount(CigaretteItemId);
    const double stake = valueOf(ChipText);
    if (!(stake > 0 && stake <= RoomMaxChips && stake <= held))
        return;
    const auto whole = static_cast<std::int32_t>(vb::RoundHalfEven(stake));
    SendChipMessage(ChipSetBet, CigaretteItemId, whole);
    ui::Image& button = controls().strip.Img_chip_bt;
    button.setEnabled(false);
    c.media.LoadResGif(654, QStringLiteral("GIF"), button);
    button.Tag = QStringLiteral("2");
    SaveDefaultChip(static_cast<std::int16_t>(std::min<std::int32_t>(whole, INT16_MAX)));
}

void Bets::RefreshChipText(int force)
{
    const std::int16_t preferred = LoadDefaultChip();
    const std::int32_t held = GetHeldItemCount(CigaretteItemId);
    const double before = vb::RoundHalfEven(valueOf(ChipText));
    if (held > 0 && preferred <= held)
        setChipText(numberText(preferred));
    else if (held > 0)
        setChipText(QStringLiteral("1"));
    else
        setChipText(QStringLiteral("0"));
    const double bet = valueOf(ChipText);
    if (bet > 0 && (bet != before || force == vb::kTrue))
        SendChipMessage(ChipSetBet, CigaretteItemId,
                        static_cast<std::int32_t>(vb::RoundHalfEven(bet)));
}

// ---- The default bet file -----------------------------------------------------------------------

namespace {

QString userFile(const QString& appDir)
{
    return appDir + QStringLiteral("/userinfo.ini");
}

int entryCount(const classIniFile& ini)
{
    const double n =
        vb::RoundHalfEven(valueOf(ini.GetIniKey(QStringLiteral("user"), QStringLiteral("num"))));
    return static_cast<int>(std::clamp(n, 0.0, double(kUserFileEntries)));
}

// The entry 1..n of the seat name, or 0.
int findEntry(const classIniFile& ini, int n, const QString& name)
{
    for (int i = 1; i <= n; ++i) {
        if (ini.GetIniKey(QStringLiteral("user"), QStringLiteral("username%1").arg(i)) == name)
            return i;
    }
    return 0;
}

} // namespace

std::int16_t Bets::LoadDefaultChip()
{
    const QString path = userFile(c.appDir());
    if (!QFile::exists(path))
        return 1;
    classIniFile ini;
    ini.setINIFileName(path);
    const int i = findEntry(ini, entryCount(ini), c.table.hands.custom[0].name);
    if (i == 0)
        return 1;
    const double bet = vb::RoundHalfEven(
        valueOf(ini.GetIniKey(QStringLiteral("user"), QStringLiteral("chip%1").arg(i))));
    if (bet > INT16_MAX) {
        qCWarning(lcBets) << "a default bet beyond 16 bits in userinfo.ini counts as 1";
        return 1;
    }
    return bet < 1 ? std::int16_t{1} : static_cast<std::int16_t>(bet);
}

std::int16_t Bets::SaveDefaultChip(std::int16_t bet)
{
    classIniFile ini;
    ini.setINIFileName(userFile(c.appDir()));
    const QString& name = c.table.hands.custom[0].name;
    const int n = entryCount(ini);
    const int i = findEntry(ini, n, name);
    if (i > 0) {
        ini.WriteIniKey(QStringLiteral("user"), QStringLiteral("chip%1").arg(i),
                        QString::number(bet));
        return bet;
    }
    // A new entry is whole or absent: the count never names an entry without its name and bet.
    ini.WriteIniKeys(QStringLiteral("user"),
                     {{QStringLiteral("num"), QString::number(n + 1)},
                      {QStringLiteral("username%1").arg(n + 1), name},
                      {QStringLiteral("chip%1").arg(n + 1), QString::number(bet)}});
    return 0;
}

// ---- The purchase -------------------------------------------------------------------------------

void Bets::setBuyNumText(const QString& text)
{
    if (text == BuyNumText)
        return;
    BuyNumText = text;
    const MirrorAfter mirror(*this);
    Txt_buy_num_Change();
}

bool Bets::Txt_buy_num_KeyPress(QChar key)
{
    return (key >= u'0' && key <= u'9') || key == QChar(8);
}

void Bets::ShowCostTexts()
{
    const double price = GetPropPrice(CigaretteItemId);
    BuyAllText = QStringLiteral("合计：") + numberText(valueOf(BuyNumText) * price);
    const double coins = c.table.seats.PlayerInfoTable[0].Coins;
    const double shown = coins >= c.match.GoldReserve ? FreeGold() : coins;
    BuyMyText = QStringLiteral("可用金额：") + numberText(shown) + QStringLiteral("金");
    MirrorBetTexts();
}

void Bets::Txt_buy_num_Change()
{
    if (!readsAsNumber(BuyNumText))
        setBuyNumText(numberText(valueOf(BuyNumText)));
    setBuyNumText(numberText(std::trunc(valueOf(BuyNumText))));
    const double most = AffordableCount(true);
    const double count = std::trunc(valueOf(BuyNumText));
    if (!buyDeferredFlag_) {
        if (count <= 0)
            setBuyNumText(QStringLiteral("1"));
        if (valueOf(BuyNumText) > most)
            setBuyNumText(numberText(most));
    } else {
        if (count + PendingBuyCount <= 0)
            setBuyNumText(QStringLiteral("1"));
        if (std::trunc(valueOf(BuyNumText)) + PendingBuyCount > most)
            setBuyNumText(numberText(most - PendingBuyCount));
    }
    ShowCostTexts();
}

void Bets::Img_buy_bt_Click()
{
    if (!controls().buy.surface.isHidden()) {
        controls().buy.surface.hide();
        return;
    }
    if (GetPropPrice(CigaretteItemId) == 0)
        return;
    ShowBuyPanel();
    setBuyNumText(QStringLiteral("1"));
    ShowCostTexts();
}

void Bets::Img_buy_close_bt_Click()
{
    controls().buy.surface.hide();
}

void Bets::Img_buy_add_bt_Click()
{
    const double t = std::trunc(valueOf(BuyNumText) + 100);
    const double next = t - std::fmod(t, 100);
    const double most = AffordableCount(false);
    setBuyNumText(numberText(next));
    if (!buyDeferredFlag_) {
        if (valueOf(BuyNumText) <= 0)
            setBuyNumText(QStringLiteral("1"));
        if (valueOf(BuyNumText) > most)
            setBuyNumText(numberText(most));
    } else {
        if (next + PendingBuyCount <= 0)
            setBuyNumText(QStringLiteral("1"));
        if (next + PendingBuyCount > most)
            setBuyNumText(numberText(most - PendingBuyCount));
    }
    ShowCostTexts();
}

void Bets::Img_buy_reduce_bt_Click()
{
    const double count = valueOf(BuyNumText);
    if (count >= 100) {
        setBuyNumText(numberText(count - 100));
        if (valueOf(BuyNumText) <= 0)
            setBuyNumText(QStringLiteral("1"));
    }
    ShowCostTexts();
}

void Bets::Img_buy_buy_bt_Click()
{
    const double price = GetPropPrice(CigaretteItemId);
    const double free = FreeGold();
    if (free < price) {
        c.match.AddSystemNotice(QStringLiteral("您的可用金额不足！"));
        return;
    }
    if (price <= 0) {
        qCInfo(lcBets) << "no cigarette price known: nothing is ordered";
        return;
    }
    const double most = AffordableCount(true);
    const auto count = [this] { return std::trunc(valueOf(BuyNumText)); };
    if (!buyDeferredFlag_) {
        if (count() <= 0)
            setBuyNumText(QStringLiteral("1"));
        if (count() > most)
            setBuyNumText(numberText(most));
        const double n = count();
        if (n > 0 && n <= most) {
            SendChipMessage(ChipBuy, CigaretteItemId, static_cast<std::int32_t>(n));
            const double rest = free - price * n;
            if (rest > 0) {
                BuyMyText = QStringLiteral("可用金额：") + numberText(rest) + QStringLiteral("金");
                MirrorBetTexts();
            }
        }
        return;
    }
    if (count() + PendingBuyCount <= 0)
        setBuyNumText(QStringLiteral("1"));
    if (count() + PendingBuyCount >= most)
        setBuyNumText(numberText(most - PendingBuyCount));
    PendingBuyCount = static_cast<std::int32_t>(
        std::clamp(count() + PendingBuyCount, double(INT32_MIN), double(INT32_MAX)));
    if (count() > 0 && PendingBuyCount > 0 && PendingBuyCount <= most &&
        PendingBuyCount <= kMostPerPurchase) {
        PendingBuyFlag = true;
        c.match.AddSystemNotice(QStringLiteral("您提交购买") + QString::number(PendingBuyCount) +
                                QStringLiteral("根香烟的订单，游戏结束时交易生效！"));
    }
}

void Bets::ShowBuyPanel()
{
    ui::Surface& panel = controls().buy.surface;
    const double scale = c.scale.ScaleX < 1 ? c.scale.ScaleX : 1.0;
    panel.move(static_cast<int>(vb::RoundHalfEven(kBuyPanelLeft * scale)),
               static_cast<int>(vb::RoundHalfEven(kBuyPanelTop * scale)));
    panel.show();
    panel.QWidget::raise();
}

void Bets::OrderPendingBuy()
{
    if (!PendingBuyFlag)
        return;
    SendChipMessage(ChipBuy, CigaretteItemId, PendingBuyCount);
    DropPendingBuy();
}

void Bets::DropPendingBuy()
{
    PendingBuyFlag = false;
    PendingBuyCount = 0;
}

void Bets::ResendBet()
{
    if (!ChipResendSkip)
        RefreshChipText(vb::kTrue);
    else
        ChipResendSkip = false;
}

void Bets::SkipNextResend()
{
    ChipResendSkip = true;
}

// ---- The hand's end ----------------------------------------------------------------------------

void Bets::HandBalancesIn()
{
    constexpr int kBetButtonPicture = 652;
    OrderPendingBuy();
    ui::Image& chip = controls().strip.Img_chip_bt;
    chip.setEnabled(true);
    c.media.LoadResGif(kBetButtonPicture, QStringLiteral("GIF"), chip);
    chip.Tag = QStringLiteral("0");
    ResendBet();
}
