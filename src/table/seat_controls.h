#pragma once
// The controls of the four seats on the table surface Pic1, each array indexed by RelSeat (0 the
// own seat, 1 left, 2 across, 3 right). Declared once in the list below (ui/control_list.h).

#include "ui/control_list.h"
#include "ui/image.h"
#include "ui/label.h"

// Columns: type, name, last element defined with the window, start visibility.
#define MJ_SEAT_CONTROLS(X)                                                                        \
    X(ui::ControlArray<ui::Image>, img_vip, 3, Hidden) /* VIP badges */                            \
    X(ui::ControlArray<ui::Image>, Tou, 3, Hidden)     /* avatars */                               \
    X(ui::ControlArray<ui::Label>, Nid, 3, Hidden)     /* names */                                 \
    X(ui::ControlArray<ui::Label>, Cash, 3, Hidden)    /* coins */                                 \
    X(ui::ControlArray<ui::Label>, Level, 3, Hidden)   /* levels */                                \
    X(ui::ControlArray<ui::Image>, OK, 3, Hidden)      /* ready marks */

struct SeatControls {
    explicit SeatControls(ui::Surface& surface) : surface(surface)
    {
        MJ_SEAT_CONTROLS(MJ_DEFINE_CONTROL);
    }

    ui::Surface& surface;
    MJ_SEAT_CONTROLS(MJ_CONTROL_MEMBER);
};
