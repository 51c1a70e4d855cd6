// The table's own windows behave as windows do under a window manager, as the screen's pixels
// show them: of two windows that overlap, a click on the one behind brings it in front with the
// keys, and back again; a message box at the table comes in front of the windows open there, and
// Tab leaves its keys in it, so that Return answers it.

#include "real_table.h"

#include <QDebug>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

// How long a window may take to be drawn, or to come in front.
constexpr int kDrawn = 60000;
constexpr int kScoreButton = 5;
constexpr int kRulesButton = 7;
const QString kScore = QStringLiteral("Score");
const QString kRules = QStringLiteral("rule");
// The box's line on standard error, as the client writes it for every box.
const QString kBoxLine = QStringLiteral("有玩家退出，游戏结束！");

int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

class WindowsInside : public RealTable {
protected:
    // After a chat line from the player, a hand starts whose dealer sits at no seat of the table:
    // the client says so in a box, and ends once it is answered.
    QString scenario() const override
    {
        return demoScenarioThen(QStringLiteral(R"(expect ChatCommand timeout 600000
send HandStart seat 3 value 3 4 2 5 body 16 u8 0
expect close timeout 600000
)"));
    }
    // The boxes wait for the player.
    void prepareClient() override
    {
        loop_->environment.insert(QStringLiteral("MJTABLE_AUTOCLOSE_DIALOGS"), QString());
    }

    void openWindow(int button, const QString& name, const QImage& before)
    {
        click(onScreen(controlCentre(QStringLiteral("AnNiu"), button)));
        ASSERT_TRUE(waitFor([&] { return seen(name, before); }, kDrawn))
            << name.toStdString() << " is not seen (shown: " << shown(name) << ")";
    }
    // The score sheet, then the rules over it; the screen with the score sheet alone
    // (scoreAlone_) and with the rules over it (rulesOver_).
    void openBoth()
    {
        clickTheTable();
        const QImage bare = screenShot();
        ASSERT_NO_FATAL_FAILURE(openWindow(kScoreButton, kScore, bare));
        scoreAlone_ = screenShot();
        ASSERT_NO_FATAL_FAILURE(openWindow(kRulesButton, kRules, scoreAlone_));
        rulesOver_ = screenShot();
    }

    // The share of the pixels of that area of the screen, among those where `front` and `behind`
    // differ, that are nearer to what `front` shows there than to what `behind` shows; 0 where the
    // screen could not be read. A window in front draws its own pixels there; a translucent one
    // (the score sheet) lays its ground over what lies under it, its text and lines opaque.
    double nearer(const QRect& area, const QImage& front, const QImage& behind) const
    {
        const QImage now = grab(area);
        if (now.isNull() || now.size() != area.size())
            return 0;
        int near = 0;
        int looked = 0;
        for (int y = 0; y < area.height(); ++y) {
            for (int x = 0; x < area.width(); ++x) {
                const QPoint p = area.topLeft() + QPoint(x, y);
                const QRgb toFront = front.pixel(p);
                const QRgb toBehind = behind.pixel(p);
                if (distance(toFront, toBehind) < 24)
                    continue;
                ++looked;
                near += distance(now.pixel(x, y), toFront) < distance(now.pixel(x, y), toBehind);
            }
        }
        return looked > 50 ? double(near) / looked : 0;
    }
    // Most of the overlap as that window in front shows it, the other behind.
    bool inFront(const QRect& overlap, const QImage& front, const QImage& behind, double* share)
    {
        *share = nearer(overlap, front, behind);
        return *share > 2.0 / 3;
    }

    // A point of the window (the scene dump's) well away from the other window and from its own
    // edges and title bar's marks, on the screen; nothing where the other covers it all.
    std::optional<QPoint> pointOnlyOn(const QRect& window, const QRect& other) const
    {
        std::optional<QPoint> best;
        int bestAway = 0;
        const QRect marks(window.right() - 90, window.top(), 91, 40);
        const QRect within = window.adjusted(12, 12, -12, -12);
        for (int y = within.top(); y <= within.bottom(); y += 6) {
            for (int x = within.left(); x <= within.right(); x += 6) {
                const QPoint p(x, y);
                if (marks.contains(p) || other.adjusted(-8, -8, 8, 8).contains(p))
                    continue;
                const int away = std::min({std::abs(x - other.left()), std::abs(x - other.right()),
                                           std::abs(y - other.top()), std::abs(y - other.bottom()),
                                           x - window.left(), window.right() - x, y - window.top(),
                                           window.bottom() - y});
                if (!best || away > bestAway) {
                    best = p;
                    bestAway = away;
                }
            }
        }
        return best;
    }

    QImage scoreAlone_;
    QImage rulesOver_;
};

} // namespace

