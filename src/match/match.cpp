#include "match/match.h"

#include "app/client.h"
#include "app/main_form.h"
#include "app/table_controls.h"
#include "match/bag_window.h"
#include "match/catalogue_download.h"
#include "match/match_panel_controls.h"
#include "match/match_panel_layout.h"
#include "match/match_time.h"
#include "net/commands.h"
#include "net/frame_writer.h"
#include "session/session.h"
#include "ui/placement.h"

#include <QListWidget>

Q_LOGGING_CATEGORY(lcMatch, "mj.match", QtWarningMsg)

namespace {

// The product's name before every match name.
const QString kProduct = QStringLiteral("沃岚麻将");
// The entry button's picture carries a cup in its left 18 pixels; the caption stands beside it.
constexpr int kEntryCupWidth = 18;
// Light yellow: the scrolling notices that name no colour, over the dark-green table. The strip's
// own default, black, stands at only about 2:1 against that green (light yellow at 7:1 to 10:1),
// too faint to read as it moves.
constexpr ui::VbColor kStripTextColor = ui::RGB(255, 255, 160);

constexpr ui::VbColor rgb(int r, int g, int b)
{
    return static_cast<ui::VbColor>(r | g << 8 | b << 16);
}

// A request frame of the match range: the command and, where given, a match id at 16..19.
constexpr std::size_t kRequestId = 16;

GameFrame requestFrame(std::uint8_t command)
{
    GameFrame frame{};
    frame::Writer(frame).byte(3, command);
    return frame;
}

GameFrame requestFrame(std::uint8_t command, std::int32_t id)
{
    GameFrame frame = requestFrame(command);
    frame::Writer(frame).i32(kRequestId, id, frame::LittleEndian);
    return frame;
}

} // namespace

int TagNumber(const QString& text)
{
    const double value = vb::Val(text);
    return static_cast<int>(vb::CLng(std::clamp(value, -2147483648.0, 2147483647.0)));
}

Match::Match(Client& c) : c(c)
{
    ResetMatchData();
}

Match::~Match() = default;

void Match::ResetMatchData()
{
    AutoSignUpLead = 0;
    RotationTexts = QStringList{QString()};
    ClearTables();
    LastRunState = 0;
    LiveListReceived = 0;
    CatalogueUrl.clear();
    CatalogueFileName.clear();
    CatalogueMd5.clear();
    MatchPanelEnabled = CatalogueLoaded = CatalogueDownloading = CatalogueParsed = vb::kFalse;
    RankingRequestTick = RotationTick = ServerClock = TimeSyncTick = ClockTick = 0;
    TimeRequestTick = 0;
    ClockSynced = false;
    RankHeaderColor = 0xFFFE00;
    RankRowColors = {0x00E5FF, 0x00FF03, 0xFFFE00, 0xFFFFFF};
    RankRowHeight = 28;
    RankColumnWidths = {55, 160, 90};
    RankLeft = 25.0F;
    RankTop = 68.0F;
}

QString Match::ClockText(std::int64_t seconds) const
{
    return matchtime::FormatMatchTime(static_cast<std::int32_t>(seconds), matchtime::kClock,
                                      RoomKind);
}

std::int64_t Match::SecondsBetween(const QString& from, const QString& to) const
{
    return matchtime::SecondsBetween(from, to, matchtime::YearOf(ServerClock));
}

MatchPanelControls& Match::controls()
{
    if (!controls_) {
        MatchControls& t = tableControls();
        for (ui::Surface* panel : {t.Pic_matchDetail.get(), t.Pic_sortDetail.get()}) {
            panel->resize(620, 400);
            panel->setPictureSource(c.mainForm().Pic1.pictureSource());
            panel->setClock(c.mainForm().Pic1.clock());
        }
        controls_ =
            std::make_unique<MatchPanelControls>(*t.Pic_matchDetail.get(), *t.Pic_sortDetail.get());
        ConnectMatchListInput();
        ConnectPanelInput();
    }
    return *controls_;
}

