// The lobby's command line into the start-up fields, and the login frame built from them.
#include "core/vb.h"
#include "startup_fixture.h"

#include <optional>

namespace {

struct Parsed {
    QString account;
    QString ticket;
    QString host;
    int port;
    int mode;
    bool spectator;
    double watchedId;
    bool captionMode;
    QString lobbyCaption;
    QString ownCaption;
    int props;
    int propsValue;
};

struct LineCase {
    const char* what;
    const char* line;
    std::optional<Parsed> parsed; // nothing: the line is malformed
};

const LineCase kLines[] = {
    {"direct", "u1$t1$10.1.2.3$5000$房间$0$$0$$$0$$$0$0$",
     Parsed{"u1", "t1", "10.1.2.3", 5000, 0, false, 0, false, "", "", 0, 0}},
    {"blanks around", "   u1$t1$10.1.2.3$5000$房间$0$$0$$$0$$$0$0$  ",
     Parsed{"u1", "t1", "10.1.2.3", 5000, 0, false, 0, false, "", "", 0, 0}},
    {"two fields", "u1$t1$", Parsed{"u1", "t1", "", 0, 0, false, 0, false, "", "", 0, 0}},
    {"spectator", "u1$t1$10.1.2.3$5000$房间$12345",
     Parsed{"u1", "t1", "10.1.2.3", 5000, 0, true, 12345, false, "", "", 0, 0}},
    {"caption mode", "u1$t1$h$5000$r$0$$0$$$1$lobby$own$1$7$",
     Parsed{"u1", "t1", "h", 5000, 0, false, 0, true, "lobby", "own", 1, 7}},
    {"caption mode 1.0", "u1$t1$h$5000$r$0$$0$$$1.0$lobby$own$0$0$",
     Parsed{"u1", "t1", "h", 5000, 0, false, 0, true, "lobby", "own", 0, 0}},
    {"caption mode 2", "u1$t1$h$5000$r$0$$0$$$2$lobby$own$0$0$",
     Parsed{"u1", "t1", "h", 5000, 0, false, 0, false, "lobby", "own", 0, 0}},
    {"caption mode text", "u1$t1$h$5000$r$0$$0$$$x$lobby$own$0$0$",
     Parsed{"u1", "t1", "h", 5000, 0, false, 0, false, "lobby", "own", 0, 0}},
    {"socks5", "u1$t1$h$5000$r$5$p$1080$user$pw$0$$$0$0$",
     Parsed{"u1", "t1", "h", 5000, 5, false, 0, false, "", "", 0, 0}},
    {"a port above 32767", "u1$t1$h$40000$r$0$$0$$$0$$$0$0$",
     Parsed{"u1", "t1", "h", 40000, 0, false, 0, false, "", "", 0, 0}},
    {"empty proxy port", "u1$t1$h$5000$r$0$$$$$0$$$0$0$", std::nullopt},
    {"empty port", "u1$t1$h$$r$0$$0$$$0$$$0$0$", std::nullopt},
    {"port with letters", "u1$t1$h$50a0$r$0$$0$$$0$$$0$0$", std::nullopt},
    {"negative port", "u1$t1$h$-1$r$0$$0$$$0$$$0$0$", std::nullopt},
    {"port beyond 65535", "u1$t1$h$65536$r$0$$0$$$0$$$0$0$", std::nullopt},
    {"mode not a number", "u1$t1$h$5000$r$x$$0$$$0$$$0$0$", std::nullopt},
    {"props switch empty", "u1$t1$h$5000$r$0$$0$$$0$$$$0$", std::nullopt},
    {"props value empty", "u1$t1$h$5000$r$0$$0$$$0$$$0$$", std::nullopt},
    {"watched id not a number", "u1$t1$h$5000$r$12a", std::nullopt},
};

} // namespace

TEST_F(StartupTest, CommandLineFieldsByTheTable)
{
    for (const LineCase& row : kLines) {
        SCOPED_TRACE(row.what);
        Client fresh(testPlatform(dir.path()));
        Session& q = fresh.session;
        const QString text = QString::fromUtf8(row.line);
        if (!row.parsed) {
            EXPECT_THROW(q.ParseCommandLine(text), vb::Error);
            continue;
        }
        ASSERT_NO_THROW(q.ParseCommandLine(text));
        const Parsed& want = *row.parsed;
        EXPECT_EQ(q.cmdLine.AccountName, want.account);
        EXPECT_EQ(fresh.table.hands.custom[0].name, want.account);
        EXPECT_EQ(q.cmdLine.LobbyTicket, want.ticket);
        EXPECT_EQ(q.cmdLine.ServerHost, want.host);
        EXPECT_EQ(q.cmdLine.ServerPort, want.port);
        EXPECT_EQ(q.cmdLine.ConnectMode, want.mode);
        EXPECT_EQ(q.IsSpectator, want.spectator);
        EXPECT_EQ(fresh.table.seats.PlayerInfoTable[0].UserId, want.watchedId);
        EXPECT_EQ(q.cmdLine.WindowCaptionMode, want.captionMode);
        EXPECT_EQ(q.lobby.LobbyCaption, want.lobbyCaption);
        EXPECT_EQ(q.cmdLine.WindowCaption, want.ownCaption);
        EXPECT_EQ(q.cmdLine.Prop_swicth, want.props);
        EXPECT_EQ(q.cmdLine.PropInitValue, want.propsValue);
    }
}

