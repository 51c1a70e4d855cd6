// The treasure chests: at a hand's end in chest mode every seat with a prop result gets five closed
// chests; the player picks one (or one is picked after five seconds), it flies to the table's
// centre, the coins count up in the notice label, the opened chest flies to its owner, and the
// settlement follows with the prop result folded in. Each hand is settled once.

#include "rewards/chests.h"

#include "app/client.h"
#include "app/table_controls.h"
#include "chat/chat.h"
#include "core/gbk.h"
#include "core/vb.h"
#include "rewards/rewards.h"
#include "ui/colors.h"
#include "ui/text_columns.h"

#include <QLoggingCategory>
#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcChests, "mjtable.rewards.chests", QtWarningMsg)

namespace {

constexpr int kChestsPerSeat = 5;
constexpr int kChestSeconds = 5;
constexpr int kTicksPerSecond = 20;
// Chests drawn for the other seats open when this many seconds are left.
constexpr int kOthersOpenAt = 2;
constexpr int kColumnPixels = 14;
constexpr ui::VbColor kRed = 255;
constexpr ui::VbColor kYellow = 65535;
const QString kChooseText = QStringLiteral("请选择一个宝箱打开");
const QString kOthersText = QStringLiteral("请等待其他玩家打开宝箱");
const QString kWaitText = QStringLiteral("请等待玩家打开宝箱");
const QString kCoins = QStringLiteral("金币");
const QString kNewLine = QStringLiteral("\r\n");

} // namespace

PropHost& TreasureChests::plugin() const
{
    return c.rewards.plugin;
}

int TreasureChests::AnsiDisplayLength(const QString& text)
{
    int columns = 0;
    for (const char32_t ch : text.toUcs4())
        columns += gbk::byteWidth(ch);
    return columns;
}

bool TreasureChests::TakesPartInChests(int seat) const
{
    const auto s = static_cast<std::size_t>(seat);
    return !plugin().PropInfo[0][s].isEmpty() || !plugin().PropInfo[1][s].isEmpty();
}

namespace {

// A chest drawn at random: 0..4, the ends half as likely, as the table always drew them.
int randomChest(Clock& clock)
{
    return vb::CInt(clock.rnd() * 4);
}

void placeClosedChest(ui::ControlArray<ui::Image>& chests, int k, const ChestLayout& layout,
                      bool enabled)
{
    if (!chests.loaded(k))
        return;
    ui::Image& chest = chests[k];
    const auto& at = layout.ChestPositions[static_cast<std::size_t>(k)];
    chest.setStretch(true);
    chest.setPicture(ui::Picture{0, QPixmap::fromImage(layout.ClosedChestPicture)});
    chest.Move(at[0], at[1], layout.ChestSize[0], layout.ChestSize[1]);
    chest.setVisible(true);
    chest.setEnabled(enabled);
    chest.ZOrder(0);
}

} // namespace

void TreasureChests::ShowTreasureChests()
{
    RewardControls& ui = c.rewards.controls();
    ChestPicked = false;
    try {
        ui.LbProp.setCaption(QString());
        ChestChoice.fill(-1);
        int first = 4;
        for (int s = 0; s < 4 && first == 4; ++s)
            if (TakesPartInChests(s))
                first = s;
        if (first == 4) {
            plugin().SettlePropHand();
            return;
        }
        QString text;
        if (first == 0) {
            if (plugin().Prop_GameDllState == 2)
                for (int k = 0; k < kChestsPerSeat; ++k)
                    placeClosedChest(ui.ImgProp, k, plugin().Chest, true);
            text = kChooseText;
        } else {
            int group = 0;
            for (int s = 1; s <= 3; ++s) {
                if (!TakesPartInChests(s))
                    continue;
                for (int k = kChestsPerSeat * group; k < kChestsPerSeat * (group + 1); ++k)
                    placeClosedChest(ui.ImgProp, k, plugin().Chest, false);
                ChestChoice[static_cast<std::size_t>(s)] =
                    kChestsPerSeat * group + randomChest(c.clock());
                ++group;
            }
            text = kOthersText;
        }
        ui::Label& label = ui.LbProp;
        label.setAlignment(ui::Label::AlignCenter);
        const int width = kColumnPixels * AnsiDisplayLength(text);
        label.Move(plugin().Chest.ChestLabelPos[0] - width / 2.0, plugin().Chest.ChestLabelPos[1],
                   width, 50);
        label.setCaption(text + kNewLine + QString::number(kChestSeconds));
        label.setForeColor(kRed);
        label.setVisible(true);
        label.ZOrder(0);
        plugin().StopNoticeTime();
        ChestCountdownOn = true;
        ChestTicks = 0;
        ChestSeconds = kChestSeconds;
    } catch (const vb::Error& e) {
        // Without the chests the hand is settled at once, so that its result is not lost.
        qCWarning(lcChests) << "treasure chests not shown:" << e.what();
        ChestCountdownOn = false;
        HideChests();
        plugin().SettlePropHand();
    }
}

