// mjlobby: the command line it gives the client, its options, and the process with a stand-in
// client script and the test holding the client's caption.
#include "lobby.h"
#include "platform/window_bus.h"
#include "start_line.h"
#include "support/process_end.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace lobby;

namespace {

const QString kLobby = QStringLiteral(MJ_TOOLS_DIR "/mjlobby");

// Captions no other test or running program holds.
QString unique(const char* what)
{
    return QStringLiteral("%1-%2-测试")
        .arg(QLatin1String(what))
        .arg(QCoreApplication::applicationPid());
}

std::optional<LobbySettings> parse(QStringList options, QString* error = nullptr)
{
    QString ignored;
    return parseLobbyArguments(QStringList{QStringLiteral("mjlobby")} + options,
                               QStringLiteral("/opt/mj/program/mjtable"), error ? error : &ignored);
}

} // namespace

TEST(LobbyStartLine, HasFifteenFieldsEachEndedByDollar)
{
    EXPECT_EQ(startLine({}), QStringLiteral("demo$ticket$127.0.0.1$$演示房间$0$$0$$$0$$$0$0$"));
    StartFields f;
    f.account = QStringLiteral("u1");
    f.ticket = QStringLiteral("t1");
    f.port = QStringLiteral("5000");
    f.captionMode = QStringLiteral("1");
    f.lobbyCaption = QStringLiteral("凯坡山庄");
    f.ownCaption = QStringLiteral("我的桌");
    f.props = QStringLiteral("1");
    f.propsValue = QStringLiteral("7");
    EXPECT_EQ(startLine(f),
              QStringLiteral("u1$t1$127.0.0.1$5000$演示房间$0$$0$$$1$凯坡山庄$我的桌$1$7$"));
}

TEST(LobbyStartLine, TheClientCaptionFollowsTheCaptionMode)
{
    struct Case {
        const char* line;
        const char* caption;
    };
    const Case cases[] = {
        {"u1$t1$127.0.0.1$5000$room$0$$0$$$0$$$0$0$", "沃岚麻将"},
        {"u1$t1$127.0.0.1$5000$room$0$$0$$$1$lobby$own$0$0$", "own"},
        {"  u1$t1$127.0.0.1$5000$room$0$$0$$$1$lobby$own$0$0$  ", "own"},
        {"u1$t1$127.0.0.1$5000$room$0$$0$$$1.0$lobby$own$0$0$", "own"},
        {"u1$t1$127.0.0.1$5000$room$0$$0$$$ 1$lobby$own$", "own"},
        {"u1$t1$127.0.0.1$5000$room$0$$0$$$2$lobby$own$0$0$", "沃岚麻将"},
        {"u1$t1$127.0.0.1$5000$room$0$$0$$$1$lobby$", ""},
        {"u1$t1$127.0.0.1$5000$room$0$$0$$$1$", ""},
        {"u1$t1$127.0.0.1$5000$room$0$$0$$$", "沃岚麻将"},
        {"u1$t1$127.0.0.1$5000$room$12345", "沃岚麻将"},
        {"u1$t1$127.0.0.1$5000$room$0$$0$$$1$lobby$own$0$0$trailing", "沃岚麻将"},
        {"", "沃岚麻将"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clientCaption(QString::fromUtf8(c.line)), QString::fromUtf8(c.caption)) << c.line;
}

TEST(LobbyOptions, FieldsGoIntoTheOneArgument)
{
    const auto s =
        parse({QStringLiteral("--account"), QStringLiteral("u1"), QStringLiteral("--port"),
               QStringLiteral("abc"), QStringLiteral("--proxy-port"), QString(),
               QStringLiteral("--room"), QStringLiteral("一号房")});
    ASSERT_TRUE(s);
    EXPECT_EQ(s->arguments,
              QStringList{QStringLiteral("u1$ticket$127.0.0.1$abc$一号房$0$$$$$0$$$0$0$")});
    EXPECT_EQ(s->caption, QStringLiteral("凯坡山庄"));
    EXPECT_TRUE(s->bind);
    EXPECT_EQ(s->clientPath, QStringLiteral("/opt/mj/program/mjtable"));
    EXPECT_EQ(s->clientCaption, QStringLiteral("沃岚麻将"));
}

TEST(LobbyOptions, CaptionModeTakesTheLobbyCaptionAndPostsToTheOwnCaption)
{
    const auto s = parse({QStringLiteral("--caption"), QStringLiteral("大厅"),
                          QStringLiteral("--caption-mode"), QStringLiteral("1"),
                          QStringLiteral("--own-caption"), QStringLiteral("桌")});
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->arguments[0].endsWith(QStringLiteral("$1$大厅$桌$0$0$")));
    EXPECT_EQ(s->clientCaption, QStringLiteral("桌"));

    const auto other = parse({QStringLiteral("--caption-mode"), QStringLiteral("1"),
                              QStringLiteral("--lobby-caption"), QStringLiteral("无人"),
                              QStringLiteral("--own-caption"), QStringLiteral("桌")});
    ASSERT_TRUE(other);
    EXPECT_TRUE(other->arguments[0].endsWith(QStringLiteral("$1$无人$桌$0$0$")));
}

