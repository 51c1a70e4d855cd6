// The windows shown over the table are owned by the main window: shown, each is transient for it,
// so that a window manager keeps it above the table (also above a table that fills the screen),
// whether or not it takes the keyboard. Opened and closed again and again, they leave nothing
// running.
#include "main_window_fixture.h"
#include "match/bag_window.h"
#include "net/commands.h"
#include "platform/window_bus.h"
#include "rewards/jade_exchange.h"
#include "session/other_exit.h"
#include "session/reconnect_window.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMetaEnum>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <utility>

namespace {

// What the windows hold, each with every object in it: the objects and their Qt timers. Objects
// deleted later are gone first.
struct Census {
    int objects = 0;
    int qtTimers = 0;
};

Census census()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Census census;
    std::function<void(QObject*)> count = [&](QObject* object) {
        ++census.objects;
        census.qtTimers +=
            static_cast<int>(QAbstractEventDispatcher::instance()->registeredTimers(object).size());
        for (QObject* child : object->children())
            count(child);
    };
    for (QWidget* window : QApplication::topLevelWidgets())
        count(window);
    return census;
}

// What woke the program over a stretch of its own wake-ups: every event delivered to each object
// of the user-interface thread, by object and type, also to one outside every window: a timer's, a
// queued call's (also one that posts itself again, which never lets the program sleep), a socket
// notifier's, and whatever they send on. Over eight beats of a 50 ms timer of the test's own (about
// 400 ms), counted from its first beat on so that the timers overdue when the stretch starts have
// fired, and what was posted before it has been delivered.
struct WakeUps {
    static constexpr int kBeats = 8;
    // The program's own timers vary by an event or two from one stretch to the next; a timer as
    // fast as the beat or faster fires at least once a beat, also on a loaded machine where the
    // beats come late, and adds seven or more; a queued call that posts itself again adds dozens.
    static constexpr int kAllowance = 3;

    struct Receiver {
        QString name;
        int events = 0;
    };
    std::map<std::pair<const QObject*, QEvent::Type>, Receiver> byReceiver;

    // The events beyond those of the same objects and types in the stretch before: all those of an
    // object that did not wake then. What woke in both stretches, also a timer left running by
    // whatever ran before in the program, counts for its difference only.
    int moreThan(const WakeUps& before) const
    {
        int more = 0;
        for (const auto& [key, receiver] : byReceiver) {
            const auto then = before.byReceiver.find(key);
            more += std::max(0, receiver.events -
                                    (then == before.byReceiver.end() ? 0 : then->second.events));
        }
        return more;
    }
};

// The events by receiver's name and type, with the number of objects of a name that had more than
// one.
std::ostream& operator<<(std::ostream& os, const WakeUps& wakeUps)
{
    std::map<QString, std::pair<int, int>> byName;
    for (const auto& [key, receiver] : wakeUps.byReceiver) {
        ++byName[receiver.name].first;
        byName[receiver.name].second += receiver.events;
    }
    const char* separator = "";
    for (const auto& [name, woken] : byName) {
        os << separator << name.toStdString() << " " << woken.second;
        if (woken.first > 1)
            os << " (" << woken.first << " objects)";
        separator = ", ";
    }
    return os;
}

WakeUps wakeUps()
{
    // On the application, the filter sees every event for an object of its thread, sent or
    // posted, before the object does.
    struct Counter : QObject {
        QTimer beat;
        int beats = 0;
        WakeUps counted;
        bool eventFilter(QObject* object, QEvent* event) override
        {
            const bool counting = beats >= 1 && beats <= WakeUps::kBeats;
            if (counting && object != &beat) {
                WakeUps::Receiver& receiver = counted.byReceiver[{object, event->type()}];
                receiver.name =
                    QStringLiteral("%1 '%2' %3")
                        .arg(QLatin1String(object->metaObject()->className()), object->objectName(),
                             QLatin1String(
                                 QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type())));
                ++receiver.events;
            }
            return false;
        }
    } counter;
    QObject::connect(&counter.beat, &QTimer::timeout, [&counter] { ++counter.beats; });
    QCoreApplication::instance()->installEventFilter(&counter);
    counter.beat.start(50);
    const bool beaten =
        QTest::qWaitFor([&counter] { return counter.beats > WakeUps::kBeats; }, 10000);
    QCoreApplication::instance()->removeEventFilter(&counter);
    EXPECT_TRUE(beaten) << "the test's own timer beat " << counter.beats << " times";
    return counter.counted;
}

} // namespace

