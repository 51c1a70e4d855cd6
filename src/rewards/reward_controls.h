#pragma once
// The rewards' controls on the table surface Pic1: the jade exchange button, the treasure chests
// and the props plug-in's notice, the VIP panel, the prize-winner list button and panel, the
// lottery sprites and the three panels of the bet strip (the strip, the purchase panel and the
// rules pop-up; their own controls are in bet_controls.h). Declared once in the list below
// (ui/control_list.h).

#include "media/apng/apng.h"
#include "ui/control_list.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/surface.h"

// Columns: type, name, last element defined with the window, start visibility.
#define MJ_REWARD_CONTROLS(X)                                                                      \
    X(media::APNG, APNG_prize, 0, Hidden) /* the lottery frame */                                  \
    X(ui::Image, ImgJadeExch, 0, Shown)                                                            \
    X(ui::ControlArray<ui::Image>, ImgProp, 0, Hidden) /* the treasure chests */                   \
    X(ui::Label, LbProp, 0, Hidden)                                                                \
    X(ui::Image, ImgJadeTask, 0, Hidden)                                                           \
    X(ui::Image, img_vipshow, 0, Hidden) /* the VIP panel */                                       \
    X(ui::Image, img_buyvip, 0, Hidden)                                                            \
    X(ui::Image, img_vipclose, 0, Hidden)                                                          \
    X(ui::Image, bt_prizesort, 0, Shown)                                                           \
    X(ui::ControlArray<media::APNG>, APNG_prizenum, 0, Hidden) /* the lottery reels */             \
    X(ui::Windowed<ui::Surface>, Pic_prize, 0, Shown)          /* the bet strip */                 \
    X(ui::Windowed<ui::Surface>, Pic_prizesort, 0, Hidden)     /* the prize-winner list */         \
    X(ui::Windowed<ui::Surface>, Pic_chipinfo, 0, Hidden)      /* the betting rules */             \
    X(ui::Windowed<ui::Surface>, Pic_buy, 0, Hidden)           /* the purchase panel */

struct RewardControls {
    explicit RewardControls(ui::Surface& surface) : surface(surface)
    {
        MJ_REWARD_CONTROLS(MJ_DEFINE_CONTROL);
    }

    ui::Surface& surface;
    MJ_REWARD_CONTROLS(MJ_CONTROL_MEMBER);
};
