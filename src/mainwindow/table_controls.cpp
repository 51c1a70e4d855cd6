#include "mainwindow/table_controls.h"

#include "ui/surface.h"

namespace {

template <typename T> void loadUpTo(ui::ControlArray<T>& array, int last)
{
    array[0].setVisible(false);
    for (int i = 1; i <= last; ++i)
        array.Load(i);
}

} // namespace

TableControls::TableControls(ui::Surface& pic1)
    : Number(pic1, QStringLiteral("Number")), Time_Img(pic1, QStringLiteral("Time_Img")),
      img_Tip(pic1, QStringLiteral("img_Tip")), MJ_Image(pic1, QStringLiteral("MJ_Image")),
      AnNiu(pic1, QStringLiteral("AnNiu")), Speak(pic1, QStringLiteral("Speak")),
      Words(pic1, QStringLiteral("Words")), img_vip(pic1, QStringLiteral("img_vip")),
      ImgJadeExch(pic1, QStringLiteral("ImgJadeExch")), LbProp(pic1, QStringLiteral("LbProp")),
      ImgShuffle(pic1, QStringLiteral("ImgShuffle")), LblShuffle(pic1, QStringLiteral("LblShuffle"))
{
    for (ui::Control* hidden : std::initializer_list<ui::Control*>{
             &Number, &Time_Img, &img_Tip, &Words, &LbProp, &ImgShuffle, &LblShuffle})
        hidden->setVisible(false);
    loadUpTo(MJ_Image, kTileImages - 1);
    loadUpTo(AnNiu, 8);
    loadUpTo(Speak, 5);
    loadUpTo(img_vip, 3);
}