TEST(LobbyOptions, RawArgumentsReplaceTheFields)
{
    struct Case {
        QStringList options;
        QStringList arguments;
        QString clientCaption;
    };
    const Case cases[] = {
        {{QStringLiteral("--line"), QStringLiteral("a$b$")},
         {QStringLiteral("a$b$")},
         QStringLiteral("沃岚麻将")},
        {{QStringLiteral("--line"), QString()}, {QString()}, QStringLiteral("沃岚麻将")},
        {{QStringLiteral("--arg"), QStringLiteral("u1$t1$h$1$r$0$$0$$$1$l$"),
          QStringLiteral("--arg"), QStringLiteral("own$0$0$")},
         {QStringLiteral("u1$t1$h$1$r$0$$0$$$1$l$"), QStringLiteral("own$0$0$")},
         QStringLiteral(" own")}, // the client joins its arguments with a blank
        {{QStringLiteral("--no-args")}, {}, QStringLiteral("沃岚麻将")},
        {{QStringLiteral("--no-args"), QStringLiteral("--client-caption"), QStringLiteral("X")},
         {},
         QStringLiteral("X")},
    };
    for (const Case& c : cases) {
        const auto s = parse(c.options);
        ASSERT_TRUE(s) << c.options.join(u' ').toStdString();
        EXPECT_EQ(s->arguments, c.arguments) << c.options.join(u' ').toStdString();
        EXPECT_EQ(s->clientCaption, c.clientCaption) << c.options.join(u' ').toStdString();
    }
}

TEST(LobbyOptions, MistakesAreRefused)
{
    const QStringList cases[] = {
        {QStringLiteral("--bogus")},
        {QStringLiteral("--line"), QStringLiteral("x"), QStringLiteral("--no-args")},
        {QStringLiteral("stray")},
        {QStringLiteral("--account")},
    };
    for (const QStringList& options : cases) {
        QString error;
        EXPECT_FALSE(parse(options, &error)) << options.join(u' ').toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(LobbyOptions, PortFileGivesThePort)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("port")));
    file.open(QIODevice::WriteOnly);
    file.write("40125\n");
    file.close();
    const auto s = parse({QStringLiteral("--port-file"), file.fileName()});
    ASSERT_TRUE(s);
    EXPECT_EQ(s->arguments[0].section(u'$', 3, 3), QStringLiteral("40125"));
}

