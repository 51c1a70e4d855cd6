#include "mainwindow/table_controls.h"

#include "ui/surface.h"

#include <QLineEdit>
#include <QListWidget>

namespace {

template <typename T> void loadUpTo(ui::ControlArray<T>& array, int last)
{
    array[0].setVisible(false);
    for (int i = 1; i <= last; ++i)
        array.Load(i);
}

// A windowed control of the table, named (and indexed) as the scene dump shows it.
template <typename W> W* windowed(ui::Surface& pic1, const char* name, int index = -1)
{
    auto* widget = new W(&pic1);
    widget->setObjectName(QString::fromLatin1(name));
    if (index >= 0)
        widget->setProperty("Index", index);
    return widget;
}

// Where the notice lists stand until the table layout places them, in table pixels.
constexpr QRect kSysmsgPlace[2] = {{784, 612, 232, 72}, {784, 688, 232, 72}};

} // namespace

TableControls::TableControls(ui::Surface& pic1)
    : Number(pic1, QStringLiteral("Number")), Time_Img(pic1, QStringLiteral("Time_Img")),
      img_Tip(pic1, QStringLiteral("img_Tip")), MJ_Image(pic1, QStringLiteral("MJ_Image")),
      AnNiu(pic1, QStringLiteral("AnNiu")), Speak(pic1, QStringLiteral("Speak")),
      Words(pic1, QStringLiteral("Words")), img_vip(pic1, QStringLiteral("img_vip")),
      ImgJadeExch(pic1, QStringLiteral("ImgJadeExch")), LbProp(pic1, QStringLiteral("LbProp")),
      ImgShuffle(pic1, QStringLiteral("ImgShuffle")),
      LblShuffle(pic1, QStringLiteral("LblShuffle")),
      ucAni_BBQS(pic1, QStringLiteral("ucAni_BBQS")), ZhiNan(pic1, QStringLiteral("ZhiNan")),
      Host(pic1, QStringLiteral("Host")), Zhuang(pic1, QStringLiteral("Zhuang")),
      Location(pic1, QStringLiteral("Location")), Tou(pic1, QStringLiteral("Tou")),
      Nid(pic1, QStringLiteral("Nid")), Cash(pic1, QStringLiteral("Cash")),
      Level(pic1, QStringLiteral("Level")), OK(pic1, QStringLiteral("OK")),
      KP_Image(pic1, QStringLiteral("KP_Image")), lbwealth(pic1, QStringLiteral("lbwealth")),
      Imgwealth(pic1, QStringLiteral("Imgwealth")),
      ImgShowMatch(pic1, QStringLiteral("ImgShowMatch")),
      ImgShowSort(pic1, QStringLiteral("ImgShowSort")),
      ImgOpenMatchBtn(pic1, QStringLiteral("ImgOpenMatchBtn")),
      lbl_matchtime(pic1, QStringLiteral("lbl_matchtime")),
      Pic_matchDetail(windowed<QWidget>(pic1, "Pic_matchDetail")),
      Pic_sortDetail(windowed<QWidget>(pic1, "Pic_sortDetail")),
      Sysmsg{windowed<QListWidget>(pic1, "Sysmsg", 0), windowed<QListWidget>(pic1, "Sysmsg", 1)},
      Chat(windowed<QLineEdit>(pic1, "Chat")), lblDifen(pic1, QStringLiteral("lblDifen")),
      Img_chip_bt(pic1, QStringLiteral("Img_chip_bt")),
      Picture_ani1(pic1, QStringLiteral("Picture_ani1")),
      Picture_ani2(pic1, QStringLiteral("Picture_ani2")),
      Picture_ani3(pic1, QStringLiteral("Picture_ani3"))
{
    for (ui::Control* hidden : std::initializer_list<ui::Control*>{
             &Number, &Time_Img, &img_Tip, &Words, &LbProp, &ImgShuffle, &LblShuffle, &Host,
             &KP_Image, &lbwealth, &Imgwealth, &ImgShowMatch, &ImgShowSort, &ImgOpenMatchBtn,
             &lbl_matchtime, &lblDifen, &Picture_ani1, &Picture_ani2, &Picture_ani3})
        hidden->setVisible(false);
    loadUpTo(MJ_Image, kTileImages - 1);
    loadUpTo(AnNiu, 8);
    loadUpTo(Speak, 5);
    loadUpTo(img_vip, 3);
    loadUpTo(Tou, 3);
    loadUpTo(Nid, 3);
    loadUpTo(Cash, 3);
    loadUpTo(Level, 3);
    loadUpTo(OK, 3);
    loadUpTo(ucAni_BBQS, 3);
    Location.setBackStyle(ui::Label::Transparent);
    Location.setFontSize(12);
    Pic_matchDetail->hide();
    Pic_sortDetail->hide();
    for (int i = 0; i < 2; ++i) {
        Sysmsg[i]->setGeometry(kSysmsgPlace[i]);
        Sysmsg[i]->show();
    }
    Chat->hide();
}
