#include "match/match_panel_controls.h"

#include "ui/surface.h"

#include <QListWidget>

namespace {

template <typename T> void loadUpTo(ui::ControlArray<T>& array, int last)
{
    array[0].setVisible(false);
    for (int i = 1; i <= last; ++i)
        array.Load(i);
}

} // namespace

MatchPanelControls::MatchPanelControls(ui::Surface& m, ui::Surface& s)
    : ImgMatchListName(m, QStringLiteral("ImgMatchListName")),
      LblServerTime(m, QStringLiteral("LblServerTime")), ImgMatch(m, QStringLiteral("ImgMatch")),
      LblMathName(m, QStringLiteral("LblMathName")),
      LblMathStart(m, QStringLiteral("LblMathStart")),
      LblMathLeft(m, QStringLiteral("LblMathLeft")), LblMathNum(m, QStringLiteral("LblMathNum")),
      LblShowName(m, QStringLiteral("LblShowName")), LblShowTip(m, QStringLiteral("LblShowTip")),
      LblShowInfo(m, QStringLiteral("LblShowInfo")), LblNote(m, QStringLiteral("LblNote")),
      LblPrizeTip(m, QStringLiteral("LblPrizeTip")),
      LblPrizeInfo(m, QStringLiteral("LblPrizeInfo")),
      LblShowLeftTime(m, QStringLiteral("LblShowLeftTime")), ImgSign(m, QStringLiteral("ImgSign")),
      ImgShowSign(m, QStringLiteral("ImgShowSign")), LMatchShow(m, QStringLiteral("LMatchShow")),
      LblInfoLMatch(*LMatchShow, QStringLiteral("LblInfoLMatch")),
      LblSortTime(s, QStringLiteral("LblSortTime")), LblSortInfo(s, QStringLiteral("LblSortInfo")),
      ImgRefresh(s, QStringLiteral("ImgRefresh")),
      ImgCloseList0(m, QStringLiteral("ImgCloseList"), 0),
      ImgCloseList1(s, QStringLiteral("ImgCloseList"), 1),
      ImgUppage0(m, QStringLiteral("ImgUppage"), 0), ImgUppage1(s, QStringLiteral("ImgUppage"), 1),
      ImgDownpage0(m, QStringLiteral("ImgDownpage"), 0),
      ImgDownpage1(s, QStringLiteral("ImgDownpage"), 1),
      LblshowPage0(m, QStringLiteral("LblshowPage"), 0),
      LblshowPage1(s, QStringLiteral("LblshowPage"), 1)
{
    for (int r = 0; r <= 4; ++r) {
        if (r > 0) {
            ImgMatch.Load(r);
            LblMathName.Load(r);
            LblMathStart.Load(r);
            LblMathLeft.Load(r);
            LblMathNum.Load(r);
        }
    }
    ImgMatch[0].setVisible(false);
    LMatchShow->setPictureSource(m.pictureSource());
    LMatchShow->setClock(m.clock());
    LMatchShow->resize(324, 166);
    LMatchShow->hide();
    loadUpTo(LblShowTip, 3);
    loadUpTo(LblShowInfo, 3);
    loadUpTo(LblInfoLMatch, 6);
    // The five standing labels belong to the panel from the start and show whatever they hold
    // (the gap to the leader and the rules as soon as the panel opens).
    for (int i = 1; i <= 4; ++i)
        LblSortInfo.Load(i).setVisible(true);
    for (ui::Control* hidden :
         std::initializer_list<ui::Control*>{&ImgRefresh, &ImgUppage1, &ImgSign, &ImgShowSign,
                                             &ImgDownpage1, &LblshowPage1, &LblShowLeftTime})
        hidden->setVisible(false);
    ListSort.list = new QListWidget(&s);
    ListSort.list->setObjectName(QStringLiteral("ListSort"));
    ListSort.list->hide();
}
