// Without caption mode the lobby is found as "凯坡山庄" and the client as "沃岚麻将". These
// captions are the same for every run, so this program's tests never run beside another one of
// them.
#include "loopback_run.h"

#include <gtest/gtest.h>

TEST(DefaultCaptionsEndToEnd, LobbyAndClientFindEachOtherByTheirFixedCaptions)
{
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
    ASSERT_TRUE(run.waitForLobbyLine(QStringLiteral("MSG 771 0 0")))
        << run.clientErrors().toStdString();
    run.lobbySend(1125);
    EXPECT_TRUE(run.waitForLobbyLine(QStringLiteral("MSG 1024 0 0")));
}
