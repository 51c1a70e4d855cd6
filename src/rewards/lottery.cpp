// The lottery reels (APNG_prizenum over the frame APNG_prize) that spin, speed up and stop on the
// amount won, and the prize-pool digits (Lb_prize) shown at once or rolled digit by digit; both are
// steps of the 50 ms tick.

#include "rewards/lottery.h"
#include "app/client.h"
#include "app/table_controls.h"

#include "rewards/bet_controls.h"
#include "rewards/rewards.h"

#include <QLoggingCategory>
#include <cmath>

Q_LOGGING_CATEGORY(lcLottery, "mjtable.rewards.lottery", QtWarningMsg)

namespace {

enum Phase : std::uint8_t { Start = 0, Spin = 1, FastSpin = 5, Stop = 10, Hold = 11 };
constexpr std::int64_t kSpinMs = 1000;
constexpr std::int64_t kFastSpinMs = 2000;
constexpr std::int64_t kHoldMs = 5000;
constexpr int kReels = 11;
constexpr int kPoolLabels = 12;
constexpr int kLastLabel = 11;

} // namespace

// The amount as whole decimal digits; empty when it is negative, not whole or wider than the row.
QString Lottery::digitsOf(double amount, int width)
{
    if (!(amount >= 0) || amount != std::trunc(amount) || amount >= std::pow(10.0, width))
        return {};
    return QString::number(amount, 'f', 0);
}

void Lottery::Step()
{
    if (LotteryRunning)
        AnimatePrizeReels();
}

void Lottery::PoolStep()
{
    if (PrizeRollActive)
        AnimatePrizeLabels();
}

void Lottery::SetLotteryAmount(double amount)
{
    LotteryAmount = amount < 1000 ? 0 : amount;
}

void Lottery::SetPrizePool(double value)
{
    if (PrizePoolValue > 0 && PrizePoolValue != value) {
        PrizePoolValue = value;
        PrizeRollTick = 0;
        PrizeRollDigit = 0;
        PrizeRollStep = 0;
        PrizeRollActive = true;
    } else {
        PrizeRollActive = false;
        PrizePoolValue = value;
        AnimatePrizeLabels();
    }
}

void Lottery::StopPrizeRoll()
{
    PrizeRollActive = false;
}

void Lottery::AnimatePrizeReels()
{
    if (!c.rewards.sequence[RewardSequence::Stage::Lottery].on) {
        LotteryRunning = false;
        return;
    }
    const QString s = digitsOf(LotteryAmount, kReels);
    if (s.isEmpty()) {
        qCWarning(lcLottery) << "a lottery amount the reels cannot show counts as none";
        c.rewards.sequence.DropLottery();
        LotteryRunning = false;
        return;
    }
    RewardControls& t = c.rewards.controls();
    const int n = static_cast<int>(s.size());
    const int last = t.APNG_prizenum.UBound();
    const std::int64_t now = c.clock().milliseconds();
    switch (LotteryPhase) {
    case Start:
        if (!t.APNG_prize.Visible()) {
            t.APNG_prize.setVisible(true);
            t.APNG_prize.ZOrder(0);
            t.APNG_prize.Start(-1, 200);
        }
        for (int k = 0; k < n; ++k) {
            media::APNG& reel = t.APNG_prizenum[last - k];
            if (!reel.Visible()) {
                reel.Pause(static_cast<int>(c.clock().rnd() * 9));
                reel.setVisible(true);
                reel.ZOrder(0);
            }
            reel.Start(-1, 100);
        }
        LotteryPhase = Spin;
        LotteryPhaseTick = now;
        break;
    case Spin:
        if (now - LotteryPhaseTick > kSpinMs) {
            for (int k = 0; k < n; ++k)
                t.APNG_prizenum[last - k].Start(-1, 50);
            LotteryPhase = FastSpin;
            LotteryPhaseTick = now;
        }
        break;
    case FastSpin:
        if (now - LotteryPhaseTick > kFastSpinMs) {
            LotteryPhase = Stop;
            LotteryPhaseTick = now;
        }
        break;
    case Stop:
        for (int k = 0; k < n; ++k)
            t.APNG_prizenum[last - k].Pause(s.at(n - 1 - k).digitValue());
        LotteryPhaseTick = now;
        LotteryPhase = Hold;
        break;
    case Hold:
        if (now - LotteryPhaseTick > kHoldMs) {
            for (int i = 0; i <= last; ++i) {
                media::APNG& reel = t.APNG_prizenum[i];
                reel.Pause(0);
                if (reel.Visible())
                    reel.setVisible(false);
            }
            t.APNG_prize.Pause(0);
            t.APNG_prize.setVisible(false);
            LotteryRunning = false;
            c.rewards.sequence.LotteryEnded();
        }
        break;
    default:
        break;
    }
}

