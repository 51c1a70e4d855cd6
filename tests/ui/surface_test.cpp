// Stacking and mouse routing on a surface: which control an event reaches, capture, the order of
// the events of a click and a double click, and VB's button and shift values.

#include "ui/image.h"
#include "ui/label.h"
#include "ui/pointers.h"
#include "ui_test_support.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace uitest;
using Lines = std::vector<std::string>;

namespace {

QStringList order(const ui::Surface& s)
{
    QStringList names;
    for (const ui::Control* c : s.controls())
        names << c->Name();
    return names;
}

} // namespace

TEST(SurfaceStacking, NewControlsGoToTheFrontAndZOrderMovesThem)
{
    ui::Surface s("Pic1");
    ui::Image a(s, "A"), b(s, "B"), c(s, "C");
    EXPECT_EQ(order(s), (QStringList{"A", "B", "C"}));

    c.ZOrder(1);
    EXPECT_EQ(order(s), (QStringList{"C", "A", "B"}));
    a.ZOrder(0);
    EXPECT_EQ(order(s), (QStringList{"C", "B", "A"}));
    a.ZOrder(); // the default is the front; already there
    EXPECT_EQ(order(s), (QStringList{"C", "B", "A"}));
    c.ZOrder(1); // already at the back
    EXPECT_EQ(order(s), (QStringList{"C", "B", "A"}));
    EXPECT_EQ(s.zRank(c), 0);
    EXPECT_EQ(s.zRank(a), 2);

    ui::Surface other("Pic2");
    EXPECT_EQ(other.zRank(a), -1);
}

TEST(SurfaceStacking, DestroyedControlsLeaveTheList)
{
    ui::Surface s("Pic1");
    ui::Image a(s, "A");
    {
        ui::Label b(s, "B");
        EXPECT_EQ(s.controls().size(), 2u);
    }
    EXPECT_EQ(order(s), (QStringList{"A"}));
}

TEST(SurfaceStacking, MovesAfterTheFrontOrBackControlWentKeepTheOrder)
{
    ui::Surface s("Pic1");
    ui::Image a(s, "A"), b(s, "B");
    {
        ui::Image back(s, "Back"), front(s, "Front");
        back.ZOrder(1);
        EXPECT_EQ(order(s), (QStringList{"Back", "A", "B", "Front"}));
    }
    a.ZOrder(1);
    b.ZOrder(0);
    EXPECT_EQ(order(s), (QStringList{"A", "B"}));
    b.ZOrder(1);
    EXPECT_EQ(order(s), (QStringList{"B", "A"}));
    ui::Image c(s, "C");
    a.ZOrder(0);
    EXPECT_EQ(order(s), (QStringList{"B", "C", "A"}));
    EXPECT_EQ(s.zRank(c), 1);
}

TEST(SurfaceStacking, ControlsOutlivingTheirSurfaceAreDetached)
{
    auto s = std::make_unique<ui::Surface>("Pic1");
    ui::Image a(*s, "A");
    s.reset();
    EXPECT_EQ(a.surface(), nullptr);
    a.Move(1, 2, 3, 4); // no surface to repaint: nothing happens but the model
    a.ZOrder(0);
    EXPECT_EQ(a.Width(), 3);
}