// ---- Requests and notices -----------------------------------------------------------------------

void Match::SendMatchCommand(GameFrame& frame)
{
    c.session.QueueFrame(frame);
}

void Match::SendMatchSignUp(const LiveMatch& match)
{
    GameFrame frame = requestFrame(cmd::MatchSignUp, match.Id);
    SendMatchCommand(frame);
}

void Match::RequestMatchRanking(const LiveMatch& match)
{
    GameFrame frame = requestFrame(cmd::MatchRanking, match.Id);
    SendMatchCommand(frame);
}

void Match::RequestServerTime()
{
    GameFrame frame = requestFrame(cmd::ServerTime);
    SendMatchCommand(frame);
    TimeRequestTick = c.clock().milliseconds();
}

void Match::AddSystemNotice(const QString& text)
{
    if (text.trimmed().isEmpty())
        return;
    c.chat.AddHistoryText(text, 44);
    c.chat.PushNoticeLine(text.left(45));
}

void Match::ScrollNotice(const QString& text)
{
    tableControls().moveWord1.Add(text, kStripTextColor);
}

// ---- Shared steps -------------------------------------------------------------------------------

void Match::HideMatchEntry()
{
    MatchControls& t = tableControls();
    t.ImgShowMatch.setVisible(false);
    t.ImgShowSort.setVisible(false);
    t.ImgShowMatch.setEnabled(false);
    t.ImgShowSort.setEnabled(false);
    t.ImgOpenMatchBtn.setVisible(false);
    t.ImgOpenMatchBtn.setEnabled(false);
}

void Match::SwitchOffMatchEntry()
{
    CatalogueLoaded = MatchPanelEnabled = CatalogueDownloading = vb::kFalse;
    HideMatchEntry();
}

void Match::ShowMatchEntry()
{
    MatchControls& t = tableControls();
    MatchPanelEnabled = vb::kTrue;
    t.ImgShowMatch.setVisible(true);
    t.ImgShowMatch.setEnabled(true);
    t.ImgShowMatch.ZOrder(0);
    t.ImgOpenMatchBtn.Tag = QStringLiteral("0");
    t.ImgOpenMatchBtn.setVisible(true);
    t.ImgOpenMatchBtn.setEnabled(true);
    t.ImgOpenMatchBtn.ZOrder(0);
    c.media.LoadResGif(564, QStringLiteral("GIF"), t.ImgOpenMatchBtn);
}

void Match::ShowRankingEntry()
{
    MatchControls& t = tableControls();
    if (t.ImgShowSort.Visible())
        return;
    t.ImgShowSort.setVisible(true);
    t.ImgShowSort.setEnabled(true);
    t.ImgShowSort.ZOrder(0);
}

int Match::FindShownRow(const QString& title, const QString& start) const
{
    for (int i = 1; i <= ShownMatchCount; ++i) {
        const LiveMatch& row = ShownMatches[static_cast<std::size_t>(i)];
        const int d = row.DefIndex;
        const QString name =
            d >= 0 && d < static_cast<int>(MatchDefs.size()) ? MatchDefs[d].Name : QString();
        if (kProduct + name == title && row.StartText == start && row.IsPrevRow() == 0)
            return i;
    }
    return 0;
}

void Match::RefreshDetailOf(std::int32_t id)
{
    MatchPanelControls& m = controls();
    if (!tableControls().Pic_matchDetail->isVisible() || m.LblShowName.Caption().isEmpty() ||
        ShownMatchCount <= 0)
        return;
    const int row = FindShownRow(m.LblShowName.Caption(), m.LblShowInfo[0].Caption());
    if (row > 0 && ShownMatches[static_cast<std::size_t>(row)].Id == id)
        ShowMatchDetail(row);
}

