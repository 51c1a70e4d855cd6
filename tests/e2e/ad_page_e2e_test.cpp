// The login reply's ad page in a real window: the client on an X server of its own (Xvfb) opens the
// page that the reply names on the stand-in web server. That first page loads the web engine and
// makes its shared OpenGL context, long after start-up; the client must run on: keep the link
// alive, answer the lobby and leave the table when asked to end. Skipped where the web view module
// was not built or Xvfb is not installed.

#include "loopback_run.h"
#include "web_server_run.h"
#include "x_server.h"

#include <gtest/gtest.h>

namespace {

const QString kLeft = QStringLiteral("MSG 1024 0 0 not in a hand");

// The keep-alive frames the server has received so far.
int keepAlives(const LoopbackRun& run)
{
    int count = 0;
    for (const frames::Frame& f : run.receivedFrames())
        count += f[3] == 24 ? 1 : 0;
    return count;
}

// The lobby, and with it the client, has ended; takes in what the lobby printed so far.
bool ended(LoopbackRun& run)
{
    return run.waitForEnd(0).has_value();
}

} // namespace

TEST(AdPageEndToEnd, TheLoginReplysPageOpensAndTheClientRunsOn)
{
    if (!MJ_WEB_VIEW_BUILT)
        GTEST_SKIP() << "the web view module is not built (no Qt WebEngine): no page ever opens";
    if (!XServer::installed())
        GTEST_SKIP() << "needs Xvfb";
    XServer x;
    ASSERT_FALSE(x.display().isEmpty());
    WebServerRun web;
    ASSERT_GT(web.port(), 0);
    ASSERT_TRUE(web.serve(QStringLiteral("ad.html"),
                          "<html><body style='background:#fc0'>广告</body></html>"));

    LoopbackRun run(QStringLiteral("adpage"));
    run.writeSceneDump = false;
    x.hostClient(run.environment);
    ASSERT_TRUE(run.startServer(QStringLiteral(R"(
ignore KeepAlive
expect Login timeout 30000
send LoginReply value 0 15 0 1 body 16 gbk 100 "%1"
expect ContinueReply timeout 600000 seat 0 value 0 0 0 0 field 16 zeros 256
expect close timeout 30000
)")
                                    .arg(web.url(QStringLiteral("ad.html")))));
    run.startLobby();

    const QString served = QStringLiteral("GET /ad.html 200");
    ASSERT_TRUE(waitFor([&] { return web.waitForRequest(served, 100) || ended(run); }, 120000))
        << "the page was never asked for\n"
        << run.clientErrors().toStdString();
    ASSERT_FALSE(ended(run)) << run.lobbyLines().join('\n').toStdString() << '\n'
                             << run.clientErrors().toStdString();

    // The page is up; the client keeps its link alive...
    const int before = keepAlives(run);
    ASSERT_TRUE(waitFor([&] { return keepAlives(run) > before || ended(run); }))
        << run.serverLog().toStdString();
    ASSERT_FALSE(ended(run)) << run.clientErrors().toStdString();
    // ...answers the lobby (outside a hand: "left")...
    run.lobbySend(1125);
    ASSERT_TRUE(run.waitForLobbyLine(kLeft)) << run.clientErrors().toStdString();
    // ...and, asked to end, leaves the table and ends as planned.
    run.endClient();
    EXPECT_EQ(run.waitForEnd(), 0) << run.clientErrors().toStdString();
    EXPECT_EQ(run.waitForServerEnd(), 0) << run.serverLog().toStdString();
    // The engine's script flags agree with each other: its page process takes them without a word.
    EXPECT_FALSE(run.clientErrors().contains(QStringLiteral("due to conflicting flags")))
        << run.clientErrors().toStdString();
}