// Two controls on the same spot, Back below Front, in every state; which one gets the click.
TEST(SurfaceRouting, ClickReachesTopmostVisibleEnabledControl)
{
    struct Case {
        const char* name;
        bool frontVisible, frontEnabled, backVisible, backEnabled, frontSentBack;
        QPointF point;
        const char* expected;
    };
    const Case cases[] = {
        {"both showing", true, true, true, true, false, {15, 15}, "Click Front(-1)"},
        {"front hidden", false, true, true, true, false, {15, 15}, "Click Back(-1)"},
        {"front disabled", true, false, true, true, false, {15, 15}, "Click Back(-1)"},
        {"both disabled", true, false, true, false, false, {15, 15}, "Click Pic1(-1)"},
        {"both hidden", false, true, false, true, false, {15, 15}, "Click Pic1(-1)"},
        {"front sent back", true, true, true, true, true, {15, 15}, "Click Back(-1)"},
        {"only front reaches", true, true, true, true, false, {35, 15}, "Click Front(-1)"},
        {"blank area", true, true, true, true, false, {90, 90}, "Click Pic1(-1)"},
        {"right edge is outside", true, true, true, true, false, {50, 15}, "Click Pic1(-1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::Surface s("Pic1");
        s.resize(100, 100);
        ui::Image back(s, "Back");
        back.Move(10, 10, 20, 20);
        ui::Label front(s, "Front");
        front.Move(10, 10, 40, 20);
        back.setVisible(c.backVisible);
        back.setEnabled(c.backEnabled);
        front.setVisible(c.frontVisible);
        front.setEnabled(c.frontEnabled);
        if (c.frontSentBack)
            front.ZOrder(1);
        EventLog log;
        log.hook(back);
        log.hook(front);
        log.hook(s);
        click(s, c.point);
        const Lines lines = log.take();
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[2], c.expected);
    }
}

TEST(SurfaceRouting, FractionalGeometryIsHitWhereItIsPainted)
{
    ui::Surface s("Pic1");
    ui::Image a(s, "A");
    a.Move(10.5, 20.5, 10, 10); // painted at 10, 20 (half to even)
    EXPECT_EQ(s.controlAt({10.2, 20.2}), &a);
    EXPECT_EQ(s.controlAt({9.9, 20.2}), nullptr);
    EXPECT_EQ(s.controlAt({19.9, 29.9}), &a);
    EXPECT_EQ(s.controlAt({20, 25}), nullptr);
    a.Move(11.5, 21.5); // painted at 12, 22
    EXPECT_EQ(s.controlAt({11.8, 22}), nullptr);
    EXPECT_EQ(s.controlAt({12, 22}), &a);
}

TEST(SurfaceRouting, MouseCoordinatesAreTheControlsOwn)
{
    ui::Surface s("Pic1");
    ui::Image a(s, "A");
    a.Move(10.5, 20, 30, 30);
    EventLog log;
    log.hook(a);
    press(s, {15, 30});
    EXPECT_DOUBLE_EQ(log.last.X, 4.5);
    EXPECT_DOUBLE_EQ(log.last.Y, 10);

    log.hook(s);
    a.setVisible(false);
    release(s, {15, 30});
    press(s, {15, 30});
    EXPECT_EQ(log.take().back(), "Down Pic1(-1) b1 s0");
    EXPECT_DOUBLE_EQ(log.last.X, 15);
    EXPECT_DOUBLE_EQ(log.last.Y, 30);
}

// Two images side by side, A at 0..50 and B at 100..150, whose events are logged.
class SurfaceCapture : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.resize(200, 200);
        a.Move(0, 0, 50, 50);
        b.Move(100, 0, 50, 50);
        log.hook(a);
        log.hook(b);
    }

    ui::Surface s{"Pic1"};
    ui::Image a{s, "A"};
    ui::Image b{s, "B"};
    EventLog log;
};

TEST_F(SurfaceCapture, PressCapturesUntilRelease)
{
    log.hook(s);

    press(s, {10, 10});
    move(s, {120, 10}, Qt::LeftButton); // over B, still A's
    EXPECT_DOUBLE_EQ(log.last.X, 120);
    move(s, {180, 180}, Qt::LeftButton); // blank area, still A's
    release(s, {120, 10});               // released over B: no click
    EXPECT_EQ(log.take(), (Lines{"Down A(-1) b1 s0", "Move A(-1) b1 s0", "Move A(-1) b1 s0",
                                 "Up A(-1) b1 s0"}));

    // Back over the pressed control: the click follows.
    press(s, {10, 10});
    move(s, {120, 10}, Qt::LeftButton);
    release(s, {20, 20});
    EXPECT_EQ(log.take(),
              (Lines{"Down A(-1) b1 s0", "Move A(-1) b1 s0", "Up A(-1) b1 s0", "Click A(-1)"}));

    // After the release, moves go to what is under the pointer again.
    move(s, {120, 10});
    move(s, {180, 180});
    EXPECT_EQ(log.take(), (Lines{"Move B(-1) b0 s0", "Move Pic1(-1) b0 s0"}));

    // A press on the blank area captures for the surface itself.
    press(s, {180, 180});
    move(s, {10, 10}, Qt::LeftButton);
    release(s, {10, 10});
    EXPECT_EQ(log.take(),
              (Lines{"Down Pic1(-1) b1 s0", "Move Pic1(-1) b1 s0", "Up Pic1(-1) b1 s0"}));
}