TEST_F(MainWindowTest, EveryWindowOverTheTableIsDrawnInsideTheMainWindow)
{
    startOn({800, 600});
    MainForm& main = client.mainForm();
    main.show();

    showPopUps();
    mw.ToggleExitDialog(false);
    client.settlement.Information().show();
    client.rewards.exchange.ExchangeWindow().show();
    client.match.Goods().show();
    client.otherExit().show();
    client.session.LoadReconnectWindow();
    client.session.reconnectWindow()->show();
    client.chat.ShowSpeakBox(2);
    // Pinned on top: the history stays where it is.
    client.chat.PlaceTalkWindow();

    // The desktop sees one window: the table.
    QStringList windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            windows << window->objectName();
    }
    EXPECT_EQ(windows, QStringList({"MainForm"}));
    QStringList shown;
    for (QWidget* window : ui::Form::programWindows()) {
        if (window == &main || !window->isVisible())
            continue;
        shown << window->objectName();
        EXPECT_EQ(window->parentWidget(), &main) << window->objectName().toStdString();
    }
    shown.sort();
    EXPECT_EQ(shown, QStringList({"FrmGoods", "Hero", "Information", "Score", "Talk", "VosSet",
                                  "exchangeFrm", "frmBiaoqing", "frmExit", "frmOtherExit",
                                  "frmReconnect", "frmSpeakBox", "huifu", "rule"}));
}

// The small table fills the screen in full screen, its normal state: every restore brings it back
// there, also a restore by the window manager, which leaves the full-screen state aside. The large
// table comes back to its normal state.
class TableRestore : public MainWindowTest {
protected:
    void expectEveryRestoreNormal(QSize screen)
    {
        startOn(screen);
        MainForm& main = client.mainForm();
        const bool small = screen.width() < MainForm::kDesignWidth;
        EXPECT_EQ(main.fillsScreen(), small);
        const auto normal = [&main, small] {
            return !main.isMinimized() && main.isFullScreen() == small && !main.isMaximized() &&
                   main.isNormalState();
        };
        EXPECT_TRUE(normal()) << "shown";

        const std::pair<const char*, std::function<void()>> restores[] = {
            {"the lobby", [this] { p.subwndproc(WM_SYSCOMMAND, SC_RESTORE, 0); }},
            {"the window manager", [&main] { main.setWindowState(Qt::WindowNoState); }},
            {"the next hand's prompt",
             [this] {
                 deliver(serverFrame(cmd::ContinuePrompt, 15, {0, 0, 0, 2}));
             }},
            {"the other player's leaving prompt", [this] { client.otherExit().imgCancel_Click(); }},
        };
        for (const auto& [by, restore] : restores) {
            main.minimise();
            EXPECT_TRUE(main.isMinimized()) << by;
            EXPECT_FALSE(main.isNormalState()) << by;
            restore();
            EXPECT_TRUE(normal()) << "restored by " << by;
        }
    }
};

TEST_F(TableRestore, TheSmallTableComesBackToFullScreen)
{
    expectEveryRestoreNormal({800, 600});
}

TEST_F(TableRestore, TheLargeTableComesBackToItsNormalState)
{
    expectEveryRestoreNormal({1280, 1024});
}

