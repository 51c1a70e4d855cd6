// The small table fills the screen and stays so: without a window manager, under Openbox, under
// IceWM and JWM, whose task bars take the screen's bottom, under GNOME's Mutter and Metacity,
// under KDE's KWin, and under Xfce's xfwm4 with its panel at the screen's bottom.
// Once the table is complete, after 隐藏 and the lobby's restore, after 隐藏 and a restore from
// the task bar, after a speech bubble has shown and faded, and after the rules window was opened
// and closed, and after the score sheet and the settings, opened after a click on the table, took
// the keyboard and were closed, the table window is in the window manager's full-screen state,
// covers the whole screen, has the keyboard, and no window of another program (a task bar, a
// tray, a panel) is over it: neither in the X server's stacking nor on the screen, where 退出 shows
// as it did at first. The table's own windows are drawn inside it: each is seen on the screen when
// it opens, and those still open stay so while others open over them. No panel comes over the
// table while it is the window in front, watched all the while: while each of its windows is open,
// and while other programs' windows show.
// Other programs' windows come over it as over any full-screen window: one that another program
// opens while the rules window or the table has the keyboard, the page that the table's member
// button opens in the browser (a stand-in xdg-open that opens a window), and a program the player
// turns to, three times in a row, from the task bar and by Alt+Tab, which takes the keyboard; the
// table comes back whole from each, and a click on it where the rules window shows brings it back
// in front with the rules window still open in it. A line typed into the chat box while another
// program maps a window (one whose last user action came before the typing, one that asks for no
// keyboard, one that names no time, a background program's dialog, one that takes no keyboard at
// all) goes where the same window manager sends it over a plain full-screen window of another
// program, measured before the table starts: to the full-screen window, to the arriving window,
// or nowhere. 退出 on its tool bar opens the exit dialog on the screen, and its leave button takes
// the player off the table.

#include "golden_scene.h"
#include "real_table.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QRegion>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <array>
#include <functional>
#include <optional>

namespace {

const QRect kScreen{0, 0, 800, 600};
const QString kFullScreen = QStringLiteral("_NET_WM_STATE_FULLSCREEN");
const QString kHidden = QStringLiteral("_NET_WM_STATE_HIDDEN");
// The lobby's restore: WM_SYSCOMMAND with SC_RESTORE.
constexpr int kSysCommand = 0x0112;
constexpr quint32 kRestore = 0xF120;
// The tool bar's chat history, settings, hide, record, history, rules and exit buttons.
constexpr int kChatHistoryButton = 1;
constexpr int kHideButton = 4;
constexpr int kSettingsButton = 3;
constexpr int kRecordButton = 5;
constexpr int kHistoryButton = 6;
constexpr int kRulesButton = 7;
constexpr int kExitButton = 8;
// The seat across, whose player is a member (the demo's seat 2), and the page's window.
constexpr int kMemberSeat = 2;
const QString kPage = QStringLiteral("the member page");
// The table's windows, by name.
const QString kMainForm = QStringLiteral("MainForm");
const QString kRules = QStringLiteral("rule");
const QString kBubble = QStringLiteral("frmSpeakBox");

// A window that another program maps while the player types, as a test's own client opens it; the
// time of the player's last action before the typing is given.
struct Arrival {
    const char* what;
    std::function<quint32(XServer&, quint32 typingStarted)> open;
};

const Arrival kArrivals[] = {
    {"a message from before",
     [](XServer& x, quint32 typingStarted) {
         return x.openOtherWindow(QStringLiteral("a message from before"), typingStarted);
     }},
    {"a program in the background",
     [](XServer& x, quint32) {
         return x.openOtherWindow(QStringLiteral("a program in the background"), 0U);
     }},
    {"a window without a time",
     [](XServer& x, quint32) {
         return x.openOtherWindow(QStringLiteral("a window without a time"));
     }},
    {"a background program's dialog",
     [](XServer& x, quint32) {
         return x.openBackgroundDialog(QStringLiteral("a background program's dialog"));
     }},
    {"a window that takes no keyboard",
     [](XServer& x, quint32) {
         return x.openOtherWindow(QStringLiteral("a window that takes no keyboard"), std::nullopt,
                                  false);
     }},
};
constexpr std::size_t kArrivalCount = std::size(kArrivals);

const QString kFirstHalf = QStringLiteral("abcdefghij");
const QString kSecondHalf = QStringLiteral("klmnopqrst");

// Where the second half of a line went: letters that reached the full-screen window's line, and
// key presses that reached the arriving window.
struct Typed {
    int toWindow = 0;
    int toArrival = 0;
    // What the full-screen window's line held when it did not end in a part of the second half.
    QString otherLine;

