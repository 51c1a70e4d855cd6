#pragma once
// The table's scale: design units times ScaleX (left, width) and ScaleY (top, height) give pixels.
// 1 on a screen that holds the design size; start-up sets the small-screen scale otherwise.

namespace ui {

struct Scale {
    double ScaleX = 1.0;
    double ScaleY = 1.0;
};

} // namespace ui