void TreasureChests::ChestCountdownTick()
{
    if (++ChestTicks < kTicksPerSecond)
        return;
    ChestTicks = 0;
    --ChestSeconds;
    if (ChestPicked) {
        ChestCountdownOn = false;
        return;
    }
    ui::Label& label = c.rewards.controls().LbProp;
    const QString seconds = QString::number(ChestSeconds);
    // The same test as the chests' display: the own seat has chests when it takes part.
    if (!TakesPartInChests(0)) {
        label.setCaption(kWaitText + kNewLine + seconds);
        if (ChestSeconds <= kOthersOpenAt) {
            ChestCountdownOn = false;
            OpenTreasureChest(-1);
        }
    } else {
        label.setCaption(kChooseText + kNewLine + seconds);
        if (ChestSeconds <= 0) {
            ChestCountdownOn = false;
            OpenTreasureChest(randomChest(c.clock()));
        }
    }
}

void TreasureChests::KeepPromptInFront()
{
    ui::Label& label = c.rewards.controls().LbProp;
    if (ChestCountdownOn && label.Visible())
        label.ZOrder(0);
}

void TreasureChests::ImgProp_Click(int index)
{
    if (plugin().Prop_GameDllState == 2) {
        if (!ChestPicked && index >= 0 && index < kChestsPerSeat)
            OpenTreasureChest(index);
        return;
    }
    ui::ControlArray<ui::Image>& chests = c.rewards.controls().ImgProp;
    for (int k = chests.UBound(); k >= 1; --k)
        if (chests.loaded(k))
            chests.Unload(k);
}

void TreasureChests::OpenTreasureChest(int chest)
{
    ui::ControlArray<ui::Image>& chests = c.rewards.controls().ImgProp;
    // One opening per hand: from here no chest takes a click.
    ChestPicked = true;
    ChestCountdownOn = false;
    for (int k = 0; k <= chests.UBound(); ++k)
        if (chests.loaded(k))
            chests[k].setEnabled(false);
    if (chest == -1) {
        for (int s = 1; s <= 3; ++s)
            if (ChestChoice[static_cast<std::size_t>(s)] != -1)
                RevealChestPrize(ChestChoice[static_cast<std::size_t>(s)], true, 0);
    } else {
        ChestChoice[0] = chest;
        RevealChestPrize(chest, true, 0);
    }
    for (const int choice : ChestChoice) {
        if (choice != -1 && chests.loaded(choice)) {
            chests[choice].setVisible(false);
            chests[choice].setEnabled(false);
        }
    }
    if (plugin().Prop_GameDllState == 2)
        plugin().PropPlugin.ShowGif(1, true);
    CoinTicks = 0;
    CoinAnimOn = true;
    CoinSteps = plugin().Chest.CoinAnimTiming[1];
    int sizing = -1;
    AnimateCoinTotals(sizing);
    // A plug-in that names no interval gets the timer's own; the count still ends.
    const int interval = plugin().Chest.CoinAnimTiming[0];
    plugin().StartCoinTimer(interval >= 1 ? interval : 50);
}

