#pragma once
// The controls inside the three panels of the bet strip: the strip Pic_prize (prize-pool digits,
// bet buttons and text, cigarettes held, the purchase button), the purchase panel Pic_buy (count,
// cost, free gold, order and recharge buttons) and the rules pop-up Pic_chipinfo. Each panel lists
// its controls once (ui/control_list.h); their places are the layout tables of bet_panel.cpp.

#include "ui/control_list.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/surface.h"

#include <QLineEdit>

// Columns: type, name, last element defined with the window, start visibility.
#define MJ_PRIZE_STRIP_CONTROLS(X)                                                                 \
    X(ui::ControlArray<ui::Label>, Lb_prize, 11, Hidden) /* prize-pool digits */                   \
    X(ui::Label, jc_numbj, 0, Shown)                     /* the band around the digits */          \
    X(ui::Label, jc_num, 0, Shown)                       /* over the digits */                     \
    X(ui::Image, Img_yan, 0, Shown)                      /* the rules button */                    \
    X(ui::Image, Img_reduce_bt, 0, Shown)                                                          \
    X(ui::Image, Img_add_bt, 0, Shown)                                                             \
    X(ui::Image, Img_chip_bt, 0, Shown) /* the bet confirm */                                      \
    X(ui::Label, Lb_mysmoke, 0, Shown)  /* cigarettes held */                                      \
    X(ui::Image, Img_buy_bt, 0, Shown)                                                             \
    X(ui::Windowed<QLineEdit>, Txt_chip, 0, Shown)

#define MJ_BUY_PANEL_CONTROLS(X)                                                                   \
    X(ui::Image, Img_buy_close_bt, 0, Shown)                                                       \
    X(ui::Image, Img_buy_reduce_bt, 0, Shown)                                                      \
    X(ui::Image, Img_buy_add_bt, 0, Shown)                                                         \
    X(ui::Label, Lb_buy_all, 0, Shown) /* cost */                                                  \
    X(ui::Label, Lb_buy_my, 0, Shown)  /* free gold */                                             \
    X(ui::Image, Img_buy_buy_bt, 0, Shown)                                                         \
    X(ui::ControlArray<ui::Image>, img_chzhi, 2, Shown) /* recharge buttons 1 and 2 */             \
    X(ui::Windowed<QLineEdit>, Txt_buy_num, 0, Shown)

#define MJ_CHIP_INFO_CONTROLS(X) X(ui::Label, lb_chipinfo, 0, Shown) /* the five rule lines */

struct PrizeStripControls {
    explicit PrizeStripControls(ui::Surface& surface) : surface(surface)
    {
        MJ_PRIZE_STRIP_CONTROLS(MJ_DEFINE_CONTROL);
    }

    ui::Surface& surface;
    MJ_PRIZE_STRIP_CONTROLS(MJ_CONTROL_MEMBER);
};

struct BuyPanelControls {
    explicit BuyPanelControls(ui::Surface& surface) : surface(surface)
    {
        MJ_BUY_PANEL_CONTROLS(MJ_DEFINE_CONTROL);
    }

    ui::Surface& surface;
    MJ_BUY_PANEL_CONTROLS(MJ_CONTROL_MEMBER);
};

struct ChipInfoControls {
    explicit ChipInfoControls(ui::Surface& surface) : surface(surface)
    {
        MJ_CHIP_INFO_CONTROLS(MJ_DEFINE_CONTROL);
    }

    ui::Surface& surface;
    MJ_CHIP_INFO_CONTROLS(MJ_CONTROL_MEMBER);
};

// The three panels' controls, made together the first time the bet strip is needed.
struct BetControls {
    BetControls(ui::Surface& prize, ui::Surface& buy, ui::Surface& chipInfo)
        : strip(prize), buy(buy), info(chipInfo)
    {
    }
    PrizeStripControls strip;
    BuyPanelControls buy;
    ChipInfoControls info;
};