void Match::RefreshDetailPage(std::int32_t id)
{
    MatchControls& t = tableControls();
    MatchPanelControls& m = controls();
    if (ShownMatchCount <= 0 || !t.Pic_matchDetail->isVisible())
        return;
    const QString title = m.LblShowName.Caption();
    const QString start = m.LblShowInfo[0].Caption();
    int page = TagNumber(t.Pic_matchDetail->Tag);
    ShowMatchList(page);
    if (TagNumber(m.LblShowName.Tag) > 0 && !start.isEmpty() && !title.isEmpty()) {
        const int row = FindShownRow(title, start);
        if (row > 0) {
            if (ShownMatches[static_cast<std::size_t>(row)].Id == id)
                ShowMatchDetail(row);
            return;
        }
    }
    ShowMatchDetail(TagNumber(m.LblMathStart[0].Tag));
}

void Match::ShowMyStanding(const LiveMatch& m, double score)
{
    MatchPanelControls& ui = controls();
    ui.LblSortInfo[0].setCaption(m.MyPlace != 0 ? QString::number(m.MyPlace) + QLatin1Char('/') +
                                                      QString::number(m.SignUpCount)
                                                : QStringLiteral("无排名"));
    ui.LblSortInfo[1].setCaption(vb::CStr(score));
    const bool hasLeader = m.Ranking.size() > 1;
    ui.LblSortInfo[2].setCaption(hasLeader && m.MyPlace != 1
                                     ? vb::CStr(m.Ranking[1].Score - m.MyScore)
                                     : QStringLiteral("0"));
    for (int i = 0; i <= 2; ++i)
        ui.LblSortInfo[i].setVisible(true);
}

// ---- Panels -------------------------------------------------------------------------------------

namespace {

// The panels' own background and the row pop-up's, where no picture is drawn for them.
constexpr ui::VbColor kPanelBack = ui::RGB(96, 20, 16);
constexpr ui::VbColor kPopupBack = ui::RGB(60, 30, 20);

void setLabel(ui::Label& label, int alignment, bool autoSize)
{
    label.setAlignment(alignment);
    label.setAutoSize(autoSize);
}

// What the layout table cannot say: alignment and auto-size of the labels, the positions that
// follow a caption's measured size and the pop-up lines that copy the row labels.
void layOutPanelLabels(MatchPanelControls& m, double scaleY)
{
    using L = ui::Label;
    setLabel(m.LblServerTime, L::AlignLeft, true);
    setLabel(m.LblSortTime, L::AlignLeft, true);
    for (int r = 0; r <= 4; ++r) {
        setLabel(m.LblMathName[r], L::AlignCenter, false);
        setLabel(m.LblMathStart[r], L::AlignLeft, true);
        setLabel(m.LblMathLeft[r], L::AlignCenter, false);
        setLabel(m.LblMathNum[r], L::AlignLeft, false);
    }
    setLabel(m.LblShowName, L::AlignCenter, false);
    static const char* const kTips[] = {"开赛时间：", "人数限制：", "比赛时长：", "报名费用："};
    for (int k = 0; k <= 3; ++k) {
        setLabel(m.LblShowTip[k], L::AlignLeft, true);
        m.LblShowTip[k].setCaption(QString::fromUtf8(kTips[k]));
        setLabel(m.LblShowInfo[k], L::AlignLeft, true);
        m.LblShowInfo[k].Move(m.LblShowTip[k].Left() + m.LblShowTip[k].Width(),
                              m.LblShowTip[k].Top());
    }
    setLabel(m.LblNote, L::AlignLeft, false);
    m.LblNote.setWordWrap(true);
    const ui::Label& lastTip = m.LblShowTip[3];
    m.LblNote.setTop(lastTip.Top() + lastTip.Height() + 20);
    const double belowNote = m.LblNote.Top() + m.LblNote.Height();
    setLabel(m.LblPrizeTip, L::AlignLeft, true);
    m.LblPrizeTip.setCaption(QStringLiteral("比赛奖励："));
    m.LblPrizeTip.setTop(belowNote + 5);
    setLabel(m.LblPrizeInfo[0], L::AlignLeft, true);
    m.LblPrizeInfo[0].setTop(belowNote + 9 + (scaleY < 1 ? 2 : 0));
    setLabel(m.LblShowLeftTime, L::AlignCenter, false);
    setLabel(*m.LblshowPage[0], L::AlignCenter, false);
    setLabel(*m.LblshowPage[1], L::AlignRight, false);
    setLabel(m.LblSortInfo[0], L::AlignLeft, true);
    setLabel(m.LblSortInfo[1], L::AlignLeft, true);
    setLabel(m.LblSortInfo[2], L::AlignCenter, false);
    setLabel(m.LblSortInfo[3], L::AlignCenter, false);
    setLabel(m.LblSortInfo[4], L::AlignLeft, false);
    m.LblSortInfo[4].setWordWrap(true);

    // The pop-up's first lines lie where the name, start and countdown lie in a row.
    const ui::Image& row = m.ImgMatch[0];
    const ui::Label* copied[] = {&m.LblMathName[0], &m.LblMathStart[0], &m.LblMathLeft[0]};
    for (int k = 0; k <= 2; ++k) {
        const ui::Label& from = *copied[k];
        ui::Label& line = m.LblInfoLMatch[k];
        line.setAlignment(from.Alignment());
        line.setAutoSize(from.AutoSize());
        line.Move(from.Left() - row.Left(), from.Top() - row.Top(), from.Width(), from.Height());
        line.setFont(from.Font());
        line.setForeColor(from.ForeColor());
        line.setBackStyle(ui::Label::Transparent);
    }
    for (int k = 3; k <= 6; ++k)
        m.LblInfoLMatch[k].setAutoSize(true);
}

// Hides and empties the labels.
void clearLabels(std::initializer_list<ui::Label*> labels, bool hide)
{
    for (ui::Label* label : labels) {
        label->setCaption(QString());
        if (hide)
            label->setVisible(false);
    }
}

} // namespace

