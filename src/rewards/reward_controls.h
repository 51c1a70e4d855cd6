#pragma once
// The rewards' controls on the table surface Pic1: the jade exchange button and the treasure-chest
// notice. Declared once in the list below (ui/control_list.h).

#include "ui/control_list.h"
#include "ui/image.h"
#include "ui/label.h"

// Columns: type, name, last element defined with the window, start visibility.
#define MJ_REWARD_CONTROLS(X)                                                                      \
    X(ui::Image, ImgJadeExch, 0, Shown)                                                            \
    X(ui::Label, LbProp, 0, Hidden)                                                                \
    X(ui::Image, Img_chip_bt, 0, Shown) /* the bet button */                                       \
    X(ui::Image, ImgJadeTask, 0, Hidden)                                                           \
    X(ui::Image, img_vipshow, 0, Hidden) /* the VIP panel */                                       \
    X(ui::Image, img_buyvip, 0, Hidden)                                                            \
    X(ui::Image, img_vipclose, 0, Hidden)

struct RewardControls {
    explicit RewardControls(ui::Surface& surface)
        : surface(surface){MJ_REWARD_CONTROLS(MJ_DEFINE_CONTROL)}

          ui::Surface
          & surface;
    MJ_REWARD_CONTROLS(MJ_CONTROL_MEMBER)
};
