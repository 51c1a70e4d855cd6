// The lottery reels (APNG_prizenum over the frame APNG_prize) that spin, speed up and stop on the
// amount won, and the prize-pool digits (Lb_prize) shown at once or rolled digit by digit; both are
// steps of the 50 ms tick.

#include "app/client.h"
#include "mainwindow/table_controls.h"
#include "session/session.h"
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
QString Rewards::digitsOf(double amount, int width) const
{
    if (!(amount >= 0) || amount != std::trunc(amount) || amount >= std::pow(10.0, width))
        return {};
    return QString::number(amount, 'f', 0);
}

void Rewards::AnimatePrizeReels()
{
    if (!LotteryPending) {
        LotteryRunning = false;
        return;
    }
    const QString s = digitsOf(LotteryAmount, kReels);
    if (s.isEmpty()) {
        qCWarning(lcLottery) << "a lottery amount the reels cannot show counts as none";
        LotteryPending = false;
        LotteryRunning = false;
        return;
    }
    TableControls& t = c.mainwindow.controls();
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
            LotteryPending = false;
            if (ScoreWindowPending) {
                ShowScoreSheet();
                ScoreWindowPending = false;
            }
        }
        break;
    default:
        break;
    }
}

void Rewards::AnimatePrizeLabels()
{
    const QString s = digitsOf(PrizePoolValue, kPoolLabels);
    if (s.isEmpty()) {
        qCWarning(lcLottery) << "a prize pool value the digits cannot show is ignored";
        PrizeRollActive = false;
        return;
    }
    ui::ControlArray<ui::Label>& label = bet().strip.Lb_prize;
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
