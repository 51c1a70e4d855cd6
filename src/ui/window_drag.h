#pragma once
// Dragging a frameless window by a press on its body. The drag starts only once the pointer moves
// with the pressed button held, so that a click never moves the window: then the window system
// moves it (QWindow::startSystemMove), or, where the platform refuses, the window follows the mouse
// by hand until that button is released. A window drawn inside another (ui::Form) always follows by
// hand, and stays inside its owner. A release before that ends it.

#include <QPoint>
#include <Qt>

#include <functional>

class QWidget;
class QWindow;

namespace ui {

// Call from the press on the window's body, with where the press was on the screen and the button
// that was pressed.
void dragWindowOnMotion(QWidget& window, QPoint pressedAt, Qt::MouseButton button = Qt::LeftButton);

// How the window system is asked to take a window's move, QWindow::startSystemMove unless replaced:
// true when it took it. Tests replace it; an empty function puts the platform's back.
using SystemMove = std::function<bool(QWindow&)>;
void setSystemMove(SystemMove move);

} // namespace ui
