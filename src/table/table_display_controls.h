#pragma once
// The table display's controls on the table surface Pic1: the countdown clock, the 136 tile
// images, the compass and dealer mark, the room text, the bao panel and tile and the wealth panel.
// Declared once in the list below (ui/control_list.h); placed by the table's placement table
// (table/table_layout.h).

#include "media/anigif/uc_ani_gif.h"
#include "ui/control_list.h"
#include "ui/image.h"
#include "ui/label.h"

// Columns: type, name, last element defined with the window, start visibility.
#define MJ_TABLE_DISPLAY_CONTROLS(X)                                                               \
    X(ui::Label, Number, 0, Hidden)   /* seconds of the countdowns */                              \
    X(ui::Image, Time_Img, 0, Hidden) /* the countdown's clock picture */                          \
    X(ui::ControlArray<ui::Image>, MJ_Image, kTileImages - 1, Hidden) /* one per tile */           \
    X(ui::Image, ZhiNan, 0, Shown)                                    /* the seat-wind compass */  \
    X(ui::Image, Host, 0, Hidden)                                     /* the dealer mark */        \
    X(ui::Label, Zhuang, 0, Shown)                                    /* the dealer's wind */      \
    X(ui::Label, Location, 0, Shown)                                  /* the room title */         \
    X(ui::Image, KP_Image, 0, Hidden)                                 /* the bao tile's face */    \
    X(ui::Label, lbwealth, 0, Hidden)                                 /* the wealth multiple */    \
    X(ui::Image, Imgwealth, 0, Hidden)                                                             \
    X(ui::ControlArray<ui::Image>, imgTing, 3, Hidden) /* ting marks */                            \
    X(ui::ControlArray<ui::Image>, imgsezi, 1, Hidden) /* the two dice */                          \
    X(ui::ControlArray<ui::Label>, lbfont, 2, Hidden)  /* the rule lines */                        \
    X(ui::Label, lblDifen, 0, Hidden)                  /* the dice multiple */                     \
    X(ui::Image, imgBeishu, 0, Hidden)                 /* the stake multiple */                    \
    X(ui::Image, Bank, 0, Hidden)                      /* the bag button */                        \
    X(ui::Image, KaiPo, 0, Shown)                      /* the bao panel */                         \
    X(ui::Image, Img_bg, 0, Hidden)                    /* behind the bao change animation */       \
    X(media::ucAniGIF, bombPlayer, 0, Hidden)          /* the bao animations */

struct TableDisplayControls {
    static constexpr int kTileImages = 136;

    explicit TableDisplayControls(ui::Surface& surface) : surface(surface)
    {
        MJ_TABLE_DISPLAY_CONTROLS(MJ_DEFINE_CONTROL);
    }

    ui::Surface& surface;
    MJ_TABLE_DISPLAY_CONTROLS(MJ_CONTROL_MEMBER);
};
