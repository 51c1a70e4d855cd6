// The input script of unattended runs: well-formed steps are kept in order, malformed lines are
// left out. (The end-to-end test of the own claims plays a script through the real client.)

#include "own_play/scripted_input.h"

#include <gtest/gtest.h>

namespace {

TEST(OwnClaimsInputScript, KeepsWellFormedStepsAndLeavesOutTheRest)
{
    const std::vector<ScriptedClick> steps = ParseInputScript(
        QStringLiteral("# a comment\n"
                       "ClaimOffer 1 left Operation 1\n"
                       "\n"
                       "ClaimOffer 2 right at 512 330.5\n"
                       "DrawTile 3 left ZhiNan\n"
                       "ClaimOffer 0 left Operation 1\n"   // occurrences count from 1
                       "ClaimOffer x left Operation 1\n"   // not a number
                       "ClaimOffer 1 middle Operation 1\n" // no such button
                       "ClaimOffer 1 left at 5\n"          // a point needs two numbers
                       "ClaimOffer 1 left Operation 1 2\n" // one index at most
                       "ClaimOffer 1\n"));
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].command, QStringLiteral("ClaimOffer"));
    EXPECT_EQ(steps[0].button, 1);
    EXPECT_EQ(steps[0].control, QStringLiteral("Operation"));
    EXPECT_EQ(steps[0].index, 1);
    EXPECT_EQ(steps[1].occurrence, 2);
    EXPECT_EQ(steps[1].button, 2);
    EXPECT_TRUE(steps[1].control.isEmpty());
    EXPECT_DOUBLE_EQ(steps[1].y, 330.5);
    EXPECT_EQ(steps[2].control, QStringLiteral("ZhiNan"));
    EXPECT_EQ(steps[2].index, -1);
}

} // namespace
