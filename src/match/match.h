#pragma once
// Matches and prop catalogue: the catalogue (fetched over HTTP, cached by its MD5 digest), the live
// matches the server pushes, the match requests, the match clock and the system notices.
//
// The server's match messages (72..95) are handled by the free functions of match_handlers.h,
// which the dispatcher calls; they work on the state below. The panels: the match list and the
// detail of one run (match.cpp, match_detail.cpp), the ranking (match_ranking.cpp), their slide and
// list input (match_panel_input.cpp), the match room (match_room.cpp) and the bag window
// (bag_window.cpp).

#include "match/match_tables.h"
#include "net/game_frame.h"
#include "ui/colors.h"

#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

Q_DECLARE_LOGGING_CATEGORY(lcMatch)

class Client;
class CatalogueTransport;
class FrmGoods;
struct DownloadEnd;
struct MatchControls;
struct MatchPanelControls;
struct TableControls;

namespace ui {
class Surface;
struct MouseEvent;
} // namespace ui

// One entry of the match room's standings (command 47).
struct StandingEntry {
    QString Name;
    std::int32_t Value1 = 0;
    std::int32_t Value2 = 0;
};

class Match : public MatchTables {
public:
    explicit Match(Client& c);
    ~Match();
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    Client& c;

    int RoomKind = 0; // 2 or more: a match room
    int MatchRoomId = 0;
    int ExitRequested = 0; // truth value: the player left the table
    void MarkExitRequested() { ExitRequested = -1; }
    // The gold a purchase must leave untouched (the table layout starts it at 200).
    double GoldReserve = 200;

    // The catalogue.
    QString CatalogueUrl;
    QString CatalogueMd5;
    QString CatalogueFileName;
    int CatalogueLoaded = 0; // truth values
    int CatalogueParsed = 0;
    int CatalogueDownloading = 0;
    int MatchPanelEnabled = 0;
    int LiveListReceived = 0;
    int LastRunState = 0;

    // The match clock (milliseconds of the clock seam; 0 = none).
    std::int64_t ServerClock = 0; // seconds since 1970-01-01
    std::int64_t TimeRequestTick = 0;
    std::int64_t TimeSyncTick = 0;
    std::int64_t ClockTick = 0; // the last whole second counted (milliseconds past it carry on)
    bool ClockSynced = false;   // a time reply came: the next tick steps the clock at once
    std::int64_t RotationTick = 0;
    std::int64_t RankingRequestTick = 0;
    std::int32_t AutoSignUpLead = 0; // seconds; 0 off
    QString ServerClockText;
    QStringList RotationTexts{QString()};
    QString CurrentMatchName;

    // Layout of the ranking table.
    ui::VbColor RankHeaderColor = 0;
    std::array<ui::VbColor, 4> RankRowColors{};
    int RankRowHeight = 0;
    std::array<int, 3> RankColumnWidths{};
    float RankLeft = 0;
    float RankTop = 0;

    // A time request that stays unanswered this long no longer blocks the next one.
    static constexpr std::int64_t kTimeRequestExpiryMs = 30000;
    // The cache folder, inside the program folder.
    static constexpr const char* kCatalogueFolder = "catalogue";
    // The download's name in that folder. Its "~" is outside the characters of a cache name, so no
    // catalogue's cache (not even one named tmp.xml) can be the download itself.
    static constexpr const char* kDownloadFileName = "~download.xml";

    // ---- Tables and texts ---------------------------------------------------------------------
    void ResetMatchData();
    // A server instant as this table's clock text.
    QString ClockText(std::int64_t seconds) const;
    // Seconds from one clock text to another, in the server clock's year.
    std::int64_t SecondsBetween(const QString& from, const QString& to) const;

    // ---- Catalogue (catalogue_cache.cpp) -------------------------------------------------------
    bool CatalogueFileNameFromUrl();
    bool IsCatalogueCacheValid();
    // Parses the cache file; false for a missing or unreadable one; throws for a broken grammar.
    bool LoadCatalogueXml();
    QString CataloguePath() const;
    // Where a download is written until its digest is tested.
    QString DownloadPath() const;
    // The catalogue link's use of the cache: parse a valid cache, else download.
    void UseCatalogueLink();
    // The end of a download.
    void Inet1_Finished(const DownloadEnd& end);
    // The transfer seam (HTTP unless a test puts another in).
    void setTransport(std::unique_ptr<CatalogueTransport> transport);
    CatalogueTransport& transport();

    // ---- Requests and notices ------------------------------------------------------------------
    // Writes the session bytes into bytes 260-261 and queues the frame.
    void SendMatchCommand(GameFrame& frame);
    void SendMatchSignUp(const LiveMatch& match);
    void RequestMatchRanking(const LiveMatch& match);
    void RequestServerTime();
    // A notice into the chat history (wrapped at 44 columns) and the two notice lines.
    void AddSystemNotice(const QString& text);
    // A notice for the scrolling strip that comes without a colour of its own: drawn light, as
    // the strip's default black cannot be read on the dark table.
    void ScrollNotice(const QString& text);

    // ---- Clock ---------------------------------------------------------------------------------
    void MatchTimerTick();

    // ---- Shared steps of the match messages -----------------------------------------------------
    void HideMatchEntry();
    void ShowMatchEntry();
    int FindShownRow(const QString& title, const QString& start) const;
    void RefreshDetailOf(std::int32_t id);
    void RefreshDetailPage(std::int32_t id);
    // The own place, score and gap to the leader on the ranking panel.
    void ShowMyStanding(const LiveMatch& m, double score);
    void ShowRankingEntry();
    // Switches the feature off and hides the entry buttons (the guards' common answer).
    void SwitchOffMatchEntry();