void Match::InitMatchPanels()
{
    MatchControls& t = tableControls();
    MatchPanelControls& m = controls();
    if (!panelsLaidOut_) {
        panelsLaidOut_ = true;
        t.Pic_matchDetail->hide();
        t.Pic_sortDetail->hide();
        media::inode_pic& show = t.ImgShowMatch;
        show.init();
        show.setIState(0);
        show.setMouseOriPicRef(c.media.LoadResGifPicture(510, QStringLiteral("GIF")));
        show.setMouseInPic(c.media.LoadResGifPicture(511, QStringLiteral("GIF")));
        show.setICaption(kProduct);
        show.setIFontSize(12);
        show.setIColor(rgb(255, 204, 50));
        show.setCaptionLeft(kEntryCupWidth);
        show.Tag = QStringLiteral("0");
        show.Refresh();
        media::inode_pic& sort = t.ImgShowSort;
        sort.init();
        sort.setIState(0);
        sort.setMouseOriPicRef(c.media.LoadResGifPicture(512, QStringLiteral("GIF")));
        sort.setMouseInPic(c.media.LoadResGifPicture(513, QStringLiteral("GIF")));
        sort.setICaption(QStringLiteral(" "));
        sort.Tag = QStringLiteral("0");
        sort.Refresh();
        sort.setLeft(3 * c.scale.ScaleX);
        sort.setTop(show.Height() + 240 * c.scale.ScaleY);
        show.setVisible(false);
        sort.setVisible(false);
        sort.ZOrder(0);
        show.ZOrder(0);
        media::inode_pic& title = m.ImgMatchListName;
        title.init();
        title.setIState(0);
        title.setMouseOriPicRef(c.media.LoadResGifPicture(520, QStringLiteral("GIF")));
        title.setICaption(kProduct);
        title.setIFontSize(12);
        title.setIColor(rgb(255, 204, 50));
        title.Tag = QStringLiteral("0");
        title.Refresh();

        // Inside the panels everything lies in panel pixels at every scale; only the choice
        // between the full and the small screen's rows follows the vertical scale.
        t.Pic_matchDetail->setBackColor(kPanelBack);
        t.Pic_sortDetail->setBackColor(kPanelBack);
        m.LMatchShow->setBackColor(kPopupBack);
        const auto form = [this](const char* name) {
            return ui::Picture{0, c.media.pictures.form(QString::fromLatin1(name))};
        };
        t.Pic_matchDetail->setPicture(form("match_list_back"));
        t.Pic_sortDetail->setPicture(form("match_ranking_back"));
        m.LMatchShow->setPicture(form("match_popup_back"));
        for (ui::Surface* panel :
             {t.Pic_matchDetail.get(), t.Pic_sortDetail.get(), m.LMatchShow.get()})
            panel->setBackAroundPictureOnly(true);
        ui::applyPlacements(match::kListPanelLayout, *t.Pic_matchDetail, c.scale.ScaleY,
                            c.scale.ScaleY);
        ui::applyPlacements(match::kRankingPanelLayout, *t.Pic_sortDetail, c.scale.ScaleY,
                            c.scale.ScaleY);
        ui::applyPlacements(match::kRowPopupLayout, *m.LMatchShow, c.scale.ScaleY, c.scale.ScaleY);
        layOutPanelLabels(m, c.scale.ScaleY);
    }
    t.ImgShowMatch.setLeft(3 * c.scale.ScaleX);
    t.ImgShowMatch.setTop(230 * c.scale.ScaleY);
    t.ImgOpenMatchBtn.setLeft(t.ImgShowMatch.Left() + 94);
    t.ImgOpenMatchBtn.setTop(t.ImgShowMatch.Top());
    t.ImgOpenMatchBtn.setVisible(false);
    t.ImgOpenMatchBtn.setEnabled(false);

    m.LMatchShow->hide();
    for (int k = 0; k <= 6; ++k)
        clearLabels({&m.LblInfoLMatch[k]}, true);
    for (int i = 0; i <= 1; ++i) {
        m.ImgUppage[i]->setEnabled(false);
        m.ImgDownpage[i]->setEnabled(false);
    }
    m.ImgUppage[1]->setVisible(false);
    m.ImgDownpage[1]->setVisible(false);
    clearLabels({m.LblshowPage[1]}, true);
    m.ImgSign.setVisible(false);
    m.ImgShowSign.setVisible(false);
    const int pagePictures[2][2] = {{537, 540}, {529, 532}};
    for (int i = 0; i <= 1; ++i) {
        m.ImgUppage[i]->Tag = QStringLiteral("0");
        m.ImgUppage[i]->setPicture(pagePictures[i][0]);
        m.ImgDownpage[i]->Tag = QStringLiteral("0");
        m.ImgDownpage[i]->setPicture(pagePictures[i][1]);
        m.LblshowPage[i]->setCaption(QStringLiteral("1/1"));
        m.ImgCloseList[i]->Tag = QStringLiteral("0");
        m.ImgCloseList[i]->setPicture(514);
    }
    m.LblSortInfo[0].Tag.clear();
    m.ImgMatchListName.setVisible(true);
    for (int r = 0; r <= 4; ++r) {
        m.LblMathName[r].Tag.clear();
        clearLabels({&m.LblMathName[r], &m.LblMathStart[r], &m.LblMathLeft[r], &m.LblMathNum[r]},
                    false);
        m.ImgMatch[r].setPicture(522);
        m.ImgMatch[r].Tag = QStringLiteral("0");
    }
    m.LblShowName.setCaption(QString());
    for (int k = 0; k <= 3; ++k) {
        m.LblShowTip[k].setVisible(false);
        m.LblShowInfo[k].setCaption(QString());
    }
    for (int k = 0; k <= m.LblPrizeInfo.UBound(); ++k) {
        if (m.LblPrizeInfo.loaded(k))
            clearLabels({&m.LblPrizeInfo[k]}, true);
    }
    m.LblPrizeTip.setVisible(false);
    clearLabels({&m.LblNote, &m.LblShowLeftTime}, false);
    t.Pic_matchDetail->Tag.clear();
    m.ListSort.list->hide();
    m.ListSort.list->clear();
    m.ListSort.Tag.clear();
    for (int k = 0; k <= 4; ++k)
        m.LblSortInfo[k].setCaption(QString());
    m.ImgRefresh.Tag = QStringLiteral("2");
    m.ImgRefresh.setPicture(554);
    m.ImgRefresh.setEnabled(false);
    m.ImgRefresh.setVisible(false);

    t.moveWord1.setLeft(156 * c.scale.ScaleX);
    t.moveWord1.setTop(97 * c.scale.ScaleY);
    t.moveWord1.setWidth(728 * c.scale.ScaleX);
    t.moveWord1.setHeight(25 * c.scale.ScaleY);
    t.moveWord1.setVisible(true);
    t.moveWord1.setFontSize(c.scale.ScaleX >= 1 ? 12 : 10);
}

