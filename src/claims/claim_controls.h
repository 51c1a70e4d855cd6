#pragma once
// The claim display's controls on the table surface Pic1: the speech bubbles and the action word.
// Declared once in the list below (ui/control_list.h).

#include "ui/control_list.h"
#include "ui/image.h"

// Columns: type, name, last element defined with the window, start visibility.
#define MJ_CLAIM_CONTROLS(X)                                                                       \
    X(ui::ControlArray<ui::Image>, Speak, 5, Hidden)     /* speech bubbles */                      \
    X(ui::Image, Words, 0, Hidden)                       /* the claim's action word */             \
    X(ui::ControlArray<ui::Image>, Operation, 6, Hidden) /* claim buttons */                       \
    X(ui::ControlArray<ui::Image>, Chi, 5, Hidden)       /* chi choices */                         \
    X(ui::ControlArray<ui::Image>, Gang, 4, Hidden)      /* kong choices */                        \
    X(ui::ControlArray<ui::Image>, FGang, 14, Hidden)    /* wind-egg choices */

struct ClaimControls {
    explicit ClaimControls(ui::Surface& surface) : surface(surface)
    {
        MJ_CLAIM_CONTROLS(MJ_DEFINE_CONTROL);
    }

    ui::Surface& surface;
    MJ_CLAIM_CONTROLS(MJ_CONTROL_MEMBER);
};
