#pragma once
// The match panels and buttons on the table surface Pic1. Declared once in the list below
// (ui/control_list.h).

#include "media/inode_pic/inode_pic.h"
#include "media/moveword/move_word.h"
#include "ui/control_list.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/surface.h"

#include <QWidget>

// Columns: type, name, last element defined with the window, start visibility.
#define MJ_MATCH_CONTROLS(X)                                                                       \
    X(media::inode_pic, ImgShowMatch, 0, Hidden)                                                   \
    X(media::inode_pic, ImgShowSort, 0, Hidden)                                                    \
    X(ui::Image, ImgOpenMatchBtn, 0, Hidden)                                                       \
    X(ui::Label, lbl_matchtime, 0, Hidden)                                                         \
    X(ui::Windowed<ui::Surface>, pic_matchinfo, 0, Hidden)   /* the match room's panel */          \
    X(ui::ControlArray<ui::Label>, lbl_score, 3, Shown)      /* match score per RelSeat */         \
    X(ui::ControlArray<ui::Label>, lbl_sort, 3, Shown)       /* match ranking per RelSeat */       \
    X(media::moveWord, moveWord1, 0, Hidden)                 /* scrolling notices */               \
    X(ui::Windowed<ui::Surface>, Pic_matchDetail, 0, Hidden) /* the match list panel */            \
    X(ui::Windowed<ui::Surface>, Pic_sortDetail, 0, Hidden)  /* the ranking panel */

struct MatchControls {
    explicit MatchControls(ui::Surface& surface);

    ui::Surface& surface;
    MJ_MATCH_CONTROLS(MJ_CONTROL_MEMBER);
    // The match room's texts, on its panel (0, 1 the match clock's, 2 the room value).
    ui::ControlArray<ui::Label> lbl_matchinfo{*pic_matchinfo, QStringLiteral("lbl_matchinfo")};
};
