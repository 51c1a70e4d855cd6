#pragma once
// The jade controls on the table surface Pic1: the jade animation, the banner behind the digits,
// the digit images of the jade reward and the jade task panel Pic_Jadetask with its three labels.
// Declared once in the lists below (ui/control_list.h); made the first time the jade task panel
// is laid out, their places are set by InitJadeTaskPanel (jade_task.cpp).

#include "media/apng/apng.h"
#include "ui/control_list.h"
#include "ui/label.h"
#include "ui/surface.h"

// Columns: type, name, last element defined with the window, start visibility.
#define MJ_JADE_CONTROLS(X)                                                                        \
    X(media::APNG, APNG_JadeKuang, 0, Hidden)                 /* the banner behind the digits */   \
    X(media::APNG, APNG_Jadefinish, 0, Hidden)                /* the jade animation */             \
    X(ui::ControlArray<media::APNG>, APNG_JadeNum, 0, Hidden) /* the digits of the reward */       \
    X(ui::Windowed<ui::Surface>, Pic_Jadetask, 0, Hidden)     /* the jade task panel */

#define MJ_JADE_PANEL_CONTROLS(X)                                                                  \
    X(ui::Label, laJadetaskname, 0, Shown)                                                         \
    X(ui::Label, LbJadedesk, 0, Shown)                                                             \
    X(ui::Label, LbJadeprize, 0, Shown)

struct JadePanelControls {
    explicit JadePanelControls(ui::Surface& surface) : surface(surface)
    {
        MJ_JADE_PANEL_CONTROLS(MJ_DEFINE_CONTROL);
    }

    ui::Surface& surface;
    MJ_JADE_PANEL_CONTROLS(MJ_CONTROL_MEMBER);
};

struct JadeControls {
    explicit JadeControls(ui::Surface& surface)
        : surface(surface), panel(*Pic_Jadetask.get()){MJ_JADE_CONTROLS(MJ_DEFINE_CONTROL)}

                                ui::Surface
                                & surface;
    MJ_JADE_CONTROLS(MJ_CONTROL_MEMBER);
    JadePanelControls panel;
};
