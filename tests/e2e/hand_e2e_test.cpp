// A whole hand end to end: the real client plays the recorded hand of hand.scn against mjserver
// (its pauses shortened), and once the hands are laid open the tile images and the bao tile of the
// scene dump match the golden file of that screen. With MJ_UPDATE_GOLDEN=1 the test writes the
// golden file from the run instead.

#include "golden_scene.h"

#include <gtest/gtest.h>

namespace {

class HandEndToEnd : public ::testing::TestWithParam<QSize> {};

TEST_P(HandEndToEnd, TheRevealMatchesTheGoldenScene)
{
    const QSize screen = GetParam();
    const QString goldenPath = goldenFile(QStringLiteral("hand_reveal"), screen);
    LoopbackRun run(QStringLiteral("hand"));
    run.screen = screen;
    const QString scenario = quickScenario(QStringLiteral("hand.scn"));
    ASSERT_FALSE(scenario.isEmpty());
    ASSERT_TRUE(run.startServer(scenario));
    run.startLobby({QStringLiteral("--account"), QStringLiteral("demo")});

    // The last reveal frame leaves the server; the client lays the hands open and the last
    // discard's blinking ends.
    ASSERT_TRUE(run.waitForServerLog(QStringLiteral("RevealTiles"), 90000))
        << run.clientErrors().toStdString();
    expectGoldenScene(run, goldenPath, {QStringLiteral("MJ_Image"), QStringLiteral("KP_Image")});
}

// The recorded hand up to its last claim offer to the own seat, which stays open: the claim
// buttons show below the own discards.
TEST_P(HandEndToEnd, TheClaimOfferMatchesTheGoldenScene)
{
    const QSize screen = GetParam();
    const QString goldenPath = goldenFile(QStringLiteral("claim_offer"), screen);
    LoopbackRun run(QStringLiteral("offer"));
    run.screen = screen;
    const QString scenario =
        quickScenarioUpTo(QStringLiteral("hand.scn"), QStringLiteral("send ClaimOffer"), 3);
    ASSERT_FALSE(scenario.isEmpty());
    ASSERT_TRUE(run.startServer(scenario));
    run.startLobby({QStringLiteral("--account"), QStringLiteral("demo")});
    expectGoldenMoment(run, goldenPath, {QStringLiteral("Operation"), QStringLiteral("MJ_Image")},
                       [](const QJsonObject& dump) {
                           return sceneControl(dump, QStringLiteral("Operation"),
                                               6)[QStringLiteral("visible")]
                               .toBool();
                       });
}

// The first hand of hand_end.scn up to its hand-over prompt, which brings a wealth multiple while
// the hands lie open: the multiple stands clear of the left seat's hand laid open. Then the score
// sheet: the four names stand whole in its header band, the own one of four characters among them.
TEST_P(HandEndToEnd, TheHandOverAndTheScoreSheetMatchTheGoldenScenes)
{
    const QSize screen = GetParam();
    LoopbackRun run(QStringLiteral("handover"));
    run.screen = screen;
    const QString scenario = quickScenarioUpTo(QStringLiteral("hand_end.scn"),
                                               QStringLiteral("send ContinuePrompt seat 15"));
    ASSERT_FALSE(scenario.isEmpty());
    ASSERT_TRUE(run.startServer(scenario));
    run.startLobby({QStringLiteral("--account"), QStringLiteral("demo")});
    // The hands lie open until the continue countdown runs out.
    expectGoldenMoment(
        run, goldenFile(QStringLiteral("hand_over"), screen),
        {QStringLiteral("MJ_Image"), QStringLiteral("Imgwealth"), QStringLiteral("lbwealth"),
         QStringLiteral("Location"), QStringLiteral("imgLocation"), QStringLiteral("Bird")},
        [](const QJsonObject& dump) {
            return sceneControl(dump, QStringLiteral("Imgwealth"))[QStringLiteral("visible")]
                .toBool();
        });
    ASSERT_TRUE(waitFor([&] {
        return sceneWindow(run.sceneDump(), QStringLiteral("Score"))[QStringLiteral("visible")]
            .toBool();
    })) << run.clientErrors().toStdString();
    expectGoldenWindow(run, goldenFile(QStringLiteral("score_sheet"), screen),
                       QStringLiteral("Score"), {QStringLiteral("Tou"), QStringLiteral("ID")});
}

INSTANTIATE_TEST_SUITE_P(Screens, HandEndToEnd,
                         ::testing::Values(QSize(1280, 1024), QSize(800, 600)));

} // namespace
