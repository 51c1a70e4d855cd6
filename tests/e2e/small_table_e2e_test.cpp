// The small table fills the screen and stays so: without a window manager, under Openbox, under
// IceWM and JWM, whose task bars take the screen's bottom, under GNOME's Mutter and Metacity,
// under KDE's KWin, and under Xfce's xfwm4 with its panel at the screen's bottom.
// Once the table is complete, after 隐藏 and the lobby's restore, after 隐藏 and a restore from
// the task bar, after a speech bubble has shown and faded, and after the rules window was opened
// and closed, and after the score sheet and the settings, opened after a click on the table, took
// the keyboard and were closed, the table window is in the window manager's full-screen state,
// covers the whole screen, and no window of another program (a task bar, a tray, a panel) is over
// it: neither in the X server's stacking nor on the screen, where 退出 shows as it did at first.
// Other programs' windows come over it as over any full-screen window: one that another program
// opens while the rules window or the table has the keyboard, the page that the table's member
// button opens in the browser (a stand-in xdg-open that opens a window), and a program the player
// turns to, three times in a row, from the task bar and by Alt+Tab, which takes the keyboard; the
// table comes back whole from each. A line typed into the chat box while another program maps a
// window (one whose last user action came before the typing, one that asks for no keyboard, one
// that names no time, a background program's dialog, one that takes no keyboard at all) goes where
// the same window manager sends it over a plain full-screen window of another program, measured
// before the table starts; no panel comes over the table meanwhile. 退出 on its tool bar opens the
// exit dialog on the screen, and its leave button takes the player off the table.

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
    // arrival, whether the window keeps the keyboard and the whole line typed into it.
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
            return windowsNamed(caption, true).size() == 1 && hasKeyboard(caption);
        })) << "the plain window is not up";
        const quint32 window = windowsNamed(caption, true).value(0).toUInt();
        for (std::size_t i = 0; i < kArrivalCount; ++i) {
            plainKeeps_[i] = keepsTheLine(kArrivals[i], x_->geometry(window).center(), window, text,
                                          [&] { return hasKeyboard(caption); }, {});
        }
        plain.terminate();
        plain.waitForFinished();
    }

    // Types the first half of a line into a full-screen window that has the keyboard, after a
    // click at `into`, then another program maps the arrival and the second half is typed: whether
    // the window kept the keyboard and the whole line. `text` reads the window's line, `focused`
    // tells whether it has the keyboard; `meanwhile`, where given, looks at the screen all along,
    // also for two seconds after, while the arrival still shows.
    bool keepsTheLine(const Arrival& arrival, const QPoint& into, quint32 window,
                      const std::function<QString()>& text, const std::function<bool()>& focused,
                      const std::function<void()>& meanwhile)
    {
        const auto watching = [&](const std::function<bool()>& condition) {
            return [&] {
                if (meanwhile)
                    meanwhile();
                return condition();
            };
        };
        click(into);
        EXPECT_TRUE(waitFor(focused)) << arrival.what << ": no keyboard before the typing";
        xdo({QStringLiteral("key"), QStringLiteral("--repeat"), QStringLiteral("25"),
             QStringLiteral("BackSpace")});
        EXPECT_TRUE(waitFor([&] { return text().isEmpty(); }))
            << arrival.what << ": the line not cleared: " << text().toStdString();
        std::optional<quint32> clicked;
        EXPECT_TRUE(waitFor([&] { return (clicked = x_->userTime(window)).has_value(); }))
            << arrival.what << ": the window names no time of the player's last action";
        xdo({QStringLiteral("type"), kFirstHalf});
        EXPECT_TRUE(waitFor([&] { return text() == kFirstHalf; }))
            << arrival.what << ": the first half not typed: " << text().toStdString();
        const QString name = QString::fromUtf8(arrival.what);
        const quint32 other = arrival.open(*x_, clicked.value_or(0));
        EXPECT_NE(other, 0U) << arrival.what;
        EXPECT_TRUE(waitFor(watching([&] { return mapped(other, name); }), 15000))
            << arrival.what << ": not mapped";
        xdo({QStringLiteral("type"), kSecondHalf});
        const QString whole = kFirstHalf + kSecondHalf;
        waitFor(watching([&] { return text() == whole || !focused(); }), 15000);
        const bool kept = focused() && text() == whole;
        QElapsedTimer shows;
        shows.start();
        while (meanwhile && shows.elapsed() < 2000)
            meanwhile();
        x_->killClient(other);
        EXPECT_TRUE(waitFor([&] { return windowsNamed(name, true).isEmpty(); }, 15000))
            << arrival.what << ": still shown";
        return kept;
    }

    // The windows of other programs over the table but those of an arrival: the panels.
    QList<quint32> panelsOverTable(const char* arrival) const
    {
        QList<quint32> over = othersOverTable();
        const QString name = QString::fromUtf8(arrival);
        for (const QString& caption : {name, name + QStringLiteral(" (main)")}) {
            for (const QString& w : windowsNamed(caption, false))
                over.removeAll(x_->topLevel(w.toUInt()));
        }
        return over;
    }

    // What the chat box holds, as the last scene dump has it.
    QString chatText() const
    {
        const QJsonObject main = sceneWindow(loop_->sceneDump(), QStringLiteral("MainForm"));
        for (const QJsonValue& box : main[QStringLiteral("texts")].toArray()) {
            if (box[QStringLiteral("name")].toString() == QStringLiteral("Chat"))
                return box[QStringLiteral("text")].toString();
        }
        return {};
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
    // nothing of another program over it, as 退出 shows.
    void expectWhole(const char* when)
    {
        EXPECT_TRUE(waitFor([&] { return whole(); }, 15000))
            << when << ": " << tableWindows().toStdString();
        EXPECT_TRUE(waitForKeyboard(loop_->ownCaption)) << when;
        pointAt(table_.center());
        EXPECT_TRUE(waitFor([&] { return othersOverTable().isEmpty(); }, 15000))
            << when << ": windows of other programs over the table: "
            << QDebug::toString(othersOverTable()).toStdString();
        if (exitButton_.isNull()) {
            exitButton_ = exitButton();
            ASSERT_FALSE(exitButton_.isNull());
        }
        EXPECT_TRUE(waitFor([&] { return exitButton() == exitButton_; }, 15000))
            << when << ": 退出 is not on the screen as it was";
    }

    // 隐藏: under a window manager the table goes from the screen.
    void hide(const char* when) const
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
            ASSERT_TRUE(waitFor([&] {
                const QStringList seen = windowsNamed(loop_->ownCaption, true);
                return seen.isEmpty() ||
                       (GetParam().windowManager == WindowManager::Mutter && seen.size() == 1 &&
                        x_->netWmState(seen[0].toUInt()).contains(kHidden));
            })) << when
                << ": the table stayed on the screen: " << tableWindows().toStdString();
        }
    }

    // A window of another program is seen over the table, within its area.
    bool seenOver(quint32 window) const
    {
        return window != 0 && othersOverTable().contains(x_->topLevel(window));
    }

    // Another program opens a window: it comes over the table and over the table's own windows.
    // It is closed again.
    void expectOpenedOver(const char* when)
    {
        const quint32 other = x_->openOtherWindow(QStringLiteral("another program"));
        ASSERT_NE(other, 0U);
        EXPECT_TRUE(waitFor([&] { return seenOver(other); }, 15000))
            << when << ": a window another program opened stayed under the table";
        // Nor does a window of the table's (the rules) cover it.
        EXPECT_TRUE(
            waitFor([&] { return x_->othersAbove(other, x_->geometry(other)).isEmpty(); }, 15000))
            << when << ": a window another program opened is covered by "
            << QDebug::toString(x_->othersAbove(other, x_->geometry(other))).toStdString()
            << "; the table's " << x_->topLevel(tableWindow()) << ", the rules' "
            << x_->topLevel(windowsNamed(QStringLiteral("规则"), false).value(0).toUInt());
        x_->killClient(other);
        EXPECT_TRUE(waitFor([&] { return !seenOver(other); }, 15000));
    }

    QTemporaryDir opener_;
    // 退出 as the table shows it when nothing covers it.
    QImage exitButton_;
    // Whether a plain full-screen window kept the keyboard and the line, for each arrival.
    std::array<bool, kArrivalCount> plainKeeps_{};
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
    press({QStringLiteral("Return")});
    ASSERT_TRUE(waitShown(QStringLiteral("frmSpeakBox"), true)) << "no speech bubble";
    ASSERT_TRUE(waitShown(QStringLiteral("frmSpeakBox"), false)) << "the bubble did not fade";
    clickTheTable();
    expectWhole("a speech bubble faded");

    // The rules window, which takes the keyboard, opened and closed by a click on the bare table
    // left of it (at 200, 560 of the table's 1024 x 768 design). Meanwhile another program opens
    // a window.
    click(controlCentre(QStringLiteral("AnNiu"), kRulesButton));
    ASSERT_TRUE(waitShown(QStringLiteral("rule"), true)) << "no rules window";
    EXPECT_TRUE(waitFor([&] { return othersOverTable().isEmpty(); }, 15000))
        << "the rules window shown: windows of other programs over the table";
    expectOpenedOver("the rules window shown");
    if (GetParam().managed()) {
        // The player turns back to the rules window from another program's.
        const quint32 other = x_->openOtherWindow(QStringLiteral("another program"));
        ASSERT_NE(other, 0U);
        EXPECT_TRUE(waitFor([&] { return seenOver(other); }, 15000));
        const QRect rules = windowRect(QStringLiteral("rule"));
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
        // The other program's window stays over the table or goes under it, and the rules window
        // takes the keyboard or not (Metacity leaves it with the other program), as the window
        // manager has it over any full-screen window; no panel comes over the table.
        EXPECT_TRUE(waitFor([&] { return panelsOverTable("another program").isEmpty(); }, 15000))
            << "back to the rules window: panels over the table: "
            << QDebug::toString(panelsOverTable("another program")).toStdString();
        x_->killClient(other);
        EXPECT_TRUE(waitFor([&] { return !seenOver(other); }, 15000));
    }
    click(table_.topLeft() + QPoint(table_.width() * 200 / 1024, table_.height() * 560 / 768));
    ASSERT_TRUE(waitShown(QStringLiteral("rule"), false));
    expectWhole("the rules window closed");

    // The player clicks the table, then opens the score sheet, the chat history, the hand history
    // (which takes the score sheet's place) and the settings from the tool bar, each taking the
    // keyboard: with any of them in front, no panel comes over the table, and those still open
    // stay over it. They are closed again, the settings by their OK button.
    struct OwnWindow {
        int button;
        QString name;
        QString caption;
    };
    const OwnWindow ownWindows[] = {
        {kRecordButton, QStringLiteral("Score"), QStringLiteral("战绩板")},
        {kChatHistoryButton, QStringLiteral("Talk"), QStringLiteral("聊天")},
        {kHistoryButton, QStringLiteral("Hero"), QStringLiteral("英雄榜")},
        {kSettingsButton, QStringLiteral("VosSet"), QStringLiteral("音效设置")},
    };
    clickTheTable();
    for (const OwnWindow& own : ownWindows) {
        click(controlCentre(QStringLiteral("AnNiu"), own.button));
        ASSERT_TRUE(waitShown(own.name, true)) << own.name.toStdString() << " not shown";
        EXPECT_TRUE(waitForKeyboard(own.caption)) << own.name.toStdString() << " has no keyboard";
        EXPECT_TRUE(waitFor([&] { return othersOverTable().isEmpty(); }, 15000))
            << own.name.toStdString() << " in front: windows of other programs over the table: "
            << QDebug::toString(othersOverTable()).toStdString();
        for (const OwnWindow& open : ownWindows) {
            if (shown(open.name)) {
                EXPECT_TRUE(waitFor([&] { return stackedAbove(open.caption, loop_->ownCaption); }))
                    << own.name.toStdString() << " in front: " << open.name.toStdString()
                    << " under the table";
            }
        }
    }
    const QJsonObject sound = sceneWindow(loop_->sceneDump(), QStringLiteral("VosSet"));
    click(QPoint(sound[QStringLiteral("left")].toInt() + 50,
                 sound[QStringLiteral("top")].toInt() + 275));
    ASSERT_TRUE(waitShown(QStringLiteral("VosSet"), false))
        << "the settings' OK did not close them";
    for (const int button : {kHistoryButton, kChatHistoryButton})
        click(controlCentre(QStringLiteral("AnNiu"), button));
    ASSERT_TRUE(waitShown(QStringLiteral("Hero"), false)) << "the hand history not closed";
    ASSERT_TRUE(waitShown(QStringLiteral("Talk"), false)) << "the chat history not closed";
    ASSERT_FALSE(shown(QStringLiteral("Score"))) << "the score sheet still shown";
    expectWhole("the score sheet, the histories and the settings closed");

    // Another program opens a window while the table has the keyboard.
    expectOpenedOver("the table with the keyboard");
    clickTheTable();
    expectWhole("back from a window another program opened");

    // The player types a line into the chat box while another program maps a window: the line
    // goes where it went over the plain full-screen window, and no panel comes over the table
    // while the table is the active window.
    // Without a window manager nothing judges them: the keyboard follows the pointer.
    for (std::size_t i = 0; i < kArrivalCount && GetParam().managed(); ++i) {
        const Arrival& arrival = kArrivals[i];
        QList<quint32> panelsSeen;
        const bool kept = keepsTheLine(
            arrival, table_.topLeft() + chat.center(), tableWindow(), [&] { return chatText(); },
            [&] { return hasKeyboard(loop_->ownCaption); },
            [&] {
                // While the table is the active window: a panel over another program's window
                // in front is the window manager's to place.
                const quint32 table = tableWindow();
                if (!panelsSeen.isEmpty() || x_->activeWindow() != table)
                    return;
                const QList<quint32> panels = panelsOverTable(arrival.what);
                if (x_->activeWindow() == table)
                    panelsSeen = panels;
            });
        EXPECT_EQ(kept, plainKeeps_[i])
            << arrival.what << ": the table " << (kept ? "kept" : "lost")
            << " the keyboard and the whole line; the plain window "
            << (plainKeeps_[i] ? "kept" : "lost") << " them; the chat box holds \""
            << chatText().toStdString() << "\"";
        EXPECT_TRUE(panelsSeen.isEmpty())
            << arrival.what
            << ": panels over the table: " << QDebug::toString(panelsSeen).toStdString();
        // The line is taken back, letter by letter.
        click(table_.topLeft() + chat.center());
        xdo({QStringLiteral("key"), QStringLiteral("--repeat"), QStringLiteral("25"),
             QStringLiteral("BackSpace")});
        EXPECT_TRUE(waitFor([&] { return chatText().isEmpty(); }));
        expectWhole(arrival.what);
    }

    // The member button of a member's badge opens the member page in the browser.
    {
        click(controlCentre(QStringLiteral("img_vip"), kMemberSeat));
        ASSERT_TRUE(waitFor([&] {
            return loop_->control(QStringLiteral("img_buyvip"))[QStringLiteral("visible")].toBool();
        }));
        click(controlCentre(QStringLiteral("img_buyvip"), -1));
        quint32 page = 0;
        EXPECT_TRUE(waitFor([&] {
            page = windowsNamed(kPage, true).value(0).toUInt();
            return seenOver(page);
        })) << "the member page is not seen over the table";
        if (page != 0)
            x_->killClient(page);
        EXPECT_TRUE(waitFor([&] { return windowsNamed(kPage, true).isEmpty(); }));
        click(controlCentre(QStringLiteral("img_vipclose"), -1));
        clickTheTable();
        expectWhole("back from the member page");
    }

    if (GetParam().managed()) {
        // The player turns to another program, three times: it comes above the table with the
        // keyboard, and the table comes back whole from it.
        const quint32 other = x_->openOtherWindow(QStringLiteral("another program"));
        ASSERT_NE(other, 0U);
        EXPECT_TRUE(waitFor([&] { return seenOver(other); }, 15000));
        clickTheTable();
        expectWhole("the other program opened");
        for (int turn = 1; turn <= 3; ++turn) {
            xdo({QStringLiteral("windowactivate"), QString::number(other)});
            EXPECT_TRUE(waitFor([&] { return seenOver(other); }, 15000))
                << "turn " << turn << ": another program's window stayed under the table";
            EXPECT_TRUE(waitFor(
                [&] {
                    return xdo({QStringLiteral("getwindowfocus"), QStringLiteral("-f")}).toUInt() ==
                           other;
                },
                15000))
                << "turn " << turn << ": another program has no keyboard";
            xdo({QStringLiteral("windowactivate"), QString::number(tableWindow())});
            expectWhole("back from another program");
        }
        // And by Alt+Tab.
        for (int turn = 1; turn <= 3; ++turn) {
            press({QStringLiteral("alt+Tab")});
            EXPECT_TRUE(waitFor([&] { return seenOver(other); }, 15000))
                << "Alt+Tab " << turn << ": another program's window stayed under the table";
            EXPECT_TRUE(waitFor([&] { return x_->activeWindow() == other; }, 15000))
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
                                           TableScreen{WindowManager::Xfwm4, {800, 600}}),
                         tableScreenName);
