// The one way the program ends: hooks once, then the exit status (or ProgramExit in tests).

#include "platform/program_end.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

int statusOf(ProgramEnd& end, int status)
{
    try {
        end.end(status);
    } catch (const ProgramExit& e) {
        return e.status;
    }
    ADD_FAILURE() << "end() returned";
    return -1;
}

TEST(ProgramEnd, ThrowModeRunsTheHooksOnceThenThrows)
{
    ProgramEnd end(ProgramEnd::Mode::Throw);
    std::vector<std::string> ran;
    end.addHook([&] { ran.push_back("scene dump"); });
    end.addHook([&] {
        ran.push_back("failing hook");
        throw std::runtime_error("hook failed");
    });
    end.addHook([&] {
        ran.push_back("ends again");
        end.end(ProgramEnd::kError); // an end inside an end runs no hook twice
    });
    end.addHook([&] { ran.push_back("close socket"); });

    EXPECT_FALSE(end.ending());
    EXPECT_EQ(statusOf(end, ProgramEnd::kPlanned), 0);
    EXPECT_TRUE(end.ending());
    EXPECT_EQ(ran, (std::vector<std::string>{"scene dump", "failing hook", "ends again",
                                             "close socket"}));
    EXPECT_EQ(statusOf(end, ProgramEnd::kError), 1);
    EXPECT_EQ(ran.size(), 4u);
}

TEST(ProgramEndDeathTest, ProcessModeEndsWithTheStatusAfterTheHooks)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (int status : {ProgramEnd::kPlanned, ProgramEnd::kError}) {
        EXPECT_EXIT(
            {
                // Buffered, the hook's line only shows when the end flushes the streams.
                static char buffer[BUFSIZ];
                std::setvbuf(stderr, buffer, _IOFBF, sizeof buffer);
                ProgramEnd end(ProgramEnd::Mode::Process);
                end.addHook([] { std::fputs("hook ran\n", stderr); });
                end.end(status);
            },
            testing::ExitedWithCode(status), "hook ran");
    }
}

} // namespace