    // ---- Panels ---------------------------------------------------------------------------------
    // The entry buttons and the notice strip on the table; the panels' contents are the panels'.
    void InitMatchPanels();
    // Binds the live matches to their definitions and picks the page; false without rows.
    bool ShowMatchList(int& page);
    void ShowMatchDetail(int row);
    // The prize lines of a table from line 0, stopping at the first empty rank when asked.
    void ShowPrizeLines(const PrizeRows& prizes, bool stopAtEmptyRank);
    // Prints ten places of a ranking on the ranking panel from startRow (corrected to the first
    // row of a page, the last page when beyond it); true when the ranking has more than one page.
    bool DrawRankingList(const std::vector<RankingEntry>& ranking, QString& pageText,
                         QString& pagesText, QString& pageLabel, int& startRow);
    // Prints a ranking page and shows the paging controls (with the page in the tags) or hides
    // them.
    void ShowRankingPage(const LiveMatch& match, int startRow);
    // One ranking page back (-1) or on (1).
    void PageRanking(int step);
    void ImgShowSort_MouseDown();
    // The table's hover reset: the match panels' page, refresh and close buttons back to their
    // normal pictures.
    void ResetMatchPanelHovers();
    // The panels' own hover resets (a move on their blank area).
    void ResetListPanelHovers();
    void ResetRankingPanelHovers();
    void ImgCloseList_Click(int index);
    void ImgSign_Click();
    void ImgRefresh_Click();
    void ImgOpenMatchBtn_MouseUp();
    // Press point of a panel drag, in the panel's pixels (shared by both panels).
    double PanelDragX = 0;
    double PanelDragY = 0;

    // ---- Match room (match_room.cpp) ------------------------------------------------------------
    void ApplyRoomKindLayout();
    void HandleMatchRoomStandings(const GameFrame& frame);
    std::array<StandingEntry, 4> RoomStandings{};

    // ---- Bag (bag_window.cpp) -------------------------------------------------------------------
    void BuildBagSlots();
    // Shows a page of the bag (clamped; the page shown goes back to the caller and the window's
    // Tag).
    void ShowBagPage(int& page);
    // The bag window, made (hidden, page 1) on first use.
    FrmGoods& Goods();

    // ---- Panel slide and list input (match_panel_input.cpp) -------------------------------------
    // Opens a panel in ten steps of at least 20 ms, from a tenth of its size at the start to its
    // full size at the end, pumping events between the steps; ExitRequested hides it and ends.
    void SlideMatchPanel(ui::Surface& panel, double fullWidth, double fullHeight, double endLeft,
                         double endTop, double startLeft, double startTop);
    void ImgShowMatch_MouseDown();
    void LblMathStart_Click(int index);
    // One list page back (-1) or on (1), within the pages shown.
    void PageMatchList(int step);
    // The clock reading when a press on an entry button started a slide; 0 while none runs.
    std::int64_t SlideTick = 0;

    // The controls of the two match panels, made on first use.
    MatchPanelControls& controls();
    // The match's own panel on the table surface (entry buttons, scores, notices).
    MatchControls& tableControls();

    // ---- What the main window's hover reset and keys ask of the match --------------------------
    // The opener button back to its normal picture (for the list shown or hidden), unless it
    // shows it already.
    void ResetOpenerHover();
    // The match list and ranking buttons lose the mouse.
    void ResetListButtonHovers();
    // The match list and ranking panels hidden where shown.
    void HideDetailPanels();

    // ---- The session's start-up and login -----------------------------------------------------
    // The start-up: the match data reset (ResetMatchData) and no room kind yet.
    void StartUp();
    // The room's kind from its id, and the table laid out for it (ApplyRoomKindLayout).
    void SetUpRoom();
    // A new login: the player has not left the table.
    void ClearExitRequested() { ExitRequested = 0; }
    // The match list and ranking panels and their two show buttons hidden.
    void HideMatchPanels();

    // ---- The table left, as the session asks ----------------------------------------------------
    // The entry buttons hidden and disabled, both panels hidden, the notice strip's time emptied
    // and hidden.
    void HideMatchEntryAndPanels();

private:
    void RotateEntryCaptions(std::int64_t now);
    void StepOpenPanel(std::int64_t now);
    std::int32_t RowSecondsLeft(const LiveMatch& row) const;
    void ConnectMatchListInput();
    void ConnectPanelInput();
    // A panel drag: the press, a move (true when it stays within the threshold and does nothing
    // more) and the release, which puts the panel under the release point.
    void PanelMouseDown(ui::Surface& panel, QString& dragFlag, const ui::MouseEvent& e);
    bool PanelDragMove(ui::Surface& panel, const QString& dragFlag, const ui::MouseEvent& e);
    void PanelMouseUp(ui::Surface& panel, QString& dragFlag, const ui::MouseEvent& e);
    // Draws shown row r on list line l.
    void ShowListRow(int l, int r);

    std::unique_ptr<CatalogueTransport> transport_;
    std::unique_ptr<MatchPanelControls> controls_;
    std::unique_ptr<FrmGoods> goods_;
    bool panelsLaidOut_ = false;
};

// The reward of the first prize row whose rank ("第1名", "第2-3名", "第4-10名") covers the place;
// none when no row covers it.
std::optional<QString> RewardOfPlace(const PrizeRows& rows, int place);

// The number in a control's text (an empty or non-numeric text counts as 0), rounded to a whole
// number.
int TagNumber(const QString& text);
