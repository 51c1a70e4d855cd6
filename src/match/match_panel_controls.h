#pragma once
// The controls on the two match panels of the table that the match messages and the match clock
// write: the list panel Pic_matchDetail (clock, five list rows, the detail of one match, the row
// pop-up) and the ranking panel Pic_sortDetail (own standing, time left, refresh). Their layout
// and the panels' own input come with the panels; here they are declared once and made, hidden,
// the first time the match subsystem needs them.

#include "media/inode_pic/inode_pic.h"
#include "ui/control_array.h"
#include "ui/control_list.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/surface.h"

#include <QString>
#include <array>

class QListWidget;

namespace ui {
class Surface;
}

// A list box of which only the Tag is used (the ranking panel's match id).
struct TaggedList {
    QListWidget* list = nullptr;
    QString Tag;
};

struct MatchPanelControls {
    MatchPanelControls(ui::Surface& matchDetail, ui::Surface& sortDetail);

    // On Pic_matchDetail.
    media::inode_pic ImgMatchListName;
    ui::Label LblServerTime;
    ui::ControlArray<ui::Image> ImgMatch;     // list rows 0..4
    ui::ControlArray<ui::Label> LblMathName;  // 0..4
    ui::ControlArray<ui::Label> LblMathStart; // 0..4; Tag: the row's index in ShownMatches
    ui::ControlArray<ui::Label> LblMathLeft;  // 0..4
    ui::ControlArray<ui::Label> LblMathNum;   // 0..4
    ui::Label LblShowName;                    // Tag: a match is shown in the detail area
    ui::ControlArray<ui::Label> LblShowTip;   // 0..3: the headings of the detail lines
    ui::ControlArray<ui::Label> LblShowInfo;  // 0..3
    ui::Label LblNote;
    ui::Label LblPrizeTip;
    ui::ControlArray<ui::Label> LblPrizeInfo; // prize lines, 0 made here, more as a table needs
    ui::Label LblShowLeftTime;
    ui::Image ImgSign;     // the sign-up button
    ui::Image ImgShowSign; // the sign-up state stamp
    // The row pop-up laid over the row of a previous run, a 324 x 166 picture box with its labels.
    ui::Windowed<ui::Surface> LMatchShow;
    ui::ControlArray<ui::Label> LblInfoLMatch; // 0..6
    // On Pic_sortDetail.
    ui::Label LblSortTime;
    ui::ControlArray<ui::Label> LblSortInfo; // 0..4; Tag of 0: the ranking page shown
    ui::Image ImgRefresh;
    TaggedList ListSort;
    // The close buttons: 0 of the list panel, 1 of the ranking panel.
    ui::Image ImgCloseList0, ImgCloseList1;
    std::array<ui::Image*, 2> ImgCloseList{&ImgCloseList0, &ImgCloseList1};
    // Paging of the list (0, on Pic_matchDetail) and of the ranking (1, on Pic_sortDetail).
    ui::Image ImgUppage0, ImgUppage1;
    ui::Image ImgDownpage0, ImgDownpage1;
    ui::Label LblshowPage0, LblshowPage1;
    std::array<ui::Image*, 2> ImgUppage{&ImgUppage0, &ImgUppage1};
    std::array<ui::Image*, 2> ImgDownpage{&ImgDownpage0, &ImgDownpage1};
    std::array<ui::Label*, 2> LblshowPage{&LblshowPage0, &LblshowPage1};
};