void Lottery::AnimatePrizeLabels()
{
    const QString s = digitsOf(PrizePoolValue, kPoolLabels);
    if (s.isEmpty()) {
        qCWarning(lcLottery) << "a prize pool value the digits cannot show is ignored";
        PrizeRollActive = false;
        return;
    }
    ui::ControlArray<ui::Label>& label = c.rewards.bets.controls().strip.Lb_prize;
    const int n = static_cast<int>(s.size());
    const auto show = [&](int k, const QString& text) {
        ui::Label& l = label[kLastLabel - k];
        l.setCaption(text);
        l.setVisible(true);
        l.Refresh();
    };
    if (!PrizeRollActive) {
        for (int i = 0; i <= kLastLabel; ++i) {
            label[i].setCaption(QString());
            label[i].setVisible(false);
        }
        for (int k = 0; k < n; ++k)
            show(k, s.at(n - 1 - k));
        return;
    }
    if (PrizeRollDigit == 0) {
        for (int i = 0; i <= 9; ++i) {
            label[i].setCaption(QString());
            label[i].setVisible(false);
        }
    }
    if (PrizeRollDigit >= n) {
        PrizeRollActive = false;
        return;
    }
    if (PrizeRollStep >= 10) {
        show(PrizeRollDigit, s.at(n - 1 - PrizeRollDigit));
        ++PrizeRollDigit;
        PrizeRollStep = 0;
        return;
    }
    const std::int64_t now = c.clock().milliseconds();
    const std::int64_t pace = PrizeRollStep <= 4 ? 200 : 100;
    if (now - PrizeRollTick > pace) {
        for (int j = PrizeRollDigit; j < n; ++j)
            show(j, QString::number(PrizeRollStep));
        ++PrizeRollStep;
        PrizeRollTick = now;
    }
}

void Lottery::StartLottery()
{
    media::APNG& frame = c.rewards.controls().APNG_prize;
    LotteryPhaseTick = 0;
    LotteryPhase = 0;
    LotteryRunning = true;
    frame.setVisible(true);
    frame.ZOrder(0);
    frame.Start(-1, 200);
}

void Lottery::ShowPrizeResult()
{
    RewardControls& t = c.rewards.controls();
    const QString s = digitsOf(LotteryAmount, kReels);
    if (s.isEmpty()) {
        qCWarning(lcLottery) << "a lottery amount the reels cannot show is not shown:"
                             << LotteryAmount;
        StopLottery();
        return;
    }
    if (!t.APNG_prize.Visible()) {
        t.APNG_prize.setVisible(true);
        t.APNG_prize.ZOrder(0);
        t.APNG_prize.Start(-1, 200);
    }
    const int last = t.APNG_prizenum.UBound();
    for (int i = 0; i <= last; ++i) {
        media::APNG& reel = t.APNG_prizenum[i];
        reel.Pause();
        if (reel.Visible())
            reel.setVisible(false);
    }
    const int n = static_cast<int>(s.size());
    for (int k = 0; k < n; ++k) {
        media::APNG& reel = t.APNG_prizenum[last - k];
        reel.Pause(s.at(n - 1 - k).digitValue());
        reel.setVisible(true);
        reel.ZOrder(0);
    }
}

void Lottery::StopLottery()
{
    RewardControls& t = c.rewards.controls();
    for (int i = 0; i <= t.APNG_prizenum.UBound(); ++i) {
        media::APNG& reel = t.APNG_prizenum[i];
        reel.Pause();
        if (reel.Visible())
            reel.setVisible(false);
    }
    t.APNG_prize.Pause();
    t.APNG_prize.setVisible(false);
    LotteryRunning = false;
}

void Lottery::InitLotteryPanel()
{
    RewardControls& t = c.rewards.controls();
    const double sx = c.scale.ScaleX;
    const double sy = c.scale.ScaleY;
    PrizeRollTick = 0;
    PrizeRollActive = false;
    PrizeRollDigit = 0;
    PrizeRollStep = 0;
    PrizePoolValue = 0;
    t.APNG_prize.setWidth(603);
    t.APNG_prize.setHeight(115);
    t.APNG_prize.setLeft(200 * sx);
    t.APNG_prize.setTop(280 * sy);
    t.APNG_prize.LoadAnimation(802, 0, 0, 1, 3);
    t.APNG_prize.Pause();
    t.APNG_prize.setVisible(false);
    t.APNG_prize.ZOrder(1);
    const auto placeReel = [&](int i) {
        media::APNG& reel = t.APNG_prizenum[i];
        reel.LoadAnimation(801, 0, 0, 1, 10);
        reel.setVisible(false);
        reel.setWidth(38);
        reel.setHeight(53);
        // The frame and the reels keep their pictures' size at every scale, so the reels stand
        // in the frame's windows at the frame's own pixels.
        reel.setLeft(t.APNG_prize.Left() + 140 + 40 * i);
        reel.setTop(t.APNG_prize.Top() + 35);
        reel.ZOrder(0);
    };
    placeReel(0);
    if (t.APNG_prizenum.UBound() < 10) {
        for (int i = 1; i <= 10; ++i) {
            if (!t.APNG_prizenum.loaded(i))
                t.APNG_prizenum.Load(i);
            placeReel(i);
        }
    }
    for (int i = 0; i <= 10; ++i) {
        t.APNG_prizenum[i].Pause();
        t.APNG_prizenum[i].setVisible(false);
    }
    LotteryPhaseTick = 0;
    LotteryRunning = false;
    LotteryPhase = 0;
    LotteryAmount = 0;
}
