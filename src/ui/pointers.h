#pragma once
// Mouse pointers by their VB values (the MousePointer property), mapped to Qt cursors.

#include <QCursor>

namespace ui {

namespace pointer {
enum : int {
    Default = 0,
    Arrow = 1,
    Cross = 2,
    IBeam = 3,
    Icon = 4,
    Size = 5,
    SizeNESW = 6,
    SizeNS = 7,
    SizeNWSE = 8,
    SizeWE = 9,
    UpArrow = 10,
    Hourglass = 11,
    NoDrop = 12,
    ArrowHourglass = 13,
    ArrowQuestion = 14,
    SizeAll = 15,
    Custom = 99, // the control's MouseIcon
};
}

// The Qt cursor shape for a VB pointer value other than Default and Custom; unknown values give
// the arrow.
Qt::CursorShape cursorShape(int mousePointer);

} // namespace ui