TEST_F(SurfaceCapture, LostReleaseEndsTheCapture)
{
    press(s, {10, 10}); // its release goes to a pop-up
    move(s, {120, 10});
    press(s, {120, 10}); // the release of this press is lost too
    click(s, {10, 10});
    EXPECT_EQ(log.take(), (Lines{"Down A(-1) b1 s0", "Move B(-1) b0 s0", "Down B(-1) b1 s0",
                                 "Down A(-1) b1 s0", "Up A(-1) b1 s0", "Click A(-1)"}));
}

TEST_F(SurfaceCapture, SecondButtonGoesToTheCapturingControl)
{
    press(s, {10, 10});
    mouse(s, QEvent::MouseButtonPress, {120, 10}, Qt::RightButton,
          Qt::LeftButton | Qt::RightButton);
    mouse(s, QEvent::MouseButtonRelease, {120, 10}, Qt::LeftButton, Qt::RightButton);
    mouse(s, QEvent::MouseButtonRelease, {10, 10}, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(log.take(), (Lines{"Down A(-1) b1 s0", "Down A(-1) b2 s0", "Up A(-1) b1 s0",
                                 "Up A(-1) b2 s0", "Click A(-1)"}));
}

TEST(SurfaceRouting, ButtonAndShiftValues)
{
    struct Case {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        int vbButton, vbShift;
        bool clicks;
    };
    const Case cases[] = {
        {Qt::LeftButton, Qt::NoModifier, 1, 0, true},
        {Qt::RightButton, Qt::ShiftModifier, 2, 1, true},
        {Qt::MiddleButton, Qt::ControlModifier, 4, 2, false},
        {Qt::LeftButton, Qt::AltModifier, 1, 4, true},
        {Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, 2, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vbButton * 10 + c.vbShift);
        ui::Surface s("Pic1");
        ui::Image a(s, "A");
        a.Move(0, 0, 50, 50);
        EventLog log;
        log.hook(a);
        press(s, {5, 5}, c.button, c.modifiers);
        EXPECT_EQ(log.last.Button, c.vbButton);
        EXPECT_EQ(log.last.Shift, c.vbShift);
        release(s, {5, 5}, c.button, c.modifiers);
        EXPECT_EQ(log.last.Button, c.vbButton);
        EXPECT_EQ(log.last.Shift, c.vbShift);
        EXPECT_EQ(log.take().back() == "Click A(-1)", c.clicks);
    }
}

TEST(SurfaceRouting, MouseMoveGivesTheButtonsHeld)
{
    ui::Surface s("Pic1");
    ui::Image a(s, "A");
    a.Move(0, 0, 50, 50);
    EventLog log;
    log.hook(a);
    move(s, {5, 5}, Qt::LeftButton | Qt::RightButton | Qt::MiddleButton, Qt::ControlModifier);
    EXPECT_EQ(log.last.Button, 7);
    EXPECT_EQ(log.last.Shift, 2);
    move(s, {6, 6}, Qt::RightButton);
    EXPECT_EQ(log.last.Button, 2);
}

TEST_F(SurfaceCapture, DoubleClickFollowsVbOrder)
{
    press(s, {5, 5});
    release(s, {5, 5});
    mouse(s, QEvent::MouseButtonDblClick, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    release(s, {5, 5});
    click(s, {5, 5}); // a later single click is a click again
    EXPECT_EQ(log.take(),
              (Lines{"Down A(-1) b1 s0", "Up A(-1) b1 s0", "Click A(-1)", "DblClick A(-1)",
                     "Up A(-1) b1 s0", "Down A(-1) b1 s0", "Up A(-1) b1 s0", "Click A(-1)"}));

    // The second press on another control is a press of its own.
    click(s, {5, 5});
    mouse(s, QEvent::MouseButtonDblClick, {105, 5}, Qt::LeftButton, Qt::LeftButton);
    release(s, {105, 5});
    EXPECT_EQ(log.take(), (Lines{"Down A(-1) b1 s0", "Up A(-1) b1 s0", "Click A(-1)",
                                 "Down B(-1) b1 s0", "Up B(-1) b1 s0", "Click B(-1)"}));

    // A right double click is two right clicks.
    click(s, {5, 5}, Qt::RightButton);
    mouse(s, QEvent::MouseButtonDblClick, {5, 5}, Qt::RightButton, Qt::RightButton);
    release(s, {5, 5}, Qt::RightButton);
    EXPECT_EQ(log.take(), (Lines{"Down A(-1) b2 s0", "Up A(-1) b2 s0", "Click A(-1)",
                                 "Down A(-1) b2 s0", "Up A(-1) b2 s0", "Click A(-1)"}));
}

TEST(SurfaceRouting, ControlDestroyedByItsOwnHandler)
{
    ui::Surface s("Pic1");
    ui::Image below(s, "Below");
    below.Move(0, 0, 50, 50);
    auto a = std::make_unique<ui::Image>(s, "A");
    a->Move(0, 0, 50, 50);
    EventLog log;
    log.hook(below);
    a->events().MouseDown = [&](int, const ui::MouseEvent&) { a.reset(); };
    press(s, {5, 5});
    move(s, {6, 6}, Qt::LeftButton);
    release(s, {5, 5});
    // The capture was lost with the control: nothing reaches the control below until the release.
    EXPECT_TRUE(log.take().empty());
    click(s, {5, 5});
    EXPECT_EQ(log.take(), (Lines{"Down Below(-1) b1 s0", "Up Below(-1) b1 s0", "Click Below(-1)"}));
}

TEST(SurfaceRouting, HandlerMayReplaceItself)
{
    ui::Surface s("Pic1");
    ui::Image a(s, "A");
    a.Move(0, 0, 50, 50);
    int first = 0, second = 0;
    a.events().Click = [&](int) {
        ++first;
        a.events().Click = nullptr; // a handler is replaced by clearing it first
        a.events().Click = [&](int) { ++second; };
    };
    click(s, {5, 5});
    click(s, {5, 5});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(SurfacePointer, ControlPointerShowsOverTheControl)
{
    ui::Surface s("Pic1");
    s.resize(200, 200);
    ui::Image a(s, "A"), b(s, "B");
    a.Move(0, 0, 50, 50);
    b.Move(100, 0, 50, 50);
    a.setMousePointer(ui::pointer::Hourglass);
    QPixmap hand(32, 32);
    hand.fill(Qt::red);
    b.setMouseIcon(QCursor(hand, 12, 4));
    b.setMousePointer(ui::pointer::Custom);

    move(s, {5, 5});
    EXPECT_EQ(s.cursor().shape(), Qt::WaitCursor);
    move(s, {105, 5});
    EXPECT_EQ(s.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(s.cursor().hotSpot(), QPoint(12, 4));
    move(s, {180, 180});
    EXPECT_EQ(s.cursor().shape(), Qt::ArrowCursor); // the surface's own default

    // A change of the pointer under the mouse shows at once.
    move(s, {5, 5});
    a.setMousePointer(ui::pointer::Cross);
    EXPECT_EQ(s.cursor().shape(), Qt::CrossCursor);
    a.setMousePointer(ui::pointer::Default); // the surface's pointer
    EXPECT_EQ(s.cursor().shape(), Qt::ArrowCursor);
    a.setMousePointer(ui::pointer::Hourglass);
    EXPECT_EQ(s.cursor().shape(), Qt::WaitCursor);
    a.setVisible(false);
    EXPECT_EQ(s.cursor().shape(), Qt::ArrowCursor);
}

TEST(SurfaceKeys, KeyDownAndKeyUpGetVbCodes)
{
    struct Case {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        int code, shift;
    };
    const Case cases[] = {
        {Qt::Key_F1, Qt::NoModifier, 112, 0},    {Qt::Key_F6, Qt::NoModifier, 117, 0},
        {Qt::Key_Escape, Qt::NoModifier, 27, 0}, {Qt::Key_C, Qt::AltModifier, 67, 4},
        {Qt::Key_5, Qt::ShiftModifier, 53, 1},   {Qt::Key_Return, Qt::ControlModifier, 13, 2},
    };
    ui::Surface s("Pic1");
    std::vector<std::pair<int, int>> down, up;
    s.KeyDown = [&](int code, int shift) { down.emplace_back(code, shift); };
    s.KeyUp = [&](int code, int shift) { up.emplace_back(code, shift); };
    for (const Case& c : cases) {
        QKeyEvent press(QEvent::KeyPress, c.qtKey, c.modifiers);
        QCoreApplication::sendEvent(&s, &press);
        QKeyEvent release(QEvent::KeyRelease, c.qtKey, c.modifiers);
        QCoreApplication::sendEvent(&s, &release);
        const std::vector<std::pair<int, int>> expected{{c.code, c.shift}};
        EXPECT_EQ(down, expected) << c.qtKey;
        EXPECT_EQ(up, expected) << c.qtKey;
        down.clear();
        up.clear();
    }
    // A key without a VB code reaches no handler.
    QKeyEvent menu(QEvent::KeyPress, Qt::Key_Menu, Qt::NoModifier);
    QCoreApplication::sendEvent(&s, &menu);
    EXPECT_TRUE(down.empty());
}

namespace {

TEST(SurfacePicture, APictureWhenNeededIsMadeOnceOnFirstDrawingOrAsking)
{
    ui::Surface s(QStringLiteral("Pic_prizesort"));
    s.resize(20, 20);
    QPixmap red(20, 20);
    red.fill(Qt::red);
    int made = 0;
    const auto make = [&] {
        ++made;
        return ui::Picture{0, red};
    };

    s.setPictureWhenNeeded(make);
    EXPECT_EQ(made, 0) << "a hidden panel holds no picture";
    EXPECT_EQ(s.grab().toImage().pixel(5, 5), QColor(Qt::red).rgb());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(s.picture().pixmap.size(), QSize(20, 20));
    EXPECT_EQ(made, 1) << "made once";

    // Replaced before it was needed: never made.
    s.setPictureWhenNeeded(make);
    s.clearPicture();
    EXPECT_TRUE(s.picture().isNull());
    EXPECT_EQ(made, 1);

    // Asked for before any drawing.
    s.setPictureWhenNeeded(make);
    EXPECT_FALSE(s.picture().isNull());
    EXPECT_EQ(made, 2);
}

TEST(SurfacePicture, BackAroundPictureOnlyShowsWhatLiesUnderThroughThePicture)
{
    // A panel whose picture has a see-through corner, on a red table.
    ui::Surface table(QStringLiteral("Pic1"));
    table.resize(40, 40);
    table.setBackColor(ui::RGB(255, 0, 0));
    ui::Surface panel(QStringLiteral("Panel"), &table);
    panel.setGeometry(10, 10, 20, 20);
    panel.setBackColor(ui::RGB(0, 0, 255));
    QImage art(16, 16, QImage::Format_ARGB32);
    art.fill(Qt::green);
    art.setPixel(0, 0, qRgba(0, 0, 0, 0));
    panel.setPicture(ui::Picture{0, QPixmap::fromImage(art)});

    const auto at = [&](int x, int y) {
        return QColor(table.grab().toImage().pixel(x, y)).name().toStdString();
    };
    EXPECT_EQ(at(10, 10), "#0000ff") << "by default the back colour shows";

    panel.setBackAroundPictureOnly(true);
    EXPECT_EQ(at(10, 10), "#ff0000") << "the table through the picture's corner";
    EXPECT_EQ(at(15, 15), "#00ff00") << "the picture";
    EXPECT_EQ(at(28, 28), "#0000ff") << "the back colour around the picture";
}

} // namespace
