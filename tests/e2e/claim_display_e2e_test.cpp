// Every kind of claim at every seat end to end: the real client plays the recorded hand of
// claims.scn against mjserver (its pauses shortened): chi, peng, the kongs, the fourth tile onto a
// peng, wind eggs, a fourth wind, a stacked honour, ting and a win. Once the hands are laid open,
// the tile images, the ting marks, the bubbles and the action word of the scene dump match the
// golden file of that screen. With MJ_UPDATE_GOLDEN=1 the test writes the golden file instead.

#include "golden_scene.h"

#include <gtest/gtest.h>

namespace {

class ClaimDisplayEndToEnd : public ::testing::TestWithParam<QSize> {};

TEST_P(ClaimDisplayEndToEnd, TheClaimsOfEverySeatMatchTheGoldenScene)
{
    const QSize screen = GetParam();
    const QString goldenPath = goldenFile(QStringLiteral("claims"), screen);
    LoopbackRun run(QStringLiteral("claimdisplay"));
    run.screen = screen;
    const QString scenario = quickScenario(QStringLiteral("claims.scn"));
    ASSERT_FALSE(scenario.isEmpty());
    ASSERT_TRUE(run.startServer(scenario));
    run.startLobby({QStringLiteral("--account"), QStringLiteral("demo")});

    ASSERT_TRUE(run.waitForServerLog(QStringLiteral("RevealTiles"), 90000))
        << run.clientErrors().toStdString();
    expectGoldenScene(run, goldenPath,
                      {QStringLiteral("MJ_Image"), QStringLiteral("imgTing"),
                       QStringLiteral("Speak"), QStringLiteral("Words")});
    EXPECT_FALSE(run.clientErrors().contains(QStringLiteral("dropped")))
        << run.clientErrors().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, ClaimDisplayEndToEnd,
                         ::testing::Values(QSize(1280, 1024), QSize(800, 600)));

} // namespace