bool Match::ShowMatchList(int& page)
{
    if (LiveMatchCount == 0)
        return false;
    MatchControls& t = tableControls();
    if (live(1).DefIndex < 1) {
        for (int l = 1; l <= LiveMatchCount; ++l) {
            LiveMatch& m = live(l);
            m.DefIndex = static_cast<std::int16_t>(FindMatchDefById(m));
            if (m.DefIndex < 1)
                return false;
            const MatchDefinition& def = MatchDefs[static_cast<std::size_t>(m.DefIndex)];
            CurrentMatchName = def.Name;
            t.ImgShowMatch.setICaption(kProduct + CurrentMatchName);
            controls().ImgMatchListName.setICaption(CurrentMatchName);
            t.ImgShowMatch.Refresh();
            controls().ImgMatchListName.Refresh();
            m.PrevPrizeTable.assign(def.PrizeTable.size(), {});
            CopyPrizeTableToLiveMatch(m.Id, 0, QString());
        }
        BuildShownMatchList();
    }
    MatchPanelControls& u = controls();
    // The reset of the page.
    for (int i : {537, 540}) {
        ui::Image& button = *(i == 537 ? u.ImgUppage[0] : u.ImgDownpage[0]);
        button.setVisible(false);
        button.setEnabled(false);
        button.Tag = QStringLiteral("0");
        button.setPicture(i);
    }
    u.LblshowPage[0]->setVisible(false);
    u.LblshowPage[0]->setCaption(QStringLiteral("1/1"));
    u.LMatchShow->hide();
    for (int k = 0; k <= 6; ++k)
        clearLabels({&u.LblInfoLMatch[k]}, true);
    for (int l = 0; l <= 4; ++l) {
        clearLabels({&u.LblMathName[l], &u.LblMathStart[l], &u.LblMathLeft[l], &u.LblMathNum[l]},
                    false);
        u.LblMathStart[l].Tag.clear();
        u.ImgMatch[l].setPicture(522);
        u.ImgMatch[l].Tag = QStringLiteral("0");
        u.ImgMatch[l].setVisible(false);
    }
    u.ImgShowSign.setVisible(false);
    u.ImgSign.setVisible(false);
    clearLabels({&u.LblShowName, &u.LblShowInfo[0], &u.LblShowInfo[1], &u.LblShowInfo[2],
                 &u.LblShowInfo[3], &u.LblNote, &u.LblShowLeftTime},
                false);
    for (int k = 0; k <= u.LblPrizeInfo.UBound(); ++k) {
        if (u.LblPrizeInfo.loaded(k))
            u.LblPrizeInfo[k].setCaption(QString());
    }
    u.LblShowLeftTime.setVisible(false);
    if (ShownMatchCount <= 0) {
        t.Pic_matchDetail->Tag.clear();
        return false;
    }
    const int pages = ShownMatchCount / 5 + (ShownMatchCount % 5 != 0 ? 1 : 0);
    page = std::min(std::max(page, 1), pages);
    t.Pic_matchDetail->Tag = QString::number(page);
    const int first = 5 * page - 4;
    for (int l = 0; l <= 4 && first + l <= ShownMatchCount; ++l)
        ShowListRow(l, first + l);
    u.LblshowPage[0]->Tag = QString::number(pages);
    const bool paged = pages > 1;
    u.ImgUppage[0]->setVisible(paged);
    u.ImgUppage[0]->setEnabled(paged);
    u.ImgDownpage[0]->setVisible(paged);
    u.ImgDownpage[0]->setEnabled(paged);
    if (paged) {
        u.ImgUppage[0]->setPicture(535);
        u.ImgDownpage[0]->setPicture(538);
    }
    u.LblshowPage[0]->setVisible(paged);
    u.LblshowPage[0]->setCaption(QString::number(page) + QLatin1Char('/') + QString::number(pages));
    return true;
}

