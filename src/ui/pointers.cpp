#include "ui/pointers.h"

namespace ui {

Qt::CursorShape cursorShape(int mousePointer)
{
    switch (mousePointer) {
    case pointer::Cross:
        return Qt::CrossCursor;
    case pointer::IBeam:
        return Qt::IBeamCursor;
    case pointer::Size:
    case pointer::SizeAll:
        return Qt::SizeAllCursor;
    case pointer::SizeNESW:
        return Qt::SizeBDiagCursor;
    case pointer::SizeNS:
        return Qt::SizeVerCursor;
    case pointer::SizeNWSE:
        return Qt::SizeFDiagCursor;
    case pointer::SizeWE:
        return Qt::SizeHorCursor;
    case pointer::UpArrow:
        return Qt::UpArrowCursor;
    case pointer::Hourglass:
        return Qt::WaitCursor;
    case pointer::NoDrop:
        return Qt::ForbiddenCursor;
    case pointer::ArrowHourglass:
        return Qt::BusyCursor;
    case pointer::ArrowQuestion:
        return Qt::WhatsThisCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace ui
