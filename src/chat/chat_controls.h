#pragma once
// The chat's controls on the table surface Pic1: the animated emoticons per RelSeat, the notice
// list (0) and the hand status list (1), the chat line and the chat tool bar beside it (imgLocation
// its background, Lbchat the history, imgword1 the emoticons, imgword2 the quick phrases; the bag
// button Bank is the table display's). Declared once in the list below (ui/control_list.h).

#include "media/anigif/uc_ani_gif.h"
#include "ui/control_list.h"
#include "ui/image.h"
#include "ui/label.h"

#include <QLineEdit>
#include <QListWidget>

// Columns: type, name, last element defined with the window, start visibility.
#define MJ_CHAT_CONTROLS(X)                                                                        \
    X(ui::ControlArray<media::ucAniGIF>, ucAni_BBQS, 3, Hidden)                                    \
    X(ui::WindowedArray<QListWidget>, Sysmsg, 1, Shown)                                            \
    X(ui::Windowed<QLineEdit>, Chat, 0, Hidden)                                                    \
    X(ui::Image, imgLocation, 0, Hidden)                                                           \
    X(ui::Label, Lbchat, 0, Hidden)                                                                \
    X(ui::Image, imgword1, 0, Hidden)                                                              \
    X(ui::Image, imgword2, 0, Hidden)

struct ChatControls {
    explicit ChatControls(ui::Surface& surface) : surface(surface)
    {
        MJ_CHAT_CONTROLS(MJ_DEFINE_CONTROL);
    }

    ui::Surface& surface;
    MJ_CHAT_CONTROLS(MJ_CONTROL_MEMBER);
};