TEST_F(StartupTest, ProxyFieldsAndTheirLengths)
{
    p.ParseCommandLine(QStringLiteral("u1$t1$h$5000$r$5$10.0.0.9$1080$bob$secret$0$$$0$0$"));
    EXPECT_EQ(p.cmdLine.ProxyHost, "10.0.0.9");
    EXPECT_EQ(p.cmdLine.ProxyPort, 1080);
    EXPECT_EQ(p.cmdLine.ProxyUser, "bob");
    EXPECT_EQ(p.cmdLine.ProxyUserLen, 3);
    EXPECT_EQ(p.cmdLine.ProxyPassword, "secret");
    EXPECT_EQ(p.cmdLine.ProxyPasswordLen, 6);
    const QString longest(255, QLatin1Char('u'));
    EXPECT_NO_THROW(
        p.ParseCommandLine(QStringLiteral("u1$t1$h$5000$r$5$p$1080$%1$pw$").arg(longest)));
    EXPECT_EQ(p.cmdLine.ProxyUserLen, 255);
    EXPECT_THROW(p.ParseCommandLine(QStringLiteral("u1$t1$h$5000$r$5$p$1080$%1u$pw$").arg(longest)),
                 vb::Error);
    EXPECT_THROW(p.ParseCommandLine(QStringLiteral("u1$t1$h$5000$r$5$p$1080$u$%1p$").arg(longest)),
                 vb::Error);
}

TEST_F(StartupTest, EmptyCommandLineEndsWithItsMessage)
{
    for (const char* text : {"", "    "}) {
        boxes().clear();
        EXPECT_EQ(endStatus([&] { p.ParseCommandLine(QString::fromUtf8(text)); }), 0);
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].prompt, "本游戏需从游戏大厅中启动！");
        EXPECT_EQ(boxes()[0].title, "警告");
    }
}

TEST_F(StartupTest, RoomTitleFontFollowsScaleAndLength)
{
    struct Case {
        double scale;
        const char* title;
        double size;
    };
    const Case cases[] = {
        {1.0, "十个字的房间名称啊啊", 12},
        {1.0, "十一个字的房间名称啊啊", 10},
        {0.78125, "十个字的房间名称啊啊", 10},
        {0.78125, "十一个字的房间名称啊啊", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Client fresh(testPlatform(dir.path()));
        fresh.scale.ScaleX = c.scale;
        fresh.session.ParseCommandLine(
            QStringLiteral("u1$t1$h$5000$%1$0$$0$$$0$$$0$0$").arg(QString::fromUtf8(c.title)));
        const ui::Label& location = fresh.mainwindow.controls().Location;
        EXPECT_EQ(location.Caption(), QString::fromUtf8(c.title));
        EXPECT_EQ(location.Font().size, c.size);
        const auto& controls = fresh.mainForm().Pic1.controls();
        EXPECT_EQ(controls.back(), &location) << "the title comes to the front";
    }
}

TEST_F(StartupTest, LoginFrameBytes)
{
    p.cmdLine.AccountName = QStringLiteral("u1");
    p.cmdLine.LobbyTicket = QStringLiteral("t1");
    p.BuildLoginFrame();
    EXPECT_EQ(p.LoginFrame, frames::login(QStringLiteral("u1"), QStringLiteral("t1")).frame());
}

TEST_F(StartupTest, LoginFieldsThatDoNotFitFailTheLogin)
{
    struct Case {
        QString account;
        QString ticket;
        bool fits;
    };
    const Case cases[] = {
        {QString(16, QLatin1Char('a')), QString(228, QLatin1Char('t')), true},
        {QString(17, QLatin1Char('a')), QStringLiteral("t1"), false},
        {QStringLiteral("u1"), QString(229, QLatin1Char('t')), false},
        {QStringLiteral("王"), QStringLiteral("t1"), false},
        {QStringLiteral("u1"), QStringLiteral("票"), false},
        {QStringLiteral("€1"), QStringLiteral("t1"), true}, // the euro sign is one byte
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account.toStdString() + " / " + std::to_string(c.ticket.size()));
        p.LoginFrame = {};
        p.cmdLine.AccountName = c.account;
        p.cmdLine.LobbyTicket = c.ticket;
        if (!c.fits) {
            EXPECT_THROW(p.BuildLoginFrame(), vb::Error);
            EXPECT_EQ(p.LoginFrame, GameFrame{}) << "nothing half-built is kept";
            continue;
        }
        ASSERT_NO_THROW(p.BuildLoginFrame());
        EXPECT_EQ(p.LoginFrame[16 + c.account.size() - 1] != 0, true);
        EXPECT_EQ(p.LoginFrame[259], c.ticket.size() == 228 ? 't' : 0);
        EXPECT_EQ(p.LoginFrame[260], 0);
        EXPECT_EQ(p.LoginFrame[261], 0);
    }
}
