#pragma once
// Key codes and shift states as the key handlers of the table code expect them (VB's KeyDown
// arguments): 112 for F1, 27 for Esc, 65..90 for letters; shift 1, ctrl 2, alt 4.

class QKeyEvent;
#include <Qt>

namespace ui {

// The VB key code of a key event, 0 for keys without one.
int vbKeyCode(const QKeyEvent& event);
// Shift 1, Ctrl 2, Alt 4.
int vbShift(Qt::KeyboardModifiers modifiers);
// Left 1, right 2, middle 4 (combined for the buttons held).
int vbButtons(Qt::MouseButtons buttons);
// The button of a VB button number (1, 2 or 4); no button for any other.
Qt::MouseButton qtButton(int vbButton);

} // namespace ui
