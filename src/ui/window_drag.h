#pragma once
// Dragging a frameless window by a press on its body: the window system moves it
// (QWindow::startSystemMove); where the platform refuses, the window follows the mouse by hand
// until the button is released.

class QWidget;
class QMouseEvent;

namespace ui {

// Call from the press on the window's body; returns true when the drag has started.
bool startWindowDrag(QWidget& window, const QMouseEvent& press);

} // namespace ui