    QString where() const
    {
        const int all = static_cast<int>(kSecondHalf.size());
        if (!otherLine.isNull())
            return QStringLiteral("a line of \"%1\"").arg(otherLine);
        if (toWindow == all && toArrival == 0)
            return QStringLiteral("the full-screen window");
        if (toArrival == all && toWindow == 0)
            return QStringLiteral("the arriving window");
        if (toWindow == 0 && toArrival == 0)
            return QStringLiteral("nowhere");
        return QStringLiteral(
                   "%1 letters to the full-screen window, %2 keys to the arriving window")
            .arg(toWindow)
            .arg(toArrival);
    }
};

// A panel that stays over the table in front this long is one.
constexpr int kPanelStays = 1000;
// How long the table is watched with each of its windows open, once the window shows.
constexpr int kWatched = 2000;

class SmallTable : public RealTable {
protected:
    QString scenario() const override
    {
        // A chat line from the player brings a quick phrase from the seat across.
        return demoScenarioThen(QStringLiteral(R"(expect ChatCommand timeout 600000
chat 2 zhang3 phrase1 1 "张三丰说道： 快点吧，我等到花儿都谢了！"
expect ContinueReply timeout 600000 value * * * 0
expect close timeout 30000
)"));
    }

    // The desktop's opener, first in the client's PATH, opens a window of another program for the
    // page; the web links open on a server named in the program folder's configuration.
    void prepareClient() override
    {
        const QString xmessage = QStandardPaths::findExecutable(QStringLiteral("xmessage"));
        ASSERT_FALSE(xmessage.isEmpty()) << "xmessage (x11-utils) is not installed";
        QFile opener(opener_.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
        opener.write("#!/bin/sh\nexec '" + xmessage.toUtf8() + "' -title '" + kPage.toUtf8() +
                     "' -geometry 300x120+250+240 \"$1\"\n");
        opener.close();
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        loop_->environment.insert(QStringLiteral("PATH"),
                                  opener_.path() + QLatin1Char(':') + qEnvironmentVariable("PATH"));
        QFile config(QDir(loop_->programDir()).filePath(QStringLiteral("config.ini")));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write("[web]\nbase=http://127.0.0.1:9\n");
        config.close();
        if (GetParam().managed())
            measurePlainWindow();
    }

    // What the window manager does over a plain full-screen window of another program: for each
    // arrival, where the second half of the line typed into the window goes.
    void measurePlainWindow()
    {
        const QString caption = QStringLiteral("a plain full-screen window");
        QHash<QString, QString> environment;
        x_->hostClient(environment);
        QProcessEnvironment processEnvironment = QProcessEnvironment::systemEnvironment();
        for (auto it = environment.cbegin(); it != environment.cend(); ++it)
            processEnvironment.insert(it.key(), it.value());
        QProcess plain;
        plain.setProcessEnvironment(processEnvironment);
        plain.start(QStringLiteral(MJ_PLAIN_WINDOW), {caption});
        ASSERT_TRUE(plain.waitForStarted());
        QString shown;
        QByteArray pending;
        const auto text = [&] {
            plain.waitForReadyRead(10);
            pending += plain.readAllStandardOutput();
            for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
                shown = QString::fromUtf8(pending.left(end));
                pending.remove(0, end + 1);
            }
            return shown;
        };
        ASSERT_TRUE(waitFor([&] {
            return windowsNamed(caption, true).size() == 1 && otherHasKeyboard(caption);
        })) << "the plain window is not up";
        const quint32 window = windowsNamed(caption, true).value(0).toUInt();
        for (std::size_t i = 0; i < kArrivalCount; ++i) {
            plainTyped_[i] = typeWhileArriving(kArrivals[i], x_->geometry(window).center(), window,
                                               text, [&] { return otherHasKeyboard(caption); });
        }
        plain.terminate();
        plain.waitForFinished();
    }

    // Types the first half of a line into a full-screen window that has the keyboard, after a
    // click at `into`, then another program maps the arrival and the second half is typed: where
    // the second half went. `text` reads the window's line, `focused` tells whether it has the
    // keyboard. Panels are watched for all along, also for two seconds after, while the arrival
    // still shows.
    Typed typeWhileArriving(const Arrival& arrival, const QPoint& into, quint32 window,
                            const std::function<QString()>& text,
                            const std::function<bool()>& focused)
    {
        click(into);
        EXPECT_TRUE(waitWatching(focused)) << arrival.what << ": no keyboard before the typing";
        xdo({QStringLiteral("key"), QStringLiteral("--repeat"), QStringLiteral("25"),
             QStringLiteral("BackSpace")});
        EXPECT_TRUE(waitWatching([&] { return text().isEmpty(); }))
            << arrival.what << ": the line not cleared: " << text().toStdString();
        std::optional<quint32> clicked;
        EXPECT_TRUE(waitWatching([&] { return (clicked = x_->userTime(window)).has_value(); }))
            << arrival.what << ": the window names no time of the player's last action";
        xdo({QStringLiteral("type"), kFirstHalf});
        EXPECT_TRUE(waitWatching([&] { return text() == kFirstHalf; }))
            << arrival.what << ": the first half not typed: " << text().toStdString();
        const QString name = QString::fromUtf8(arrival.what);
        Typed typed;
        const quint32 other = arrival.open(*x_, clicked.value_or(0));
        EXPECT_NE(other, 0U) << arrival.what;
        EXPECT_TRUE(waitWatching([&] { return mapped(other, name); }))
            << arrival.what << ": not mapped";
        allowOver(name);
        allowOver(name + QStringLiteral(" (main)"));
        // Only the key presses of the second half are counted.
        x_->keyPressesToOwnWindows();
        xdo({QStringLiteral("type"), kSecondHalf});
        const auto reached = [&] {
            typed.toArrival += x_->keyPressesToOwnWindows();
            const QString line = text();
            typed.otherLine = QString();
            typed.toWindow = 0;
            if (line.startsWith(kFirstHalf) && kSecondHalf.startsWith(line.mid(kFirstHalf.size())))
                typed.toWindow = static_cast<int>(line.size() - kFirstHalf.size());
            else
                typed.otherLine = line;
            return typed.toWindow + typed.toArrival >= kSecondHalf.size();
        };
        waitWatching(reached);
        watchFor(kWatched);
        reached();
        x_->killClient(other);
        EXPECT_TRUE(waitWatching([&] { return windowsNamed(name, true).isEmpty(); }))
            << arrival.what << ": still shown";
        return typed;
    }

    // Waits (generously) for the condition, watching for panels over the table at each look.
    bool waitWatching(const std::function<bool()>& condition, int ms = 15000)
    {
        return waitFor(
            [&] {
                lookForPanels();
                return condition();
            },
            ms);
    }

    // Watches for panels over the table for that long.
    void watchFor(int ms)
    {
        QElapsedTimer watched;
        watched.start();
        while (watched.elapsed() < ms)
            waitWatching([] { return false; }, 50);
    }

    // The windows of other programs that may lie over the table (another program's, the member
    // page, an arrival, a background program's main window): those of that caption now.
    void allowOver(const QString& caption)
    {
        for (const QString& w : windowsNamed(caption, false))
            allowedOver_ << x_->topLevel(w.toUInt());
    }

    // The windows of other programs over the table but those allowed there: the panels.
    QList<quint32> panelsOverTable() const
    {
        QList<quint32> over = othersOverTable();
        over.removeIf([this](quint32 w) { return allowedOver_.contains(w); });
        return over;
    }

    // Whether the table is the window in front: the active window under a window manager; without
    // one, always.
    bool tableInFront() const
    {
        return !GetParam().managed() || x_->activeWindow() == tableWindow();
    }

    // One look for panels over the table while it is the window in front: one that stays so for a
    // second (a window manager restacks a moment after it names the active window) is noted.
    void lookForPanels()
    {
        const bool inFront = tableInFront();
        const QList<quint32> panels = inFront ? panelsOverTable() : QList<quint32>{};
        if (panels.isEmpty() || !tableInFront()) {
            panelSince_.invalidate();
            return;
        }
        if (!panelSince_.isValid())
            panelSince_.start();
        else if (panelSince_.elapsed() >= kPanelStays && panelsSeen_.isEmpty())
            panelsSeen_ = QDebug::toString(panels);
    }

    // No panel stayed over the table in front since the last time asked.
    void expectNoPanel(const char* when)
    {
        EXPECT_TRUE(panelsSeen_.isEmpty())
            << when << ": panels over the table in front: " << panelsSeen_.toStdString();
        panelsSeen_.clear();
    }

    // A window of that name can be seen, and the window manager has taken it in.
    bool mapped(quint32 window, const QString& name) const
    {
        return !windowsNamed(name, true).isEmpty() &&
               (!GetParam().managed() || x_->managed(window));
    }

    // The windows of other programs over the table.
    QList<quint32> othersOverTable() const
    {
        const quint32 table = tableWindow();
        return table ? x_->othersAbove(table, kScreen) : QList<quint32>{};
    }

    // What the screen shows of 退出, the pointer elsewhere.
    QImage exitButton() const
    {
        const QPoint centre = controlCentre(QStringLiteral("AnNiu"), kExitButton);
        return x_->grab(QRect(centre - QPoint(15, 8), QSize(30, 16)));
    }

    // Each table window that can be seen, with where it stands and its states.
    QString tableWindows() const
    {
        QString text;
        QDebug out(&text);
        for (const QString& w : windowsNamed(loop_->ownCaption, true))
            out << w << x_->geometry(w.toUInt()) << x_->netWmState(w.toUInt()) << ";";
        return text.isEmpty() ? QStringLiteral("none seen") : text;
    }

    // The table window is seen, covers the screen and is in the full-screen state.
    bool whole() const
    {
        const QStringList windows = windowsNamed(loop_->ownCaption, true);
        return windows.size() == 1 && x_->geometry(windows[0].toUInt()) == kScreen &&
               x_->netWmState(windows[0].toUInt()).contains(kFullScreen);
    }

    // The table window whole on the screen, with the keyboard (a restored table takes it), and
    // nothing of another program over it, as 退出 shows; no panel came over it in front since
    // the last look.
    void expectWhole(const char* when)
    {
        EXPECT_TRUE(waitWatching([&] { return whole(); }))
            << when << ": " << tableWindows().toStdString();
        EXPECT_TRUE(waitWatching([&] { return hasKeyboard(kMainForm); })) << when;
        pointAt(table_.center());
        EXPECT_TRUE(waitWatching([&] { return othersOverTable().isEmpty(); }))
            << when << ": windows of other programs over the table: "
            << QDebug::toString(othersOverTable()).toStdString();
        if (exitButton_.isNull()) {
            exitButton_ = exitButton();
            ASSERT_FALSE(exitButton_.isNull());
        }
        EXPECT_TRUE(waitWatching([&] { return exitButton() == exitButton_; }))
            << when << ": 退出 is not on the screen as it was";
        expectNoPanel(when);
    }

    // 隐藏: under a window manager the table goes from the screen.
    void hide(const char* when)
    {
        // The boss key that 隐藏 presses minimises the lobby too.
        const QString lobbyMinimised = QStringLiteral("MSG 274 61472 0 minimise");
        const auto times = static_cast<int>(loop_->lobbyLines().count(lobbyMinimised));
        // The pointer comes from elsewhere: a click where the last one was, soon after it, is a
        // double click, which raises no click.
        pointAt(table_.center());
        click(controlCentre(QStringLiteral("AnNiu"), kHideButton));
        ASSERT_TRUE(loop_->waitForLobbyLine(lobbyMinimised, 30000, times + 1));
        if (GetParam().managed()) {
            // Mutter keeps a minimised window mapped, hidden, and draws the desktop instead.
            ASSERT_TRUE(waitWatching([&] {
                const QStringList seen = windowsNamed(loop_->ownCaption, true);
                return seen.isEmpty() ||
                       (GetParam().windowManager == WindowManager::Mutter && seen.size() == 1 &&
                        x_->netWmState(seen[0].toUInt()).contains(kHidden));
            })) << when
                << ": the table stayed on the screen: " << tableWindows().toStdString();
        }
    }

    // A window of another program is over the table, within its area, in the X server's stacking.
    bool over(quint32 window) const
    {
        return window != 0 && othersOverTable().contains(x_->topLevel(window));
    }

    // A window that this test's own client opened (white) is over the table and seen on the
    // screen: white where it stands.
    bool seenOver(quint32 window) const
    {
        if (!over(window))
            return false;
        const QImage shown = x_->grab(x_->geometry(window));
        int white = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                white += (shown.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF ? 1 : 0;
        return !shown.isNull() && white == shown.width() * shown.height();
    }

    // Another program opens a window: it comes over the table (and so over the table's own windows
    // drawn in it), and is seen on the screen. It is closed again.
    void expectOpenedOver(const char* when)
    {
        const quint32 other = x_->openOtherWindow(QStringLiteral("another program"));
        ASSERT_NE(other, 0U);
        allowOver(QStringLiteral("another program"));
        EXPECT_TRUE(waitWatching([&] {
            allowOver(QStringLiteral("another program"));
            return seenOver(other);
        })) << when
            << ": a window another program opened is not seen over the table";
        x_->killClient(other);
        EXPECT_TRUE(waitWatching([&] { return !over(other); }));
    }

    QTemporaryDir opener_;
    // 退出 as the table shows it when nothing covers it.
    QImage exitButton_;
    // Where the second half of the line went over a plain full-screen window, for each arrival.
    std::array<Typed, kArrivalCount> plainTyped_{};
    // The windows of other programs allowed over the table (by their top-level windows).
    QSet<quint32> allowedOver_;
    // Since when a panel has been over the table in front, at every look.
    QElapsedTimer panelSince_;
    // The panels that stayed over the table in front, since the last time asked.
    QString panelsSeen_;
};

} // namespace

TEST_P(SmallTable, FillsTheScreenWhenCompleteAndAfterEachRestore)
{
    expectWhole("the table complete");

    hide("first");
    loop_->lobbySend(kSysCommand, kRestore);
    expectWhole("restored by the lobby");

    if (GetParam().managed()) {
        // As a click on the task bar does: the window manager is asked to activate the window.
        const QString table = windowsNamed(loop_->ownCaption, true).value(0);
        hide("after the lobby's restore");
        xdo({QStringLiteral("windowactivate"), table});
        expectWhole("restored from the task bar");
    }

    // A speech bubble, shown and faded: the player's line is sent from the chat box, and the seat
    // across answers with a quick phrase.
    const QRect chat = windowedControl(QStringLiteral("texts"), QStringLiteral("Chat"));
    ASSERT_FALSE(chat.isEmpty());
    click(table_.topLeft() + chat.center());
    xdo({QStringLiteral("type"), QStringLiteral("hello")});
    const QImage beforeBubble = screenShot();
    press({QStringLiteral("Return")});
    ASSERT_TRUE(waitWatching([&] { return shown(kBubble); })) << "no speech bubble";
    EXPECT_TRUE(waitWatching([&] { return seen(kBubble, beforeBubble); }))
        << "the speech bubble is not seen on the screen";
    ASSERT_TRUE(waitWatching([&] { return !shown(kBubble); }, 60000)) << "the bubble did not fade";
    expectNoPanel("a speech bubble shown");
    clickTheTable();
    expectWhole("a speech bubble faded");

    // The rules window, which takes the keyboard, is seen over the table. Meanwhile another program
    // opens a window, which comes over the table.
    const QImage beforeRules = screenShot();
    click(controlCentre(QStringLiteral("AnNiu"), kRulesButton));
    ASSERT_TRUE(waitWatching([&] { return shown(kRules); })) << "no rules window";
    EXPECT_TRUE(waitWatching([&] { return seen(kRules, beforeRules); }))
        << "the rules window is not seen on the screen";
    EXPECT_TRUE(waitWatching([&] { return hasKeyboard(kRules); })) << "the rules window's keyboard";
    watchFor(kWatched);
    expectNoPanel("the rules window open");
    expectOpenedOver("the rules window open");
    if (GetParam().managed()) {
        // The player clicks the table window where the rules window shows beside another
        // program's window: the table comes back in front, with the rules window open in it and
        // the keyboard.
        const quint32 other = x_->openOtherWindow(QStringLiteral("another program"));
        ASSERT_NE(other, 0U);
        EXPECT_TRUE(waitWatching([&] {
            allowOver(QStringLiteral("another program"));
            return seenOver(other);
        }));
        const QRect rules = windowRect(kRules);
        const QRect otherArea = x_->geometry(other);
        QPoint uncovered;
        for (const QPoint& corner :
             {rules.topLeft(), rules.topRight(), rules.bottomLeft(), rules.bottomRight()}) {
            const QPoint inside = corner + QPoint(corner.x() == rules.left() ? 8 : -8,
                                                  corner.y() == rules.top() ? 8 : -8);
            if (!otherArea.contains(inside) && uncovered.isNull())
                uncovered = inside;
        }
        ASSERT_FALSE(uncovered.isNull()) << "the rules window is all under the other window";
        click(uncovered);
        // The other program's window stays over the table or goes under it, and the table takes
        // the keyboard or not (Metacity leaves it with the other program), as the window manager
        // has it over any full-screen window; the rules window stays open in the table, and no
        // panel comes over the table.
        EXPECT_TRUE(waitWatching([&] { return seen(kRules, beforeRules) || over(other); }))
            << "the rules window is not seen on the screen after the click";
        watchFor(kWatched);
        expectNoPanel("back to the rules window");
        x_->killClient(other);
        EXPECT_TRUE(waitWatching([&] { return !over(other); }));
    }
    click(table_.topLeft() + QPoint(table_.width() * 200 / 1024, table_.height() * 560 / 768));
    ASSERT_TRUE(waitWatching([&] { return !shown(kRules); }));
    expectWhole("the rules window closed");

    // The player clicks the table, then opens the score sheet, the chat history, the hand history
    // (which takes the score sheet's place) and the settings from the tool bar, each taking the
    // keyboard and seen on the screen over the bare table, those still open staying so where the
    // later ones leave them; with any of them in front, no panel comes over the table. They are
    // closed again, the settings by their OK button.
    struct OwnWindow {
        int button;
        QString name;
    };
    const OwnWindow ownWindows[] = {
        {kRecordButton, QStringLiteral("Score")},
        {kChatHistoryButton, QStringLiteral("Talk")},
        {kHistoryButton, QStringLiteral("Hero")},
        {kSettingsButton, QStringLiteral("VosSet")},
    };
    clickTheTable();
    const QImage bareTable = screenShot();
    // The windows open, from the first opened to the last.
    QStringList open;
    for (const OwnWindow& own : ownWindows) {
        const std::string name = own.name.toStdString();
        click(controlCentre(QStringLiteral("AnNiu"), own.button));
        ASSERT_TRUE(waitWatching([&] { return shown(own.name); })) << name << " not shown";
        EXPECT_TRUE(waitWatching([&] { return seen(own.name, bareTable); }))
            << name << " is not seen on the screen";
        EXPECT_TRUE(waitWatching([&] { return hasKeyboard(own.name); }))
            << name << " has no keyboard";
        open.removeAll(own.name);
        open << own.name;
        open.removeIf([this](const QString& w) { return !shown(w); });
        watchFor(kWatched);
        for (qsizetype i = 0; i < open.size(); ++i) {
            QList<QRect> later;
            QRegion uncovered(windowRect(open[i]));
            for (qsizetype j = i + 1; j < open.size(); ++j) {
                later << windowRect(open[j]);
                uncovered -= later.back();
            }
            if (uncovered.isEmpty())
                continue;
            EXPECT_TRUE(seen(open[i], bareTable, later))
                << name << " in front: " << open[i].toStdString() << " not seen on the screen";
        }
        expectNoPanel((name + " in front").c_str());
    }
    const QRect sound = windowRect(QStringLiteral("VosSet"));
    click(sound.topLeft() + QPoint(50, 275));
    ASSERT_TRUE(waitWatching([&] { return !shown(QStringLiteral("VosSet")); }))
        << "the settings' OK did not close them";
    for (const int button : {kHistoryButton, kChatHistoryButton})
        click(controlCentre(QStringLiteral("AnNiu"), button));
    ASSERT_TRUE(waitWatching([&] { return !shown(QStringLiteral("Hero")); }))
        << "the hand history not closed";
    ASSERT_TRUE(waitWatching([&] { return !shown(QStringLiteral("Talk")); }))
        << "the chat history not closed";
    ASSERT_FALSE(shown(QStringLiteral("Score"))) << "the score sheet still shown";
    expectWhole("the score sheet, the histories and the settings closed");

    // Another program opens a window while the table has the keyboard.
    expectOpenedOver("the table with the keyboard");
    clickTheTable();
    expectWhole("back from a window another program opened");

    // The player types a line into the chat box while another program maps a window: the second
    // half of the line goes where it went over the plain full-screen window, and no panel comes
    // over the table while the table is the window in front.
    // Without a window manager nothing judges them: the keyboard follows the pointer.
    for (std::size_t i = 0; i < kArrivalCount && GetParam().managed(); ++i) {
        const Arrival& arrival = kArrivals[i];
        const Typed typed = typeWhileArriving(
            arrival, table_.topLeft() + chat.center(), tableWindow(),
            [&] { return boxText(QStringLiteral("Chat")); },
            [&] { return hasKeyboard(kMainForm); });
        EXPECT_EQ(typed.where(), plainTyped_[i].where())
            << arrival.what << ": over the table the second half of the line went to "
            << typed.where().toStdString() << ", over the plain window to "
            << plainTyped_[i].where().toStdString() << "; the chat box holds \""
            << boxText(QStringLiteral("Chat")).toStdString() << "\"";
        expectNoPanel(arrival.what);
        // The line is taken back, letter by letter.
        click(table_.topLeft() + chat.center());
        xdo({QStringLiteral("key"), QStringLiteral("--repeat"), QStringLiteral("25"),
             QStringLiteral("BackSpace")});
        EXPECT_TRUE(waitWatching([&] { return boxText(QStringLiteral("Chat")).isEmpty(); }));
        expectWhole(arrival.what);
    }

    // The member button of a member's badge opens the member page in the browser.
    {
        click(controlCentre(QStringLiteral("img_vip"), kMemberSeat));
        ASSERT_TRUE(waitWatching([&] {
            return loop_->control(QStringLiteral("img_buyvip"))[QStringLiteral("visible")].toBool();
        }));
        click(controlCentre(QStringLiteral("img_buyvip"), -1));
        quint32 page = 0;
        EXPECT_TRUE(waitWatching([&] {
            allowOver(kPage);
            page = windowsNamed(kPage, true).value(0).toUInt();
            return over(page);
        })) << "the member page is not seen over the table";
        if (page != 0)
            x_->killClient(page);
        EXPECT_TRUE(waitWatching([&] { return windowsNamed(kPage, true).isEmpty(); }));
        click(controlCentre(QStringLiteral("img_vipclose"), -1));
        clickTheTable();
        expectWhole("back from the member page");
    }

    if (GetParam().managed()) {
        // The player turns to another program, three times: it comes above the table with the
        // keyboard, and the table comes back whole from it.
        const quint32 other = x_->openOtherWindow(QStringLiteral("another program"));
        ASSERT_NE(other, 0U);
        EXPECT_TRUE(waitWatching([&] {
            allowOver(QStringLiteral("another program"));
            return seenOver(other);
        }));
        clickTheTable();
        expectWhole("the other program opened");
        for (int turn = 1; turn <= 3; ++turn) {
            xdo({QStringLiteral("windowactivate"), QString::number(other)});
            EXPECT_TRUE(waitWatching([&] { return seenOver(other); }))
                << "turn " << turn << ": another program's window is not seen over the table";
            EXPECT_TRUE(waitWatching([&] {
                return xdo({QStringLiteral("getwindowfocus"), QStringLiteral("-f")}).toUInt() ==
                       other;
            })) << "turn "
                << turn << ": another program has no keyboard";
            xdo({QStringLiteral("windowactivate"), QString::number(tableWindow())});
            expectWhole("back from another program");
        }
        // And by Alt+Tab.
        for (int turn = 1; turn <= 3; ++turn) {
            press({QStringLiteral("alt+Tab")});
            EXPECT_TRUE(waitWatching([&] { return seenOver(other); }))
                << "Alt+Tab " << turn << ": another program's window is not seen over the table";
            EXPECT_TRUE(waitWatching([&] { return x_->activeWindow() == other; }))
                << "Alt+Tab " << turn << ": another program is not the active window";
            press({QStringLiteral("alt+Tab")});
            expectWhole("back by Alt+Tab");
        }
        x_->killClient(other);
    }

    click(controlCentre(QStringLiteral("AnNiu"), kExitButton));
    expectExitDialogSeen("退出");
    clickLeave();
    EXPECT_EQ(loop_->waitForServerEnd(), 0) << loop_->serverLog().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, SmallTable,
                         ::testing::Values(TableScreen{WindowManager::None, {800, 600}},
                                           TableScreen{WindowManager::Openbox, {800, 600}},
                                           TableScreen{WindowManager::IceWM, {800, 600}},
                                           TableScreen{WindowManager::JWM, {800, 600}},
                                           TableScreen{WindowManager::Mutter, {800, 600}},
                                           TableScreen{WindowManager::Metacity, {800, 600}},
                                           TableScreen{WindowManager::KWin, {800, 600}},
                                           TableScreen{WindowManager::Xfwm4, {800, 600}},
                                           TableScreen{WindowManager::XfceDesktop, {800, 600}}),
                         tableScreenName);
