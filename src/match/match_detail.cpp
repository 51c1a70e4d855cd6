// The detail area of the match list panel (one run: its name, start, players, duration, fee,
// description, prizes and the sign-up button or a stamp), and the list panel's own input: drag,
// hover reset, close buttons, Esc, sign-up and the ranking's refresh.

#include "app/client.h"
#include "app/table_controls.h"
#include "match/button_pictures.h"
#include "match/match.h"
#include "match/match_panel_controls.h"
#include "platform/clock.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

const QString kProduct = QStringLiteral("沃岚麻将");

// Pictures of the detail area and the panels' buttons.
enum : int {
    kSignedUpStamp = 526,
    kSignUp = 527,
    kSignUpHover = 528,
    kRunningStamp = 542,
    kEndedStamp = 543,
    kSignUpSent = 544,
    kClose = 514,
    kCloseHover = 515,
    kRow = 522,
    kListUp = 535,
    kListDown = 538,
    kRefresh = 552,
    kRefreshHover = 553,
    kRefreshWaiting = 554,
};

constexpr int kEscape = 27;

// A drag moves the panel once the pointer is this far from the press point.
constexpr double kDragThreshold = 5;

} // namespace

void Match::ShowMatchDetail(int row)
{
    MatchPanelControls& u = controls();
    u.ImgShowSign.setVisible(false);
    u.ImgSign.setVisible(false);
    u.ImgSign.setEnabled(true);
    u.LblShowName.setCaption(QString());
    for (int k = 0; k <= 3; ++k)
        u.LblShowInfo[k].setCaption(QString());
    for (int k = 0; k <= u.LblPrizeInfo.UBound(); ++k) {
        if (u.LblPrizeInfo.loaded(k))
            u.LblPrizeInfo[k].setCaption(QString());
    }
    u.LblNote.setCaption(QString());
    u.LblShowName.Tag.clear();
    u.LblShowLeftTime.setCaption(QString());
    u.LblShowLeftTime.setVisible(false);
    if (row < 1 || row > ShownMatchCount || row >= static_cast<int>(ShownMatches.size()))
        return;
    const LiveMatch& shown = ShownMatches[static_cast<std::size_t>(row)];
    const int d = shown.DefIndex;
    if (d < 1 || d > MatchDefCount || d >= static_cast<int>(MatchDefs.size()) ||
        shown.IsPrevRow() != 0)
        return;
    const MatchDefinition& def = MatchDefs[static_cast<std::size_t>(d)];
    u.LblShowName.Tag = QString::number(row);
    u.LblShowName.setCaption(kProduct + def.Name);
    u.LblShowInfo[0].setCaption(shown.StartText);
    u.LblShowInfo[1].setCaption(QString::number(def.MinPlayers) + QLatin1Char('-') +
                                QString::number(def.MaxPlayers));
    u.LblShowInfo[2].setCaption(shown.DurationText);
    u.LblShowInfo[3].setCaption(def.FeeText);
    u.LblNote.setCaption(def.Description);
    u.LblNote.setVisible(true);
    u.LblNote.ZOrder(0);
    for (int k = 0; k <= 3; ++k) {
        for (ui::Label* line : {&u.LblShowTip[k], &u.LblShowInfo[k]}) {
            line->ZOrder(0);
            line->setVisible(true);
        }
    }
    if (shown.SignedUp == 1) {
        u.ImgShowSign.setPicture(kSignedUpStamp);
        u.ImgShowSign.setVisible(true);
    } else if (shown.SignedUp == 0) {
        const int stamps[] = {0, kRunningStamp, kEndedStamp};
        if (shown.Running == 0) {
            u.ImgSign.setPicture(kSignUp);
            u.ImgSign.Tag = QStringLiteral("0");
            u.ImgSign.setVisible(true);
        } else if (shown.Running <= 2) {
            u.ImgShowSign.setPicture(stamps[shown.Running]);
            u.ImgShowSign.setVisible(true);
        }
    }
    // The run's own prizes up to the first empty rank; without any, every row of the definition's.
    ShowPrizeLines(shown.PrizeTable, true);
    if (u.LblPrizeInfo[0].Caption().isEmpty())
        ShowPrizeLines(def.PrizeTable, false);
}

