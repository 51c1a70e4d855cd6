// The web panels' events with a fake view, the shuffle caption's cycle and the flip-book's tick:
// the start countdown's pages over the table at both scales.
#include "main_window_fixture.h"

#include "support/fake_web_view.h"

#include <array>

namespace {

const QString kAd = "http://127.0.0.1:9/ad.html";

FakeWebView* fakeView(WebPanel& panel)
{
    return dynamic_cast<FakeWebView*>(panel.view());
}

} // namespace

TEST_F(MainWindowTest, WebPanelMakesItsViewOnTheFirstPage)
{
    startOn();
    WebPanel& panel = ui().WebBrowser1;
    EXPECT_EQ(panel.view(), nullptr);
    // Only web addresses are opened; anything else leaves the panel without a view.
    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "ad.html"}) {
        panel.Navigate(QString::fromUtf8(url));
        EXPECT_EQ(panel.view(), nullptr) << url;
        EXPECT_EQ(panel.LocationURL(), QString::fromUtf8(url));
    }
    panel.Navigate(kAd);
    ASSERT_NE(fakeView(panel), nullptr);
    panel.Navigate(kAd + "?2");
    EXPECT_EQ(fakeView(panel)->navigated, (QStringList{kAd, kAd + "?2"}));
    EXPECT_EQ(fakeView(panel)->widget()->contextMenuPolicy(), Qt::NoContextMenu);
}

TEST_F(MainWindowTest, AdPanelEvents)
{
    struct Step {
        const char* event;
        bool error;
        bool shownAfter;
    };
    // A completed page shows the panel until the first error; later pages no longer show it.
    const Step steps[] = {
        {"page complete", false, true},
        {"page complete again", false, true},
        {"404", true, false},
        {"page complete after the error", false, false},
    };
    startOn();
    WebPanel& panel = ui().WebBrowser1;
    panel.Navigate(kAd);
    ASSERT_NE(fakeView(panel), nullptr);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.event);
        if (s.error)
            fakeView(panel)->navigateError(kAd, 404);
        else
            fakeView(panel)->documentComplete(kAd);
        EXPECT_EQ(panel.Visible(), s.shownAfter);
    }
    EXPECT_EQ(mw.AdPageFailed, -1);
}

TEST_F(MainWindowTest, ShufflePanelShowsOnlyDuringTheShuffle)
{
    struct Step {
        const char* event;
        bool shuffleOn;
        bool error;
        bool shownAfter;
    };
    const Step steps[] = {
        {"page complete during the shuffle", true, false, true},
        {"page complete after the shuffle ended", false, false, false},
        {"refused connection", true, true, false},
        {"page complete after the error", true, false, false},
    };
    startOn();
    p.c.mainwindow.ShowLoginAdPage(kAd);
    p.c.mainwindow.StartSeatShuffle();
    WebPanel& panel = ui().WebBrowser2;
    ASSERT_NE(fakeView(panel), nullptr);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.event);
        if (s.shuffleOn)
            p.c.mainwindow.ShowArmedSeatShuffle();
        else
            p.c.mainwindow.CallOffSeatShuffle();
        panel.setVisible(s.shuffleOn);
        if (s.error)
            fakeView(panel)->navigateError(p.c.mainwindow.ShufflePageUrl(), 0);
        else
            fakeView(panel)->documentComplete(p.c.mainwindow.ShufflePageUrl());
        EXPECT_EQ(panel.Visible(), s.shownAfter);
    }
    EXPECT_EQ(mw.ShufflePageFailed, -1);
}

TEST_F(MainWindowTest, ShuffleCaptionCycles)
{
    startOn();
    // Wherever the last cycle had got.
    mw.NextShuffleText();
    mw.NextShuffleText();
    p.c.mainwindow.StartSeatShuffle();
    EXPECT_EQ(mw.TimerShuffle.interval(), 300);
    QStringList shown{ui().LblShuffle.Caption()};
    for (int i = 0; i < 5; ++i) {
        mw.TimerShuffle_Timer();
        shown << ui().LblShuffle.Caption();
    }
    EXPECT_EQ(shown,
              (QStringList{"正在随机换座中..", "正在随机换座中..", "正在随机换座中...",
                           "正在随机换座中....", "正在随机换座中.....", "正在随机换座中.."}));
}

TEST_F(MainWindowTest, TheCountdownShowsItsPagesOnTheTicksOnly)
{
    startOn();
    deliver(serverFrame(13, 0, {2, 0, 0, 0}));
    ASSERT_TRUE(ui().Timer_ani.Enabled());
    const std::array<ui::Image*, 3> pages{&ui().Picture_ani1, &ui().Picture_ani2,
                                          &ui().Picture_ani3};
    auto shown = [&pages] {
        QString s;
        for (std::size_t k = 0; k < pages.size(); ++k)
            s += pages[k]->Visible() ? QString::number(k + 1) : QStringLiteral("-");
        return s;
    };
    const int page = ui().Timer_ani.Interval();
    // Nothing until the first tick, then one page a tick; the third stays while the timer runs.
    clock().advance(page - 1);
    EXPECT_EQ(shown(), QStringLiteral("---"));
    const QStringList expected{"1--", "-2-", "--3", "--3", "--3"};
    for (const QString& want : expected) {
        clock().advance(page);
        EXPECT_EQ(shown(), want);
    }
    EXPECT_TRUE(ui().Timer_ani.Enabled());
}

class StartCountdown : public MainWindowTest, public ::testing::WithParamInterface<QSize> {};

TEST_P(StartCountdown, EachTickShowsTheNextCountOverTheTable)
{
    startOn(GetParam());
    const std::array<ui::Image*, 3> pages{&ui().Picture_ani1, &ui().Picture_ani2,
                                          &ui().Picture_ani3};
    ui::Surface& table = client.mainForm().Pic1;
    const double scale = p.c.scale.ScaleX;
    const QRect place = QRectF(458 * scale, 370 * scale, 111 * scale, 133 * scale).toRect();
    auto drawn = [&] { return table.grab(place).toImage(); };
    const QImage bare = drawn();
    deliver(serverFrame(13, 0, {2, 0, 0, 0}));
    const int page = ui().Timer_ani.Interval();
    clock().advance(page - 1);
    for (const ui::Image* shown : pages)
        EXPECT_FALSE(shown->Visible());
    EXPECT_TRUE(drawn() == bare) << "something over the table before the first tick";

    // Each tick draws the page of the count due over the place: 3, then 2, then 1.
    const std::array<const char*, 3> counts{"countdown_3", "countdown_2", "countdown_1"};
    QImage before = bare;
    for (std::size_t k = 0; k < pages.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "tick " << k + 1 << ", " << counts[k]);
        clock().advance(page);
        ASSERT_TRUE(pages[k]->Visible());
        const QImage picture = pages[k]->picture().pixmap.toImage();
        const QImage due = p.c.media.pictures.form(QString::fromLatin1(counts[k])).toImage();
        ASSERT_FALSE(due.isNull());
        EXPECT_TRUE(picture == due) << "the page shows another count";
        const QImage now = drawn();
        EXPECT_TRUE(now != before) << "the place shows what it showed before the tick";
        before = now;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, StartCountdown,
                         ::testing::Values(QSize(1280, 1024), QSize(800, 600)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return std::to_string(info.param.width()) + "x" +
                                    std::to_string(info.param.height());
                         });
