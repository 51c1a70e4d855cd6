#pragma once
// The window that scaled_window_peer shows and the window system tests look at, in the window's
// own pixels: plain blocks of colour on a coloured back, one inside another, and a text box.

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>

namespace scaledwindow {

struct Block {
    QRect place; // in its parent
    QRgb colour;
};

inline constexpr QSize kWindow(400, 300);
inline constexpr QRgb kBack = 0x2030A0;
// A block that moves, from its place to kMoved.
inline constexpr Block kMoving{QRect(30, 30, 120, 80), 0xE02020};
inline constexpr QPoint kMoved(30, 170);
// A block with another inside it.
inline constexpr Block kOuter{QRect(200, 30, 170, 130), 0xE0E020};
inline constexpr Block kInner{QRect(40, 40, 80, 50), 0x20C040};
// A text box, whose text changes.
inline constexpr QRect kText(200, 200, 170, 30);
inline constexpr char kFirstText[] = "typed";
inline constexpr char kChangedText[] = "typed a little more";

} // namespace scaledwindow