TEST_P(WindowsInside, AClickOnAWindowBehindAnotherBringsItInFront)
{
    ASSERT_NO_FATAL_FAILURE(openBoth());
    const QImage& scoreAlone = scoreAlone_;
    const QImage& rulesOver = rulesOver_;
    const QRect score = windowRect(kScore);
    const QRect rules = windowRect(kRules);
    const QRect overlap = onScreen(score & rules) & rulesOver.rect();
    ASSERT_FALSE(overlap.isEmpty()) << "the rules and the score sheet do not overlap";
    double share = 0;
    ASSERT_TRUE(inFront(overlap, rulesOver, scoreAlone, &share))
        << "the rules are not in front: " << share;

    const std::optional<QPoint> onScore = pointOnlyOn(score, rules);
    const std::optional<QPoint> onRules = pointOnlyOn(rules, score);
    ASSERT_TRUE(onScore && onRules) << "no part of one window lies beside the other";
    for (int round = 0; round < 2; ++round) {
        click(onScreen(*onScore));
        EXPECT_TRUE(
            waitFor([&] { return inFront(overlap, scoreAlone, rulesOver, &share); }, kDrawn))
            << "round " << round << ": the score sheet clicked is not in front: " << share;
        RecordProperty("score_in_front_share", QString::number(share).toStdString());
        keepScreenShot(QStringLiteral("score-in-front"));
        EXPECT_TRUE(waitForKeyboard(kScore)) << "round " << round;
        click(onScreen(*onRules));
        EXPECT_TRUE(
            waitFor([&] { return inFront(overlap, rulesOver, scoreAlone, &share); }, kDrawn))
            << "round " << round << ": the rules clicked are not in front: " << share;
        keepScreenShot(QStringLiteral("rules-in-front"));
        EXPECT_TRUE(waitForKeyboard(kRules)) << "round " << round;
        EXPECT_TRUE(shown(kScore) && shown(kRules));
    }
}

TEST_P(WindowsInside, AMessageBoxComesInFrontOfTheWindowsAndKeepsItsKeys)
{
    ASSERT_NO_FATAL_FAILURE(openBoth());
    const QImage& windowsOpen = rulesOver_;

    // A chat line from the player, and the box comes: in the table window's middle, over the
    // windows there.
    const QRect chat = windowedControl(QStringLiteral("texts"), QStringLiteral("Chat"));
    click(onScreen(table_.topLeft() + chat.center()));
    xdo({QStringLiteral("type"), QStringLiteral("hello")});
    press({QStringLiteral("Return")});
    ASSERT_TRUE(loop_->waitForClientErrors(kBoxLine, 1, kDrawn)) << "no box";
    const QRect middle =
        onScreen(QRect(table_.center() - QPoint(40, 20), QSize(80, 40))) & windowsOpen.rect();
    ASSERT_TRUE(waitFor(
        [&] {
            const QImage now = grab(middle);
            int changed = 0;
            for (int y = 0; y < now.height(); ++y)
                for (int x = 0; x < now.width(); ++x)
                    changed += distance(now.pixel(x, y),
                                        windowsOpen.pixel(middle.topLeft() + QPoint(x, y))) > 24;
            return changed * 2 > middle.width() * middle.height();
        },
        kDrawn))
        << "the box is not seen in the middle of the table window";
    keepScreenShot(QStringLiteral("box"));

    // Tab goes round the box's one button; Return answers it, and the client ends.
    press({QStringLiteral("Tab")});
    press({QStringLiteral("Tab")});
    press({QStringLiteral("Return")});
    const std::optional<int> status = loop_->waitForEnd(kDrawn);
    EXPECT_TRUE(status.has_value()) << "Return after Tab did not answer the box";
    EXPECT_EQ(loop_->clientErrors().count(kBoxLine), 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowsInside,
                         ::testing::Values(TableScreen{WindowManager::None, {800, 600}},
                                           TableScreen{WindowManager::IceWM, {1366, 768}},
                                           TableScreen{WindowManager::Openbox, {1280, 1024}},
                                           TableScreen{WindowManager::XfceDesktop, {800, 600}},
                                           TableScreen{WindowManager::Mutter, {1920, 1080}, 1.5}),
                         tableScreenName);