TEST(LobbyMessages, EachMessageOfTheLinkIsNamedForItsDirection)
{
    struct Case {
        std::uint32_t msg;
        std::uint32_t wParam;
        const char* fromClient;
        const char* toClient;
    };
    const Case cases[] = {
        {22, 0, "logging in", "connect again"},
        {771, 0, "connected", "leave request"},
        {1024, 0, "not in a hand", "leave now"},
        {1125, 0, "in a hand", "status query"},
        {1126, 0, "login pending", ""},
        {1127, 0, "hand started", ""},
        {WM_SYSCOMMAND, SC_RESTORE, "restore", "restore"},
        {WM_SYSCOMMAND, SC_MINIMIZE, "minimise", "minimise"},
        {WM_SYSCOMMAND, 0xF060, "system command", "system command"},
        {1128, 0, "", ""},
        {0, 0, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(messageName(c.msg, c.wParam, true), QString::fromLatin1(c.fromClient)) << c.msg;
        EXPECT_EQ(messageName(c.msg, c.wParam, false), QString::fromLatin1(c.toClient)) << c.msg;
    }
}

namespace {

// The lobby as a process with a client script that records its arguments, says something on
// standard error and ends with status 7 once the test creates the file "stop".
class LobbyRun {
public:
    explicit LobbyRun(QStringList options)
    {
        const QString script = dir.filePath(QStringLiteral("client.sh"));
        QFile file(script);
        file.open(QIODevice::WriteOnly);
        file.write("#!/bin/sh\n"
                   "printf '%s' \"$#\" > \"$MJ_TEST_DIR/argc\"\n"
                   "printf '%s' \"$1\" > \"$MJ_TEST_DIR/arg1\"\n"
                   "echo 'client says hello' >&2\n"
                   "while [ ! -e \"$MJ_TEST_DIR/stop\" ]; do sleep 0.02; done\n"
                   "exit 7\n");
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                            QFileDevice::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("MJ_TEST_DIR"), dir.path());
        process.setProcessEnvironment(env);
        process.start(kLobby, QStringList{QStringLiteral("--client"), script} + options);
        process.waitForStarted();
    }

    ~LobbyRun()
    {
        stop();
        if (!waitForProcessEnd(process)) {
            process.kill();
            waitForProcessEnd(process);
        }
    }

    void stop()
    {
        QFile f(dir.filePath(QStringLiteral("stop")));
        f.open(QIODevice::WriteOnly);
    }

    // Waits for a line of standard output, keeping the event loop running so that the test's own
    // window binding takes its messages in.
    bool waitForLine(const QString& line, int ms = 10000, bool prefix = false)
    {
        QDeadlineTimer deadline(ms);
        for (;;) {
            while (process.canReadLine()) {
                const QString got = QString::fromUtf8(process.readLine()).trimmed();
                seen << got;
                if (prefix ? got.startsWith(line) : got == line)
                    return true;
            }
            if (deadline.hasExpired() ||
                (process.state() == QProcess::NotRunning && !process.canReadLine()))
                return false;
            process.waitForReadyRead(20);
            QCoreApplication::processEvents();
        }
    }

    void input(const char* line) { process.write(line); }

    QString text(const QString& name) const
    {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir dir;
    QProcess process;
    QStringList seen;
};

} // namespace

TEST(LobbyProcess, StartsTheClientAndCarriesMessagesBothWays)
{
    const QString lobbyCaption = unique("lobby");
    const QString clientCaption = unique("client");
    WindowBinding clientWindow;
    ASSERT_TRUE(clientWindow.bind(clientCaption));
    QSignalSpy received(&clientWindow, &WindowBinding::message);

    LobbyRun run({QStringLiteral("--caption"), lobbyCaption, QStringLiteral("--caption-mode"),
                  QStringLiteral("1"), QStringLiteral("--own-caption"), clientCaption,
                  QStringLiteral("--account"), QStringLiteral("u1"), QStringLiteral("--port"),
                  QStringLiteral("5000")});
    ASSERT_TRUE(run.waitForLine(QStringLiteral("LOBBY ") + lobbyCaption))
        << run.seen.join(u'\n').toStdString();
    ASSERT_TRUE(run.waitForLine(QStringLiteral("CLIENT STARTED "), 10000, true));

    // One argument: the whole line.
    QDeadlineTimer started(10000);
    while (run.text(QStringLiteral("argc")).isEmpty() && !started.hasExpired())
        QThread::msleep(20);
    EXPECT_EQ(run.text(QStringLiteral("argc")), QStringLiteral("1"));
    EXPECT_EQ(run.text(QStringLiteral("arg1")),
              QStringLiteral("u1$ticket$127.0.0.1$5000$演示房间$0$$0$$$1$%1$%2$0$0$")
                  .arg(lobbyCaption, clientCaption));

    // The client's messages are printed.
    ASSERT_TRUE(windowbus::postMessage(lobbyCaption, 22, 0, 0));
    EXPECT_TRUE(run.waitForLine(QStringLiteral("MSG 22 0 0 logging in")));
    ASSERT_TRUE(windowbus::postMessage(lobbyCaption, WM_SYSCOMMAND, SC_RESTORE, 0));
    EXPECT_TRUE(run.waitForLine(QStringLiteral("MSG 274 61728 0 restore")));
    ASSERT_TRUE(windowbus::postMessage(lobbyCaption, WM_SYSCOMMAND, SC_MINIMIZE, 0));
    EXPECT_TRUE(run.waitForLine(QStringLiteral("MSG 274 61472 0 minimise")));

    // The lobby's messages reach the client's caption.
    run.input("send 1125\nsend 771\nsend 0x400 1 2\nfind\nbogus\n");
    EXPECT_TRUE(run.waitForLine(QStringLiteral("SENT 1125 0 0 status query")));
    EXPECT_TRUE(run.waitForLine(QStringLiteral("SENT 771 0 0 leave request")));
    EXPECT_TRUE(run.waitForLine(QStringLiteral("SENT 1024 1 2 leave now")));
    EXPECT_TRUE(run.waitForLine(QStringLiteral("FOUND 1")));
    EXPECT_TRUE(run.waitForLine(QStringLiteral("ERROR unknown command: bogus")));
    while (received.size() < 3 && received.wait(5000)) {
    }
    ASSERT_EQ(received.size(), 3);
    const std::uint32_t want[3][3] = {{1125, 0, 0}, {771, 0, 0}, {1024, 1, 2}};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(received[i][k].value<std::uint32_t>(), want[i][k]) << i << " " << k;

    // No window: the post fails and says so.
    clientWindow.unbind();
    run.input("send 22\nfind\n");
    EXPECT_TRUE(run.waitForLine(QStringLiteral("SEND FAILED 22 0 0 connect again")));
    EXPECT_TRUE(run.waitForLine(QStringLiteral("FOUND 0")));

    // The lobby ends with the client, with its status, after the client's last messages.
    for (std::uint32_t msg : {1126u, 1127u, 771u, 5u})
        ASSERT_TRUE(windowbus::postMessage(lobbyCaption, msg, 0, 0));
    run.stop();
    EXPECT_TRUE(run.waitForLine(QStringLiteral("CLIENT EXIT 7")));
    const qsizetype exitAt = run.seen.indexOf(QStringLiteral("CLIENT EXIT 7"));
    for (const char* line : {"MSG 1126 0 0 login pending", "MSG 1127 0 0 hand started",
                             "MSG 771 0 0 connected", "MSG 5 0 0"}) {
        const qsizetype at = run.seen.indexOf(QString::fromLatin1(line));
        EXPECT_TRUE(at >= 0 && at < exitAt) << line;
    }
    ASSERT_TRUE(waitForProcessEnd(run.process));
    EXPECT_EQ(run.process.exitCode(), 7);
    EXPECT_TRUE(QString::fromUtf8(run.process.readAllStandardError())
                    .contains(QStringLiteral("client says hello")));
    EXPECT_FALSE(windowbus::findWindow(lobbyCaption)) << "the lobby lets go of its caption";
}

TEST(LobbyProcess, ACaptionHeldElsewhereEndsTheLobby)
{
    const QString lobbyCaption = unique("held");
    WindowBinding other;
    ASSERT_TRUE(other.bind(lobbyCaption));
    LobbyRun run({QStringLiteral("--caption"), lobbyCaption});
    ASSERT_TRUE(waitForProcessEnd(run.process));
    EXPECT_EQ(run.process.exitCode(), kCannotBind);
    EXPECT_TRUE(run.text(QStringLiteral("argc")).isEmpty()) << "no client is started";
}

TEST(LobbyProcess, AClientThatCannotStartEndsTheLobby)
{
    QProcess process;
    process.start(kLobby, {QStringLiteral("--caption"), unique("nostart"),
                           QStringLiteral("--client"), QStringLiteral("/nonexistent/mjtable")});
    ASSERT_TRUE(waitForProcessEnd(process));
    EXPECT_EQ(process.exitCode(), kClientFailedToStart);
    EXPECT_TRUE(QString::fromUtf8(process.readAllStandardOutput())
                    .contains(QStringLiteral("CLIENT FAILED")));
}
