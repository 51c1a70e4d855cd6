#pragma once
// The main window's own controls on the table surface Pic1: the tool bar, the tip and the
// seat-shuffle display. Declared once in the list below (ui/control_list.h).

#include "ui/control_list.h"
#include "ui/image.h"
#include "ui/label.h"

// Columns: type, name, last element defined with the window, start visibility.
#define MJ_MAIN_WINDOW_CONTROLS(X)                                                                 \
    X(ui::Image, img_Tip, 0, Hidden)                                                               \
    X(ui::ControlArray<ui::Image>, AnNiu, 8, Hidden) /* tool-bar buttons */                        \
    X(ui::Image, ImgShuffle, 0, Hidden)                                                            \
    X(ui::Label, LblShuffle, 0, Hidden)                                                            \
    X(ui::Image, Picture_ani1, 0, Hidden) /* the countdown flip-book's pages */                    \
    X(ui::Image, Picture_ani2, 0, Hidden)                                                          \
    X(ui::Image, Picture_ani3, 0, Hidden)                                                          \
    X(ui::Image, Bird, 0, Shown) /* the web panel's picture */

struct MainWindowControls {
    explicit MainWindowControls(ui::Surface& surface) : surface(surface)
    {
        MJ_MAIN_WINDOW_CONTROLS(MJ_DEFINE_CONTROL);
    }

    ui::Surface& surface;
    MJ_MAIN_WINDOW_CONTROLS(MJ_CONTROL_MEMBER);
};
