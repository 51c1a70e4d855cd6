// Without caption mode the lobby is found as "凯坡山庄" and the client as "沃岚麻将". These
// captions are the same for every run, and captions are abstract socket names, which a network
// namespace scopes: so each test here runs again in a private user and network namespace of its
// own (unshare), where no demo and no other run of the suite can hold them. Where the machine
// does not allow such a namespace, the test is skipped and says why.
#include "loopback_run.h"
#include "support/private_network.h"

#include <gtest/gtest.h>

TEST(DefaultCaptionsEndToEnd, LobbyAndClientFindEachOtherByTheirFixedCaptions)
{
    MJ_RUN_IN_PRIVATE_NETWORK();
    ASSERT_TRUE(bringLoopbackUp()) << "the loopback interface of the namespace stays down";
    LoopbackRun run(QStringLiteral("default"));
    run.captionMode = false;
    ASSERT_TRUE(run.startServer(QStringLiteral(R"(
ignore KeepAlive
expect Login timeout 30000
send LoginReply value 0 4 0 1
pause 120000
)")));
    run.startLobby();
    ASSERT_TRUE(run.waitForLobbyLine(QStringLiteral("LOBBY 凯坡山庄")));
    ASSERT_TRUE(run.waitForLobbyLine(QStringLiteral("MSG 771 0 0 connected")))
        << run.clientErrors().toStdString();
    run.lobbySend(1125);
    EXPECT_TRUE(run.waitForLobbyLine(QStringLiteral("MSG 1024 0 0 not in a hand")));
}