// Opened and closed again and again, the windows over the table leave nothing behind: after
// twenty rounds the windows hold as many objects and Qt timers as after one, and the program wakes
// no more often than at the fresh table, also for a timer outside every window; whenever every
// window is closed again the clock runs no more timers than at the fresh table, whatever showed
// in between (a hidden window wakes nothing).
TEST_F(MainWindowTest, WindowsOpenedAndClosedAgainLeaveNothingRunning)
{
    startOn();
    client.mainForm().show();
    client.table.seats.PlayerInfoTable[1].Nick = QStringLiteral("张三");
    const std::size_t freshTimers = clock().pendingTimers();
    const WakeUps freshWakeUps = wakeUps();

    const auto round = [this] {
        // The rules window, the score sheet, the hand history, the sound settings, the chat
        // history and the exit dialog, by their buttons; the emoticons, the quick phrases and
        // the bag, by theirs.
        for (int button : {7, 5, 6, 3, 1, 8}) {
            mw.AnNiu_Click(button);
            clock().advance(500);
            mw.AnNiu_Click(button);
        }
        for (void (Chat::*toggle)() :
             {&Chat::imgword1_Click, &Chat::imgword2_Click, &Chat::Bank_Click}) {
            (client.chat.*toggle)();
            clock().advance(500);
            (client.chat.*toggle)();
        }
        // The player card, and a speech bubble that fades out.
        mw.Tou_MouseMove(1, 0, 0, 10, 10);
        mw.Pic1_Click();
        client.chat.ShowSpeakBox(2);
        client.chat.speakBox(2)->showMe(2, QStringLiteral("你好"), 210, 8, 4, 2000);
        client.chat.speakBox(2)->setVisible(true);
        clock().advance(10000);
        // Hidden and restored by the lobby.
        mw.AnNiu_Click(4);
        p.subwndproc(WM_SYSCOMMAND, SC_RESTORE, 0);
        clock().advance(1000);
    };
    round();
    QStringList shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            shown << window->objectName();
    }
    ASSERT_EQ(shown, QStringList{"MainForm"}) << "every window closed again";
    EXPECT_EQ(clock().pendingTimers(), freshTimers) << "after one round";
    const Census once = census();
    for (int i = 2; i <= 20; ++i)
        round();
    EXPECT_EQ(clock().pendingTimers(), freshTimers) << "after twenty rounds";
    const Census twenty = census();
    EXPECT_EQ(twenty.objects, once.objects);
    EXPECT_EQ(twenty.qtTimers, once.qtTimers);
    // What the client posted to the stand-in lobby over the rounds (a minimised table tells it once
    // its window's state has changed), taken: that queue is the test's, and would wake it once for
    // each message left in it.
    QCoreApplication::processEvents();
    lobby.takeQueued();
    static_cast<void>(lobbyMessages());
    const WakeUps closedWakeUps = wakeUps();
    EXPECT_LE(closedWakeUps.moreThan(freshWakeUps), WakeUps::kAllowance)
        << "every window closed again: " << closedWakeUps << "\nfresh table: " << freshWakeUps;
}

// Left open while the table idles, the windows over it wake nothing: the clock runs as many
// timers as with every window closed, whatever the ticks do meanwhile, no Qt timer is added for
// them, and the program wakes no more often than with every window closed, also for a timer
// outside every window.
TEST_F(MainWindowTest, WindowsLeftOpenWakeNothing)
{
    startOn({800, 600});
    connect();
    MainForm& main = client.mainForm();
    main.show();
    client.table.seats.PlayerInfoTable[1].Nick = QStringLiteral("张三");
    const std::size_t idleTimers = clock().pendingTimers();
    const int idleQtTimers = census().qtTimers;
    const WakeUps idleWakeUps = wakeUps();

    // The sound settings, the rules window, the hand history and the chat history by their
    // buttons, the exit dialog, and the player card of the seat on the left.
    for (int button : {3, 7, 6, 1})
        mw.AnNiu_Click(button);
    mw.ToggleExitDialog(false);
    mw.Tou_MouseMove(1, 0, 0, 10, 10);
    QStringList open;
    for (QWidget* window : ui::Form::programWindows()) {
        if (window != &main && window->isVisible())
            open << window->objectName();
    }
    open.sort();
    ASSERT_EQ(open, QStringList({"Hero", "Information", "Talk", "VosSet", "frmExit", "rule"}));

    for (int i = 0; i < 100; ++i) {
        client.tick.TimerBong_Timer();
        clock().advance(50);
        QCoreApplication::processEvents();
        ASSERT_EQ(clock().pendingTimers(), idleTimers) << "tick " << i;
    }
    EXPECT_EQ(census().qtTimers, idleQtTimers);
    const WakeUps openWakeUps = wakeUps();
    EXPECT_LE(openWakeUps.moreThan(idleWakeUps), WakeUps::kAllowance)
        << "windows open: " << openWakeUps << "\nevery window closed: " << idleWakeUps;
}
