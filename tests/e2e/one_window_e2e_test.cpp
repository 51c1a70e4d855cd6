// The table is one window on the X server, whatever it shows: the full-screen table (on the small
// screen, and with the table in the middle of a larger one), without a window manager and under
// one. The rules, the score sheet, the hand history, the chat history, the quick phrases, the
// emoticons, the settings, the exit dialog, the player card and a speech bubble are opened one
// after another, each seen where it stands in the table window's pixels, and closed again, gone
// from them too; all the while the client shows one window of its own on the X server (Qt's tool
// tips left out).

#include "golden_scene.h"
#include "real_table.h"

#include <QDebug>
#include <QElapsedTimer>

#include <functional>

namespace {

// How long a window shown may take to be drawn, or to go (a speech bubble fades by itself over a
// few seconds of the table's ticks, longer on a busy machine).
constexpr int kDrawn = 60000;
// How long each window is watched once it is seen.
constexpr int kWatched = 1000;

class OneWindow : public RealTable {
protected:
    // A chat line from the player brings a quick phrase from the seat across.
    QString scenario() const override
    {
        return demoScenarioThen(QStringLiteral(R"(expect ChatCommand timeout 600000
chat 2 zhang3 phrase1 1 "张三丰说道： 快点吧，我等到花儿都谢了！"
expect ContinueReply timeout 600000 value * * * 0
expect close timeout 600000
)"));
    }

    // The client's windows on the X server, and where they stand, once there was more than one.
    QString windowsSeen() const
    {
        QString text;
        QDebug out(&text);
        for (const quint32 w : std::as_const(tooMany_))
            out << w << x_->geometry(w) << ";";
        return text;
    }

    // Counts the client's windows on the X server; those seen once there were more than one are
    // kept.
    void count()
    {
        const QList<quint32> windows = x_->clientWindows(table_window_);
        if (windows.size() != 1 && tooMany_.isEmpty())
            tooMany_ = windows.isEmpty() ? QList<quint32>{0} : windows;
    }

    // Waits for the condition, counting the client's windows at each look.
    bool waitCounting(const std::function<bool()>& condition)
    {
        return waitFor(
            [&] {
                count();
                return condition();
            },
            kDrawn);
    }

    // A point of the bare table, where nothing is drawn, outside the area.
    QPoint bareTableBeside(const QRect& area) const
    {
        // In the table's 1024 x 768 design: right of the middle above the own hand, left of it,
        // and right of the seat compass's row, below the bao tile.
        for (const QPoint& design : {QPoint(640, 560), QPoint(200, 560), QPoint(973, 384)}) {
            const QPoint p = table_.topLeft() + QPoint(table_.width() * design.x() / 1024,
                                                       table_.height() * design.y() / 768);
            if (!area.adjusted(-4, -4, 4, 4).contains(p))
                return p;
        }
        ADD_FAILURE() << "no bare table beside " << QDebug::toString(area).toStdString();
        return {};
    }

    quint32 table_window_ = 0;
    QList<quint32> tooMany_;
};

// One of the table's windows, and how the player opens it.
struct OwnWindow {
    const char* what;
    QString name;
    std::function<void()> open;
};

} // namespace

TEST_P(OneWindow, EachOfTheTablesWindowsIsDrawnInsideIt)
{
    // Looked for until it is seen: a busy window manager may be a while mapping it.
    ASSERT_TRUE(waitFor([&] { return (table_window_ = tableWindow()) != 0; }, kDrawn));
    // Each window is looked for in the table window's own pixels, where the client draws it. A
    // compositing window manager on a busy machine may put them on the screen late: Mutter at a
    // load of 40 on 8 cores showed a window closed a minute before, while the table window held
    // the table without it.
    readsTableWindow_ = true;
    const auto button = [this](int index) {
        return [this, index] { click(onScreen(controlCentre(QStringLiteral("AnNiu"), index))); };
    };
    const auto chatButton = [this](const char* name) {
        return [this, name] { click(onScreen(controlCentre(QString::fromLatin1(name), -1))); };
    };
    const OwnWindow windows[] = {
        {"the rules", QStringLiteral("rule"), button(7)},
        {"the score sheet", QStringLiteral("Score"), button(5)},
        {"the hand history", QStringLiteral("Hero"), button(6)},
        {"the chat history", QStringLiteral("Talk"), button(1)},
        {"the quick phrases", QStringLiteral("huifu"), chatButton("imgword2")},
        {"the emoticons", QStringLiteral("frmBiaoqing"), chatButton("imgword1")},
        {"the settings", QStringLiteral("VosSet"), button(3)},
        {"the exit dialog", QStringLiteral("frmExit"), button(8)},
        {"the player card", QStringLiteral("Information"),
         [this] { pointAt(onScreen(controlCentre(QStringLiteral("Tou"), 1))); }},
        // The player's line is sent from the chat box, and the seat across answers.
        {"a speech bubble", QStringLiteral("frmSpeakBox"),
         [this] {
             const QRect chat = windowedControl(QStringLiteral("texts"), QStringLiteral("Chat"));
             click(onScreen(table_.topLeft() + chat.center()));
             xdo({QStringLiteral("type"), QStringLiteral("hello")});
             press({QStringLiteral("Return")});
         }},
    };

    // Each window is seen over the table as it shows with none of them open.
    clickTheTable();
    const QImage bareTable = screenShot();
    for (const OwnWindow& own : windows) {
        clickTheTable();
        own.open();
        EXPECT_TRUE(waitCounting([&] { return seen(own.name, bareTable); }))
            << own.what << " is not seen on the screen (shown: " << shown(own.name) << ")";
        const QRect area = windowRect(own.name);
        QElapsedTimer watched;
        watched.start();
        while (watched.elapsed() < kWatched)
            count();
        keepScreenShot(own.name + QStringLiteral("-watched"));
        EXPECT_TRUE(tooMany_.isEmpty())
            << own.what
            << " open: the client's windows on the X server: " << windowsSeen().toStdString();
        tooMany_.clear();
        // The bare table beside the window closes each of them; the speech bubble fades by
        // itself.
        if (own.name != QStringLiteral("frmSpeakBox"))
            click(onScreen(bareTableBeside(windowRect(own.name))));
        EXPECT_TRUE(waitCounting([&] { return !shown(own.name); })) << own.what << " not closed";
        if (!waitCounting([&] { return !differs(area, bareTable); })) {
            ADD_FAILURE() << own.what << " closed: still on the screen";
            keepScreenShot(own.name + QStringLiteral("-closed"));
        }
        EXPECT_TRUE(tooMany_.isEmpty())
            << own.what << " closed: the client's windows: " << windowsSeen().toStdString();
        tooMany_.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, OneWindow,
                         ::testing::Values(TableScreen{WindowManager::None, {800, 600}},
                                           TableScreen{WindowManager::None, {1366, 768}},
                                           TableScreen{WindowManager::Openbox, {800, 600}},
                                           TableScreen{WindowManager::Xfwm4, {1366, 768}},
                                           TableScreen{WindowManager::IceWM, {1366, 768}},
                                           TableScreen{WindowManager::XfceDesktop, {800, 600}},
                                           TableScreen{WindowManager::Xfwm4, {800, 600}},
                                           TableScreen{WindowManager::Mutter, {1920, 1080}, 1.5},
                                           TableScreen{WindowManager::KWin, {2560, 1440}, 2.0}),
                         tableScreenName);