void TreasureChests::RevealChestPrize(int& chest, bool opening, int seat)
{
    ui::ControlArray<ui::Image>& chests = c.rewards.controls().ImgProp;
    const int k = chest;
    if (!chests.loaded(k))
        return;
    const auto find = [&chests, k]() -> ui::Control* {
        return chests.loaded(k) ? &chests[k] : nullptr;
    };
    const double centreX = plugin().Chest.ChestCentre[0];
    const double centreY = plugin().Chest.ChestCentre[1];
    if (opening) {
        chests[k].setEnabled(false);
        const int group = k / kChestsPerSeat * kChestsPerSeat;
        for (int other = group; other < group + kChestsPerSeat; ++other) {
            if (other != k && chests.loaded(other) && chests[other].Visible()) {
                chests[other].setVisible(false);
                chests[other].setEnabled(false);
            }
        }
        chests[k].ZOrder(0);
        MoveControlSmooth(chests[k].Left(), chests[k].Top(),
                          centreX - plugin().Chest.ChestSize[0] / 2.0,
                          centreY - plugin().Chest.ChestSize[1] / 2.0, find);
        if (chests.loaded(k))
            chests[k].setVisible(false);
        return;
    }
    ui::Image& open = chests[k];
    open.setStretch(true);
    open.Move(centreX - plugin().Chest.OpenChestSize[0] / 2.0,
              centreY - plugin().Chest.OpenChestSize[1] / 2.0, plugin().Chest.OpenChestSize[0],
              plugin().Chest.OpenChestSize[1]);
    open.setPicture(ui::Picture{0, QPixmap::fromImage(plugin().Chest.OpenChestPicture)});
    open.setVisible(true);
    open.ZOrder(0);
    const auto& target =
        plugin().Chest.ChestSeatTargets[static_cast<std::size_t>(std::clamp(seat, 0, 3))];
    MoveControlSmooth(open.Left(), open.Top(), target[0], target[1], find);
}

namespace {

// A seat's coin line: its caption, the amount right-aligned to the widest, the unit.
QString coinAmount(double amount, int digits)
{
    return ui::PadRight(vb::CStr(amount), digits);
}

} // namespace

