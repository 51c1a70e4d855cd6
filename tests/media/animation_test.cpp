// The three-picture flip-book: the pages it shows, what Render says, looping and stopping.

#include "controls_fixture.h"
#include "media/animation/animation.h"
#include "ui/image.h"
#include "ui/timer.h"

namespace {

class FlipBook : public ControlsTest {
protected:
    FlipBook() { timer.setClock(&clock); }
    void setUp() { book.SetControl(&timer, {&a, &b, &c}, 370, 458, 111, 133, true); }
    // Which page shows: 1..3, 0 none, -1 more than one.
    int shown() const
    {
        const int count = int(a.Visible()) + int(b.Visible()) + int(c.Visible());
        if (count != 1)
            return count == 0 ? 0 : -1;
        return a.Visible() ? 1 : b.Visible() ? 2 : 3;
    }

    ui::Timer timer;
    ui::Image a{surface, QStringLiteral("Picture_ani1")};
    ui::Image b{surface, QStringLiteral("Picture_ani2")};
    ui::Image c{surface, QStringLiteral("Picture_ani3")};
    media::Animation book;
};

TEST_F(FlipBook, RenderBeforeSetControlDoesNothing)
{
    EXPECT_EQ(book.Render(), 0);
    book.Play(true, 500, false);
    EXPECT_FALSE(timer.Enabled());
}

TEST_F(FlipBook, OnceThroughEndsOnTheThirdPage)
{
    setUp();
    for (ui::Image* p : {&a, &b, &c}) {
        EXPECT_EQ(p->Left(), 458);
        EXPECT_EQ(p->Top(), 370);
        EXPECT_EQ(p->Width(), 111);
        EXPECT_EQ(p->Height(), 133);
        EXPECT_TRUE(p->Stretch());
        EXPECT_FALSE(p->Visible());
    }
    book.Play(true, 500, false);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 500);
    const std::vector<std::pair<int, int>> expected{{1, 1}, {1, 2}, {1, 3}, {2, 3}, {2, 3}};
    for (const auto& [result, page] : expected) {
        EXPECT_EQ(book.Render(), result);
        EXPECT_EQ(shown(), page);
    }
}

TEST_F(FlipBook, LoopingCyclesThePages)
{
    setUp();
    book.Play(true, 500, true);
    for (int page : {1, 2, 3, 1, 2, 3, 1}) {
        EXPECT_EQ(book.Render(), 1);
        EXPECT_EQ(shown(), page);
    }
}

TEST_F(FlipBook, StoppingHidesThePagesAndTheTimer)
{
    setUp();
    book.Play(true, 500, false);
    book.Render();
    book.Play(false, 1000, false);
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(timer.Enabled());
}

} // namespace
