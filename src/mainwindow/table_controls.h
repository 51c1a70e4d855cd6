#pragma once
// The main window's table controls that the scheduler and the dispatcher drive: the countdown, the
// tile images, the tool bar, the speech bubbles, the badges and panels. They lie on MainForm's
// table surface Pic1 and are made the first time anything asks for them.
//
// Until the table layout places them, they sit where they are made (hidden, at 0, 0); the web
// panels are small stand-ins that keep what is asked of them. The windowed
// controls (list boxes, the chat box, the match panels) are child widgets of Pic1, which owns them;
// the notice lists sit at a provisional place until the table layout places them.

#include "media/anigif/uc_ani_gif.h"
#include "media/inode_pic/inode_pic.h"
#include "ui/control_array.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/timer.h"

#include <QString>
#include <array>

class QLineEdit;
class QListWidget;
class QWidget;

namespace ui {
class Surface;
}

// A web panel on the main window (WebBrowser1, WebBrowser2): it remembers the address it was sent
// to and whether it shows.
struct WebPanel {
    QString LocationURL;
    bool Visible = false;
    void Navigate(const QString& url) { LocationURL = url; }
    void setVisible(bool visible) { Visible = visible; }
    void ZOrder(int) {}
};

struct TableControls {
    explicit TableControls(ui::Surface& pic1);

    static constexpr int kTileImages = 136;

    ui::Label Number;   // seconds of the turn and continue countdowns
    ui::Image Time_Img; // the countdown's clock picture
    ui::Image img_Tip;
    ui::ControlArray<ui::Image> MJ_Image; // 0..135
    ui::ControlArray<ui::Image> AnNiu;    // tool bar 0..8
    ui::ControlArray<ui::Image> Speak;    // speech bubbles 0..5
    ui::Image Words;                      // the claim action word
    ui::ControlArray<ui::Image> img_vip;  // VIP badges 0..3
    ui::Image ImgJadeExch;
    ui::Label LbProp;
    ui::Image ImgShuffle;
    ui::Label LblShuffle;
    ui::ControlArray<media::ucAniGIF> ucAni_BBQS; // animated emoticons per relative seat 0..3
    WebPanel WebBrowser1;
    WebPanel WebBrowser2;

    // The compass, the dealer mark and wind, and the room title.
    ui::Image ZhiNan;
    ui::Image Host;
    ui::Label Zhuang;
    ui::Label Location;
    // Per relative seat 0..3: avatar, name, coins, level, ready mark.
    ui::ControlArray<ui::Image> Tou;
    ui::ControlArray<ui::Label> Nid;
    ui::ControlArray<ui::Label> Cash;
    ui::ControlArray<ui::Label> Level;
    ui::ControlArray<ui::Image> OK;
    ui::Image KP_Image; // the bao tile's face
    ui::Label lbwealth; // the wealth multiple
    ui::Image Imgwealth;
    // Match panels and buttons.
    media::inode_pic ImgShowMatch;
    media::inode_pic ImgShowSort;
    ui::Image ImgOpenMatchBtn;
    ui::Label lbl_matchtime;
    QWidget* Pic_matchDetail;
    QWidget* Pic_sortDetail;
    // The notice list (0) and the hand status list (1), and the chat line.
    std::array<QListWidget*, 2> Sysmsg;
    QLineEdit* Chat;
    // The dice multiple, the bet button, and the countdown flip-book's pictures and timer.
    ui::Label lblDifen;
    ui::Image Img_chip_bt;
    ui::Image Picture_ani1;
    ui::Image Picture_ani2;
    ui::Image Picture_ani3;
    ui::Timer Timer_ani;
};
