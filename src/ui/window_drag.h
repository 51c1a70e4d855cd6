#pragma once
// Dragging a frameless window by a press on its body. The drag starts only once the pointer moves
// with the button held, so that a click never moves the window: then the window system moves it
// (QWindow::startSystemMove), or, where the platform refuses, the window follows the mouse by
// hand until the button is released. A release before that ends it.

#include <QPoint>

class QWidget;

namespace ui {

// Call from the press on the window's body, with where the press was on the screen.
void dragWindowOnMotion(QWidget& window, QPoint pressedAt);

} // namespace ui
