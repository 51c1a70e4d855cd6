// Dragging a frameless window by its body: a click moves nothing, a drag moves the window with the
// pointer. The test platform has no system move, so the window follows the pointer by hand, unless
// a test stands in for the window system's move. A window drawn inside another follows by hand and
// stays inside it.
#include "ui/window_drag.h"

#include "ui/form.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <vector>

namespace {

class WindowDrag : public ::testing::Test {
protected:
    void SetUp() override
    {
        window_.setWindowFlags(Qt::FramelessWindowHint);
        window_.setGeometry(100, 80, 200, 150);
        body_.setGeometry(0, 0, 200, 150);
        window_.show();
        start_ = window_.pos();
    }
    void TearDown() override { ui::setSystemMove({}); }

    // The window system takes every move it is asked for, and the test keeps the windows asked.
    void systemMoveTakes()
    {
        ui::setSystemMove([this](QWindow& w) {
            systemMoves_.push_back(&w);
            return true;
        });
    }

    // A mouse event on the window's body at a point of the screen.
    void send(QEvent::Type type, QPoint onScreen, Qt::MouseButton button, Qt::MouseButtons held)
    {
        const QPointF local = target_->mapFromGlobal(QPointF(onScreen));
        QMouseEvent event(type, local, QPointF(onScreen), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(target_, &event);
    }
    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        send(QEvent::MouseButtonPress, at, button, button);
        ui::dragWindowOnMotion(*target_, at, button);
    }
    void moveHeld(QPoint to, Qt::MouseButtons held = Qt::LeftButton)
    {
        send(QEvent::MouseMove, to, Qt::NoButton, held);
    }
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        send(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }

    // A window that has windows drawn inside it.
    QWidget owner_;
    QWidget window_;
    QWidget body_{&window_};
    // Where the mouse events go.
    QWidget* target_ = &body_;
    QPoint start_;
    std::vector<QWindow*> systemMoves_;
};

TEST_F(WindowDrag, AClickMovesNothing)
{
    // A still hand, and one that shakes by a pixel between the press and the release.
    for (const QPoint shake : {QPoint(0, 0), QPoint(1, 1)}) {
        const QPoint at = start_ + QPoint(20, 30);
        press(at);
        moveHeld(at + shake);
        release(at + shake);
        // Nor does the pointer's next move, with or without a button.
        send(QEvent::MouseMove, at + QPoint(50, 50), Qt::NoButton, Qt::NoButton);
        moveHeld(at + QPoint(60, 60));
        EXPECT_EQ(window_.pos(), start_) << shake.x();
    }
}

TEST_F(WindowDrag, ADragMovesTheWindowWithThePointerUntilTheRelease)
{
    const QPoint at = start_ + QPoint(20, 30);
    press(at);
    moveHeld(at + QPoint(10, 0));
    EXPECT_EQ(window_.pos(), start_ + QPoint(10, 0));
    moveHeld(at + QPoint(40, 25));
    EXPECT_EQ(window_.pos(), start_ + QPoint(40, 25));
    release(at + QPoint(40, 25));
    moveHeld(at + QPoint(90, 90));
    EXPECT_EQ(window_.pos(), start_ + QPoint(40, 25));
}

TEST_F(WindowDrag, TheWindowSystemTakesTheMoveOnlyOnceThePointerMovesWithTheButtonHeld)
{
    systemMoveTakes();
    const QPoint at = start_ + QPoint(20, 30);
    // A click, then the pointer moving with no button held, and with one held that was pressed
    // elsewhere.
    press(at);
    release(at);
    send(QEvent::MouseMove, at + QPoint(30, 30), Qt::NoButton, Qt::NoButton);
    moveHeld(at + QPoint(60, 60));
    EXPECT_TRUE(systemMoves_.empty()) << "a click started the window system's move";
    EXPECT_EQ(window_.pos(), start_);

    // A drag: nothing at the press, nor while the hand shakes; then once, and the window is the
    // window system's to move.
    press(at);
    moveHeld(at + QPoint(1, 1));
    EXPECT_TRUE(systemMoves_.empty()) << "started before the pointer moved with the button held";
    moveHeld(at + QPoint(10, 0));
    moveHeld(at + QPoint(40, 25));
    release(at + QPoint(40, 25));
    EXPECT_EQ(systemMoves_, std::vector<QWindow*>{window_.windowHandle()});
    EXPECT_EQ(window_.pos(), start_) << "moved by hand as well";
}

TEST_F(WindowDrag, AnyButtonDragsUntilItsOwnRelease)
{
    // The window system's move follows the left button; the others move the window by hand.
    systemMoveTakes();
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(button);
        window_.move(start_);
        const QPoint at = start_ + QPoint(20, 30);
        // The pointer moving with another button held is no drag of this one.
        press(at, button);
        moveHeld(at + QPoint(10, 10), Qt::LeftButton);
        EXPECT_EQ(window_.pos(), start_);
        release(at + QPoint(10, 10), button);

        press(at, button);
        moveHeld(at + QPoint(10, 0), button);
        EXPECT_EQ(window_.pos(), start_ + QPoint(10, 0));
        // Another button pressed and released on the way leaves the drag as it is.
        moveHeld(at + QPoint(20, 5), button | Qt::LeftButton);
        release(at + QPoint(20, 5), Qt::LeftButton);
        moveHeld(at + QPoint(40, 25), button);
        EXPECT_EQ(window_.pos(), start_ + QPoint(40, 25));
        release(at + QPoint(40, 25), button);
        moveHeld(at + QPoint(90, 90), button);
        EXPECT_EQ(window_.pos(), start_ + QPoint(40, 25)) << "moved after the release";
    }
    EXPECT_TRUE(systemMoves_.empty());
}

TEST_F(WindowDrag, AWindowDrawnInsideAnotherFollowsByHandAndStaysInsideIt)
{
    systemMoveTakes();
    owner_.setGeometry(100, 80, 400, 300);
    ui::Form inside(QStringLiteral("Inside"), Qt::Tool | Qt::FramelessWindowHint, &owner_);
    QWidget insideBody(&inside);
    inside.setGeometry(50, 40, 200, 150);
    insideBody.setGeometry(0, 0, 200, 150);
    owner_.show();
    inside.show();
    ASSERT_FALSE(inside.isWindow());
    target_ = &insideBody;
    const QPoint inOwner(50, 40);
    const QPoint at = owner_.mapToGlobal(inOwner + QPoint(20, 30));
    press(at);
    moveHeld(at + QPoint(30, 20));
    EXPECT_EQ(inside.pos(), inOwner + QPoint(30, 20));
    // Past the owner's right and bottom, then past its left and top: at its edges.
    moveHeld(at + QPoint(500, 500));
    EXPECT_EQ(inside.pos(), QPoint(400 - 200, 300 - 150));
    moveHeld(at - QPoint(500, 500));
    EXPECT_EQ(inside.pos(), QPoint(0, 0));
    release(at - QPoint(500, 500));
    EXPECT_TRUE(systemMoves_.empty()) << "the window system was asked to move a window inside";
}

} // namespace
