#include "match/match.h"

#include "app/client.h"
#include "mainwindow/main_form.h"
#include "mainwindow/table_controls.h"
#include "match/catalogue_download.h"
#include "match/match_panel_controls.h"
#include "match/match_time.h"
#include "platform/logging.h"
#include "protocol/protocol.h"

#include <QListWidget>

Q_LOGGING_CATEGORY(lcMatch, "mj.match", QtWarningMsg)

namespace {

// The product's name before every match name.
const QString kProduct = QStringLiteral("沃岚麻将");

constexpr ui::VbColor rgb(int r, int g, int b)
{
    return static_cast<ui::VbColor>(r | g << 8 | b << 16);
}

// A request frame of the match range: the command and, where given, a match id at 16..19.
GameFrame requestFrame(int command)
{
    GameFrame frame{};
    frame[3] = static_cast<std::uint8_t>(command);
    return frame;
}

void putId(GameFrame& frame, std::int32_t id)
{
    const auto u = static_cast<std::uint32_t>(id);
    for (int i = 0; i < 4; ++i)
        frame[16 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(u >> (8 * i));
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

TableControls& Match::table()
{
    return c.mainwindow.controls();
}

MatchPanelControls& Match::controls()
{
    if (!controls_) {
        TableControls& t = table();
        for (ui::Surface* panel : {t.Pic_matchDetail.get(), t.Pic_sortDetail.get()}) {
            panel->resize(620, 400);
            panel->setPictureSource(c.mainForm().Pic1.pictureSource());
            panel->setClock(c.mainForm().Pic1.clock());
        }
        controls_ =
            std::make_unique<MatchPanelControls>(*t.Pic_matchDetail.get(), *t.Pic_sortDetail.get());
    }
    return *controls_;
}

// ---- Requests and notices -----------------------------------------------------------------------

void Match::SendMatchCommand(GameFrame& frame)
{
    c.protocol.QueueFrame(frame);
}

void Match::SendMatchSignUp(const LiveMatch& match)
{
    GameFrame frame = requestFrame(72);
    putId(frame, match.Id);
    SendMatchCommand(frame);
}

void Match::RequestMatchRanking(const LiveMatch& match)
{
    GameFrame frame = requestFrame(79);
    putId(frame, match.Id);
    SendMatchCommand(frame);
}

void Match::RequestServerTime()
{
    GameFrame frame = requestFrame(81);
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

// ---- Shared steps
// ---------------------------------------------------------------------------------

void Match::HideMatchEntry()
{
    TableControls& t = table();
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
    TableControls& t = table();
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
    TableControls& t = table();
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
    if (!table().Pic_matchDetail->isVisible() || m.LblShowName.Caption().isEmpty() ||
        ShownMatchCount <= 0)
        return;
    const int row = FindShownRow(m.LblShowName.Caption(), m.LblShowInfo[0].Caption());
    if (row > 0 && ShownMatches[static_cast<std::size_t>(row)].Id == id)
        ShowMatchDetail(row);
}

void Match::RefreshDetailPage(std::int32_t id)
{
    TableControls& t = table();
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

// ---- Panels
// ---------------------------------------------------------------------------------------

void Match::InitMatchPanels()
{
    TableControls& t = table();
    const Protocol& p = c.protocol;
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
        sort.setLeft(3 * p.ScaleX);
        sort.setTop(show.Height() + 240 * p.ScaleY);
        show.setVisible(false);
        sort.setVisible(false);
        sort.ZOrder(0);
        show.ZOrder(0);
        standIn("match", QStringLiteral("InitMatchPanels(first run of the panels)"));
    }
    t.ImgShowMatch.setLeft(3 * p.ScaleX);
    t.ImgShowMatch.setTop(230 * p.ScaleY);
    t.ImgOpenMatchBtn.setLeft(t.ImgShowMatch.Left() + 94);
    t.ImgOpenMatchBtn.setTop(t.ImgShowMatch.Top());
    t.ImgOpenMatchBtn.setVisible(false);
    t.ImgOpenMatchBtn.setEnabled(false);
    standIn("match", QStringLiteral("InitMatchPanels(panels)"));
    t.moveWord1.setLeft(156 * p.ScaleX);
    t.moveWord1.setTop(97 * p.ScaleY);
    t.moveWord1.setWidth(728 * p.ScaleX);
    t.moveWord1.setHeight(25 * p.ScaleY);
    t.moveWord1.setVisible(true);
    t.moveWord1.setFontSize(p.ScaleX >= 1 ? 12 : 10);
}

bool Match::ShowMatchList(int& page)
{
    if (LiveMatchCount == 0)
        return false;
    TableControls& t = table();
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
    standIn("match", QStringLiteral("ShowMatchList(reset of the page)"));
    if (ShownMatchCount == 0) {
        t.Pic_matchDetail->Tag.clear();
        return false;
    }
    const int pages = ShownMatchCount / 5 + (ShownMatchCount % 5 != 0 ? 1 : 0);
    page = std::min(std::max(page, 1), pages);
    t.Pic_matchDetail->Tag = QString::number(page);
    standIn("match", QStringLiteral("ShowMatchList(rows of page %1/%2)").arg(page).arg(pages));
    return true;
}

void Match::ShowMatchDetail(int row)
{
    standIn("match", QStringLiteral("ShowMatchDetail(%1)").arg(row));
}

bool Match::DrawRankingList(int page)
{
    standIn("match", QStringLiteral("DrawRankingList(%1)").arg(page));
    return false;
}

void Match::ApplyRoomKindLayout()
{
    standIn("match", QStringLiteral("ApplyRoomKindLayout"));
}

void Match::HandleMatchRoomStandings(GameFrame& frame)
{
    standIn("match", QStringLiteral("HandleMatchRoomStandings(%1)").arg(frame[3]));
}

void Match::BuildBagSlots()
{
    standIn("match", QStringLiteral("BuildBagSlots"));
}

void Match::ShowBagPage(int page)
{
    standIn("match", QStringLiteral("ShowBagPage(%1)").arg(page));
}

void Match::ResetMatchPanelHovers()
{
    standIn("match", QStringLiteral("ResetMatchPanelHovers"));
}