void Match::ShowListRow(int l, int r)
{
    MatchPanelControls& u = controls();
    if (r < 1 || r >= static_cast<int>(ShownMatches.size()))
        return;
    const LiveMatch& row = ShownMatches[static_cast<std::size_t>(r)];
    const int d =
        row.DefIndex >= 0 && row.DefIndex < static_cast<int>(MatchDefs.size()) ? row.DefIndex : 0;
    const QString title = kProduct + (MatchDefs.empty() ? QString() : MatchDefs[d].Name);
    u.ImgMatch[l].setVisible(true);
    if (row.IsPrevRow() == 0) {
        u.LblMathName[l].setCaption(title);
        u.LblMathStart[l].setCaption(row.StartText);
        u.LblMathStart[l].Tag = QString::number(r);
        QString left;
        QString count;
        if (row.SecondsLeft > 0 && (row.Running == 0 || row.Running == 1)) {
            left = (row.Running == 0 ? QStringLiteral("距离开赛时间：")
                                     : QStringLiteral("距离结束时间：")) +
                   matchtime::FormatMatchTime(row.SecondsLeft, 0, RoomKind);
            count = QString::number(row.SignUpCount) + QStringLiteral("人已报名");
        }
        u.LblMathLeft[l].setCaption(left);
        u.LblMathNum[l].setCaption(count);
        for (ui::Label* label :
             {&u.LblMathName[l], &u.LblMathStart[l], &u.LblMathLeft[l], &u.LblMathNum[l]}) {
            label->setVisible(true);
            label->ZOrder(0);
        }
        return;
    }
    u.LMatchShow->move(static_cast<int>(u.ImgMatch[l].Left()),
                       static_cast<int>(u.ImgMatch[l].Top()));
    u.LblInfoLMatch[0].setCaption(title);
    u.LblInfoLMatch[1].setCaption(row.PrevStartText);
    u.LblInfoLMatch[2].setCaption(QStringLiteral("已结束"));
    if (row.PrevInfo != row.PrevStartText) {
        u.LblInfoLMatch[3].setCaption(QStringLiteral("未参赛"));
        u.LblInfoLMatch[4].setCaption(QStringLiteral("未参赛"));
    } else {
        u.LblInfoLMatch[3].setCaption(QStringLiteral("第") + QString::number(row.MyPlace) +
                                      QStringLiteral("名"));
        u.LblInfoLMatch[4].setCaption(
            RewardOfPlace(row.PrevPrizeTable, row.MyPlace).value_or(QStringLiteral("无")));
    }
    u.LblInfoLMatch[5].setCaption(row.ChampionName);
    u.LblInfoLMatch[6].setCaption(row.ChampionReward);
    for (int k = 0; k <= 6; ++k) {
        u.LblInfoLMatch[k].setVisible(true);
        u.LblInfoLMatch[k].ZOrder(0);
    }
    u.LMatchShow->show();
    u.LMatchShow->QWidget::raise();
}

MatchControls& Match::tableControls()
{
    return c.mainwindow.controls();
}

// ---- The table left, as the session asks --------------------------------------------------------

void Match::HideMatchEntryAndPanels()
{
    MatchControls& t = tableControls();
    HideMatchEntry();
    t.Pic_matchDetail->hide();
    t.Pic_sortDetail->hide();
    t.lbl_matchtime.setCaption(QString());
    t.lbl_matchtime.setVisible(false);
}
