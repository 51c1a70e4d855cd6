// The scrolling notice strip: queue order, priorities, keys, pacing and the bounded ring.

#include "controls_fixture.h"
#include "media/moveword/move_word.h"

#include <QFontMetrics>
#include <vector>

namespace {

class MoveWordTest : public ControlsTest {
protected:
    MoveWordTest()
    {
        strip.Move(0, 0, 120, 30);
        strip.EndShow = [this](double key) { ended.push_back(key); };
    }

    // Runs ticks until a notice has left the strip (or a generous limit passes).
    void untilEnded(std::size_t count)
    {
        for (int i = 0; i < 100000 && ended.size() < count; ++i)
            clock.advance(100);
    }

    media::moveWord strip{surface, QStringLiteral("moveWord1")};
    std::vector<double> ended;
};

TEST_F(MoveWordTest, BlankTextsAreRefusedAndTheFirstRealNoticeGetsKeyOne)
{
    EXPECT_EQ(strip.Add(QString()), 0);
    EXPECT_EQ(strip.Add(QStringLiteral("   ")), 0);
    EXPECT_EQ(strip.queued(), 0);
    EXPECT_FALSE(strip.Timer1().Enabled());
    EXPECT_EQ(strip.Add(QStringLiteral("  比赛开始  ")), 1);
    EXPECT_EQ(strip.queued(), 1);
    EXPECT_TRUE(strip.Timer1().Enabled());
}

TEST_F(MoveWordTest, NoticesScrollInTheOrderAddedEachEndingWithItsKey)
{
    strip.Add(QStringLiteral("one"));
    strip.Add(QStringLiteral("two"));
    strip.Add(QStringLiteral("three"));
    std::vector<QString> shown;
    for (int i = 0; i < 2000 && ended.size() < 3; ++i) {
        clock.advance(100);
        if (!strip.Caption().isEmpty() && (shown.empty() || shown.back() != strip.Caption()))
            shown.push_back(strip.Caption());
    }
    EXPECT_EQ(ended, (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(shown, (std::vector<QString>{"one", "two", "three"}));
    EXPECT_EQ(strip.queued(), 0);
}

TEST_F(MoveWordTest, ANoticeTravelsItsWidthPlusTheStripsAtSixPixelsATick)
{
    strip.Add(QStringLiteral("hello"));
    QFont font = ui::toQFont(ui::FontSpec{QStringLiteral("宋体"), 18});
    font.setStyleStrategy(QFont::NoAntialias);
    const int travel = QFontMetrics(font).horizontalAdvance(QStringLiteral("hello  ")) + 120;
    const int ticks = travel / 6 + 1;
    // The first tick starts it, ticks + 1 more draw it, the next one ends it.
    clock.advance(100 * (ticks + 1));
    EXPECT_TRUE(ended.empty());
    EXPECT_EQ(strip.Caption(), QStringLiteral("hello"));
    clock.advance(100);
    EXPECT_EQ(ended, (std::vector<double>{1}));
}

TEST_F(MoveWordTest, APriorityNoticeGoesAheadOfThoseWaitingButNotTheVeryFirst)
{
    strip.Add(QStringLiteral("first"), 0, 0, 1); // the very first goes to the back all the same
    strip.Add(QStringLiteral("second"));
    clock.advance(100); // "first" is on show
    EXPECT_EQ(strip.Caption(), QStringLiteral("first"));
    strip.Add(QStringLiteral("urgent"), 0, 0, 1);
    untilEnded(3);
    EXPECT_EQ(ended, (std::vector<double>{1, 3, 2}));
}

TEST_F(MoveWordTest, APriorityNoticeWithNothingOnShowIsShownNext)
{
    strip.Add(QStringLiteral("first"));
    untilEnded(1);
    strip.Add(QStringLiteral("later"));
    strip.Add(QStringLiteral("now"), 0, 0, 1);
    untilEnded(3);
    EXPECT_EQ(ended, (std::vector<double>{1, 3, 2}));
}

TEST_F(MoveWordTest, TheTwoHundredthNoticeIsRefusedAndNoneQueuedIsLost)
{
    strip.Move(0, 0, 6, 30); // short notices: each leaves within a few ticks
    strip.setFontSize(8);
    for (int i = 1; i <= 199; ++i)
        ASSERT_EQ(strip.Add(QStringLiteral("n")), i);
    EXPECT_EQ(strip.Add(QStringLiteral("overflow")), 0) << "199 wait: refused";
    EXPECT_EQ(strip.queued(), 199);
    untilEnded(199);
    ASSERT_EQ(ended.size(), 199u);
    for (int i = 0; i < 199; ++i)
        EXPECT_EQ(ended[static_cast<std::size_t>(i)], i + 1);
    EXPECT_EQ(strip.Add(QStringLiteral("after")), 200) << "room again once they left";
}

TEST_F(MoveWordTest, FontSizeIsClampedAndSpeedIsTakenWhenTheTimerStarts)
{
    const std::pair<int, int> sizes[] = {{30, 24}, {24, 24}, {5, 8}, {8, 8}, {12, 12}};
    for (auto [given, kept] : sizes) {
        strip.setFontSize(given);
        EXPECT_EQ(strip.FontSize(), kept) << given;
    }
    strip.setSpeed(200);
    strip.Add(QStringLiteral("x"));
    EXPECT_EQ(strip.Timer1().Interval(), 200);
    strip.setSpeed(50);
    EXPECT_EQ(strip.Timer1().Interval(), 200) << "a running timer keeps its interval";
}

TEST_F(MoveWordTest, TheShadeLiesOnePixelBelowAndRightOfTheTextAndRedIsSeeThrough)
{
    strip.setFontBold(true);
    strip.Move(0, 0, 200, 30);
    strip.Add(QStringLiteral("I"), ui::RGB(255, 255, 255), ui::RGB(0, 0, 255));
    clock.advance(100 * 20); // well inside the strip
    const QImage& frame = strip.frame();
    ASSERT_FALSE(frame.isNull());
    int white = 0, shade = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb p = frame.pixel(x, y);
            if (p == qRgb(255, 255, 255)) {
                ++white;
                EXPECT_NE(frame.pixel(std::min(x + 1, frame.width() - 1),
                                      std::min(y + 1, frame.height() - 1)),
                          qRgba(0, 0, 0, 0));
            } else if (p == qRgb(0, 0, 255)) {
                ++shade;
            } else {
                EXPECT_EQ(qAlpha(p), 0) << x << "," << y;
            }
        }
    EXPECT_GT(white, 0);
    EXPECT_GT(shade, 0);
}

} // namespace
