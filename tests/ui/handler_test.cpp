// An event handler is set once: setting it again stops the program in every build, clearing it
// first allows a new one.
#include "ui/image.h"
#include "ui/surface.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

class HandlerDeathTest : public ::testing::Test {
protected:
    // The test program has a QApplication: each death test runs in a fresh process.
    HandlerDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST(Handler, RunsWhatWasSetAndMayBeClearedAndSetAgain)
{
    ui::Handler<void(int)> handler;
    EXPECT_FALSE(handler);
    std::vector<int> ran;
    handler = [&](int i) { ran.push_back(i); };
    ASSERT_TRUE(handler);
    handler(1);
    handler = nullptr;
    EXPECT_FALSE(handler);
    handler = nullptr; // clearing an empty handler is allowed too
    handler = [&](int i) { ran.push_back(10 * i); };
    handler(2);
    EXPECT_EQ(ran, (std::vector<int>{1, 20}));
}

TEST_F(HandlerDeathTest, SettingASetHandlerAgainStopsTheProgram)
{
    ui::Surface surface("Pic1");
    ui::Image image(surface, "A");
    const struct {
        const char* what;
        std::function<void()> setTwice;
    } cases[] = {
        {"a control's click",
         [&] {
             image.events().Click = [](int) {};
             image.events().Click = [](int) {};
         }},
        {"a surface's mouse down",
         [&] {
             surface.events().MouseDown = [](int, const ui::MouseEvent&) {};
             surface.events().MouseDown = [](int, const ui::MouseEvent&) {};
         }},
        {"a surface's key down",
         [&] {
             surface.KeyDown = [](int, int) {};
             surface.KeyDown = [](int, int) {};
         }},
        {"a copy of a set handler",
         [&] {
             ui::Handler<void(int)> other;
             other = [](int) {};
             image.events().DblClick = [](int) {};
             image.events().DblClick = other;
         }},
    };
    for (const auto& c : cases)
        EXPECT_DEATH(c.setTwice(), "event handler is set a second time") << c.what;
}

} // namespace