void Match::ShowPrizeLines(const PrizeRows& prizes, bool stopAtEmptyRank)
{
    ui::ControlArray<ui::Label>& lines = controls().LblPrizeInfo;
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        if (stopAtEmptyRank && prizes[i].RankText.isEmpty())
            return;
        const int k = static_cast<int>(i);
        if (!lines.loaded(k)) {
            lines.Load(k);
            const ui::Label& above = lines[k - 1];
            lines[k].Move(lines[0].Left(), above.Top() + above.Height() + 2);
        }
        lines[k].setCaption(prizes[i].RankText + QStringLiteral(": ") + prizes[i].RewardText);
        lines[k].setVisible(true);
    }
}

// ---- The panels' mouse and keys -----------------------------------------------------------------

namespace {

// The page buttons of a panel (0 the list, 1 the ranking) and the ranking's refresh button back to
// their normal pictures, each only while visible and enabled.
void resetPanelButtons(MatchPanelControls& u, int panel)
{
    const int up = panel == 0 ? kListUp : 529;
    const int down = panel == 0 ? kListDown : 532;
    std::vector<std::pair<ui::Image*, int>> buttons{
        {u.ImgUppage[static_cast<std::size_t>(panel)], up},
        {u.ImgDownpage[static_cast<std::size_t>(panel)], down}};
    if (panel == 1)
        buttons.emplace_back(&u.ImgRefresh, kRefresh);
    for (auto [button, picture] : buttons) {
        if (button->Visible() && button->Enabled())
            match::showNormal(*button, picture);
    }
}

} // namespace

void Match::ResetListPanelHovers()
{
    MatchPanelControls& u = controls();
    u.ImgMatchListName.MouseOut();
    for (int i = 0; i <= u.ImgMatch.UBound(); ++i) {
        if (u.ImgMatch.loaded(i))
            match::showNormal(u.ImgMatch[i], kRow);
    }
    if (u.ImgSign.Visible() && u.ImgSign.Enabled())
        match::showNormal(u.ImgSign, kSignUp);
    resetPanelButtons(u, 0);
    match::showNormal(*u.ImgCloseList[0], kClose);
}

void Match::ResetRankingPanelHovers()
{
    MatchPanelControls& u = controls();
    match::showNormal(*u.ImgCloseList[1], kClose);
    resetPanelButtons(u, 1);
}

void Match::ResetMatchPanelHovers()
{
    MatchPanelControls& u = controls();
    MatchControls& t = tableControls();
    for (ui::Image* close : u.ImgCloseList)
        match::showNormal(*close, kClose);
    if (!t.Pic_matchDetail->isHidden())
        resetPanelButtons(u, 0);
    if (!t.Pic_sortDetail->isHidden())
        resetPanelButtons(u, 1);
}

void Match::PanelMouseDown(ui::Surface& panel, QString& dragFlag, const ui::MouseEvent& e)
{
    static_cast<void>(panel);
    if (e.Button != 1)
        return;
    dragFlag = QStringLiteral("1");
    PanelDragX = e.X;
    PanelDragY = e.Y;
}

bool Match::PanelDragMove(ui::Surface& panel, const QString& dragFlag, const ui::MouseEvent& e)
{
    if (dragFlag != QLatin1String("1") || e.Button != 1)
        return false;
    const double dx = e.X - PanelDragX;
    const double dy = e.Y - PanelDragY;
    if (std::abs(dx) < kDragThreshold && std::abs(dy) < kDragThreshold)
        return true;
    panel.move(panel.x() + qRound(dx), panel.y() + qRound(dy));
    c.clock().waitSeconds(0);
    return false;
}