void TreasureChests::AnimateCoinTotals(int& step)
{
    ui::Label& label = c.rewards.controls().LbProp;
    if (step == -1) {
        CoinAnim = {};
        int lines = 0;
        double top = 0;
        int widest = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            ChestSeatLabels[i] = plugin().PropInfo[0][i];
            CoinAnim.LabelWidth =
                std::max(CoinAnim.LabelWidth, AnsiDisplayLength(plugin().PropInfo[0][i]));
            if (plugin().PropScore[i] > 0) {
                top = std::max(top, plugin().PropScore[i]);
                CoinAnim.CoinStep[i] = plugin().PropScore[i] / std::max(CoinSteps, 1);
                lines += 2;
            }
            if (!plugin().PropInfo[1][i].isEmpty()) {
                for (const QString& part : plugin().PropInfo[1][i].split(QLatin1Char('|'))) {
                    widest = std::max(widest, AnsiDisplayLength(part));
                    ++lines;
                }
            }
        }
        CoinAnim.AmountDigits = static_cast<int>(vb::CStr(top).size());
        const int height = lines > 2 ? lines * 30 : 50;
        const int columns = CoinAnim.AmountDigits + CoinAnim.LabelWidth;
        const int width = kColumnPixels * (columns > widest ? columns + 4 : widest + 4);
        label.setCaption(QString());
        label.Move(plugin().Chest.ChestLabelPos[0] - width / 2.0, plugin().Chest.ChestLabelPos[1],
                   width, height);
        label.setAlignment(ui::Label::AlignCenter);
        label.setForeColor(kYellow);
        label.setVisible(true);
        label.ZOrder(0);
        return;
    }
    if (step < CoinSteps) {
        QStringList lines;
        for (std::size_t i = 0; i < 4; ++i) {
            if (plugin().PropScore[i] == 0)
                continue;
            lines << ChestSeatLabels[i] +
                         coinAmount(vb::RoundHalfEven(CoinAnim.CoinShown[i]),
                                    CoinAnim.AmountDigits) +
                         kCoins;
            CoinAnim.CoinShown[i] += CoinAnim.CoinStep[i];
        }
        label.setCaption(lines.join(kNewLine));
        label.ZOrder(0);
        return;
    }
    QString text;
    const auto addLine = [&text](const QString& line) {
        if (!text.isEmpty())
            text += kNewLine;
        text += line;
    };
    for (std::size_t i = 0; i < 4; ++i) {
        if (plugin().PropScore[i] != 0) {
            const QString line =
                ChestSeatLabels[i] + coinAmount(plugin().PropScore[i], CoinAnim.AmountDigits);
            // The chat history names the unit only on the first line of the count.
            c.chat.AddHistoryText(text.isEmpty() ? line + kCoins : line, 44);
            addLine(line + kCoins);
        }
        if (!plugin().PropInfo[1][i].isEmpty()) {
            for (const QString& part : plugin().PropInfo[1][i].split(QLatin1Char('|'))) {
                addLine(part);
                c.chat.AddHistoryText(part, 44);
            }
        }
    }
    c.chat.PushNoticeLine(text);
    CoinAnim.CoinStep = {};
    CoinAnim.CoinShown = {};
    label.setCaption(text);
    label.ZOrder(0);
}

bool TreasureChests::CoinCountTick()
{
    ++CoinTicks;
    if (CoinTicks < CoinSteps) {
        AnimateCoinTotals(CoinTicks);
        return true;
    }
    CoinAnimOn = false;
    CoinTicks = 0;
    int last = std::max(CoinSteps, 1);
    AnimateCoinTotals(last);
    if (plugin().Prop_GameDllState > 0)
        plugin().PropPlugin.ShowGif(1, false);
    if (ChestChoice[0] != -1) {
        RevealChestPrize(ChestChoice[0], false, 0);
    } else {
        for (int s = 1; s <= 3; ++s)
            if (ChestChoice[static_cast<std::size_t>(s)] != -1)
                RevealChestPrize(ChestChoice[static_cast<std::size_t>(s)], false, s);
    }
    plugin().SettlePropHand();
    if (plugin().Prop_GameDllState > 0) {
        c.clock().sleepSeconds(1);
        c.rewards.controls().LbProp.setVisible(false);
    }
    return false;
}

bool TreasureChests::StopChests()
{
    const bool running = ChestCountdownOn || CoinAnimOn;
    ChestCountdownOn = false;
    CoinAnimOn = false;
    return running;
}

bool TreasureChests::MoveControlSmooth(double x1, double y1, double x2, double y2,
                                       const std::function<ui::Control*()>& control)
{
    const float dx = static_cast<float>((x2 - x1) / 5);
    const float dy = static_cast<float>((y2 - y1) / 5);
    for (int i = 1; i <= 5; ++i) {
        // Found again at every step: the events handled while waiting may have unloaded it.
        ui::Control* moved = control();
        if (moved == nullptr)
            return false;
        moved->Move(static_cast<float>(x1 + i * dx), static_cast<float>(y1 + i * dy));
        DelayMs(37);
    }
    return true;
}

void TreasureChests::DelayMs(int ms)
{
    c.clock().waitSeconds(ms / 1000.0);
}

// ---- Asked by the table -------------------------------------------------------------------------

void TreasureChests::HideChests()
{
    ui::ControlArray<ui::Image>& chests = c.rewards.controls().ImgProp;
    for (int k = 0; k <= chests.UBound(); ++k)
        if (chests.loaded(k))
            chests[k].setVisible(false);
}