void Match::PanelMouseUp(ui::Surface& panel, QString& dragFlag, const ui::MouseEvent& e)
{
    if (e.Button != 1)
        return;
    dragFlag.clear();
    panel.move(panel.x() + qRound(e.X - PanelDragX), panel.y() + qRound(e.Y - PanelDragY));
}

void Match::ImgCloseList_Click(int index)
{
    if (index == 0)
        tableControls().Pic_matchDetail->hide();
    else if (index == 1)
        tableControls().Pic_sortDetail->hide();
}

void Match::ImgSign_Click()
{
    MatchPanelControls& u = controls();
    const int r = TagNumber(u.LblShowName.Tag);
    if (r < 1 || r > ShownMatchCount || r >= static_cast<int>(ShownMatches.size()))
        return;
    u.ImgSign.setEnabled(false);
    SendMatchSignUp(ShownMatches[static_cast<std::size_t>(r)]);
    u.ImgSign.setPicture(kSignUpSent);
    u.ImgSign.Tag = QStringLiteral("2");
}

void Match::ImgRefresh_Click()
{
    MatchPanelControls& u = controls();
    const int id = TagNumber(u.ListSort.Tag);
    if (id <= 0)
        return;
    const int i = FindLiveMatchById(id);
    if (i < 1 || live(i).Running != 1)
        return;
    RankingRequestTick = std::max<std::int64_t>(c.clock().milliseconds(), 1);
    u.LblSortInfo[0].Tag.clear();
    RequestMatchRanking(live(i));
    u.ImgRefresh.setEnabled(false);
    u.ImgRefresh.Tag = QStringLiteral("2");
    u.ImgRefresh.setPicture(kRefreshWaiting);
}

void Match::ImgOpenMatchBtn_MouseUp()
{
    MatchControls& t = tableControls();
    const double left = 3 * c.scale.ScaleX;
    t.ImgOpenMatchBtn.Tag = QStringLiteral("0");
    if (t.ImgShowMatch.Visible()) {
        t.ImgOpenMatchBtn.setPicture(562);
        t.ImgShowMatch.setVisible(false);
        t.ImgOpenMatchBtn.setLeft(left);
        return;
    }
    t.ImgOpenMatchBtn.setPicture(564);
    t.ImgShowMatch.setLeft(left);
    t.ImgOpenMatchBtn.setLeft(t.ImgShowMatch.Left() + 94);
    t.ImgShowMatch.setVisible(true);
}

void Match::ConnectPanelInput()
{
    MatchControls& t = tableControls();
    MatchPanelControls& u = controls();
    ui::Surface& list = *t.Pic_matchDetail;
    ui::Surface& ranking = *t.Pic_sortDetail;

    // The list panel: drag with the left button; a move on its blank area resets the hovers first.
    list.events().MouseDown = [this, &list](int, const ui::MouseEvent& e) {
        PanelMouseDown(list, controls().ImgShowSign.Tag, e);
    };
    list.events().MouseMove = [this, &list](int, const ui::MouseEvent& e) {
        ResetListPanelHovers();
        PanelDragMove(list, controls().ImgShowSign.Tag, e);
    };
    list.events().MouseUp = [this, &list](int, const ui::MouseEvent& e) {
        PanelMouseUp(list, controls().ImgShowSign.Tag, e);
    };
    list.KeyDown = [&list](int key, int) {
        if (key == kEscape && !list.isHidden())
            list.hide();
    };
    // The ranking panel drags first: a move below the threshold does nothing else.
    ranking.events().MouseDown = [this, &ranking](int, const ui::MouseEvent& e) {
        PanelMouseDown(ranking, ranking.Tag, e);
    };
    ranking.events().MouseMove = [this, &ranking](int, const ui::MouseEvent& e) {
        if (PanelDragMove(ranking, ranking.Tag, e))
            return;
        ResetRankingPanelHovers();
    };
    ranking.events().MouseUp = [this, &ranking](int, const ui::MouseEvent& e) {
        PanelMouseUp(ranking, ranking.Tag, e);
    };
    ranking.KeyDown = [&ranking](int key, int) {
        if (key == kEscape && !ranking.isHidden())
            ranking.hide();
    };

    for (ui::Image* close : u.ImgCloseList) {
        close->events().Click = [this](int index) { ImgCloseList_Click(index); };
        close->events().MouseMove = [this](int index, const ui::MouseEvent&) {
            if (index == 0 || index == 1)
                match::showHover(*controls().ImgCloseList[static_cast<std::size_t>(index)],
                                 kCloseHover);
        };
    }
    u.ImgSign.events().Click = [this](int) { ImgSign_Click(); };
    u.ImgSign.events().MouseMove = [this](int, const ui::MouseEvent&) {
        match::showHover(controls().ImgSign, kSignUpHover);
    };
    u.ImgRefresh.events().Click = [this](int) { ImgRefresh_Click(); };
    u.ImgRefresh.events().MouseMove = [this](int, const ui::MouseEvent&) {
        match::showHover(controls().ImgRefresh, kRefreshHover);
    };
    // Page buttons: the hover picture of the list's is 6 above the ranking's.
    for (int i = 0; i <= 1; ++i) {
        u.ImgUppage[static_cast<std::size_t>(i)]->events().MouseMove =
            [this](int index, const ui::MouseEvent&) {
                if (index == 0 || index == 1)
                    match::showHover(*controls().ImgUppage[static_cast<std::size_t>(index)],
                                     530 + 6 * (1 - index));
            };
        u.ImgDownpage[static_cast<std::size_t>(i)]->events().MouseMove =
            [this](int index, const ui::MouseEvent&) {
                if (index == 0 || index == 1)
                    match::showHover(*controls().ImgDownpage[static_cast<std::size_t>(index)],
                                     533 + 6 * (1 - index));
            };
    }
    u.ImgUppage[1]->events().Click = [this](int) { PageRanking(-1); };
    u.ImgDownpage[1]->events().Click = [this](int) { PageRanking(1); };

    t.ImgOpenMatchBtn.events().MouseMove = [this](int, const ui::MouseEvent&) {
        MatchControls& tc = tableControls();
        match::showHover(tc.ImgOpenMatchBtn, tc.ImgShowMatch.Visible() ? 565 : 563);
    };
    t.ImgOpenMatchBtn.events().MouseUp = [this](int, const ui::MouseEvent&) {
        ImgOpenMatchBtn_MouseUp();
    };
    t.ImgShowSort.events().MouseDown = [this](int, const ui::MouseEvent&) {
        ImgShowSort_MouseDown();
    };
}

// ---- What the main window's hover reset and keys ask of the match ------------------------------

namespace {

// The opener's normal pictures, with the match list shown and hidden.
constexpr int kOpenerListShown = 564;
constexpr int kOpenerListHidden = 562;

} // namespace

void Match::ResetOpenerHover()
{
    MatchControls& t = tableControls();
    if (t.ImgOpenMatchBtn.Tag == QLatin1String("0"))
        return;
    t.ImgOpenMatchBtn.Tag = QStringLiteral("0");
    c.media.LoadResGif(t.ImgShowMatch.Visible() ? kOpenerListShown : kOpenerListHidden,
                       QStringLiteral("GIF"), t.ImgOpenMatchBtn);
}

void Match::ResetListButtonHovers()
{
    MatchControls& t = tableControls();
    t.ImgShowMatch.MouseOut();
    t.ImgShowSort.MouseOut();
}

void Match::HideDetailPanels()
{
    MatchControls& t = tableControls();
    if (t.Pic_matchDetail->isVisible())
        t.Pic_matchDetail->hide();
    if (t.Pic_sortDetail->isVisible())
        t.Pic_sortDetail->hide();
}

// ---- The session's login ------------------------------------------------------------------------

void Match::HideMatchPanels()
{
    MatchControls& ui = tableControls();
    ui.Pic_matchDetail->hide();
    ui.Pic_sortDetail->hide();
    ui.ImgShowMatch.setVisible(false);
    ui.ImgShowSort.setVisible(false);
}
