#pragma once
// Settlement and hand history: the score sheet of a finished hand, the booking of coins, points,
// wins, losses and totals, the history rows and the history file info.KP.
//
// The settlement frames fill `result`, `HandResult` and `WinnerRemark`; ShowSettlement turns them
// into the sheet (`sheet`, which the Score window draws) and the history rows (`HeroRows`, which
// the Hero window draws).

#include "settlement/result_table.h"
#include "settlement/score_sheet.h"

#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <span>
#include <vector>

Q_DECLARE_LOGGING_CATEGORY(lcSettlement)

class Client;
namespace settlement {
class Score;
class Hero;
class Information;
} // namespace settlement

// The players over the hand history's four columns: their nicks and avatar indexes (-1 none).
struct HeroPlayers {
    std::array<QString, 4> ID{QStringLiteral("玩家0"), QStringLiteral("玩家1"),
                              QStringLiteral("玩家2"), QStringLiteral("玩家3")};
    std::array<int, 4> Avatar{-1, -1, -1, -1};
};

// One row of the hand history: the hand it shows and each seat's final amount as shown.
struct HeroRow {
    int hand = 0;                   // the hand number whose sheet the row loads
    QString Num;                    // the hand number right-aligned to 12 characters
    std::array<QString, 4> Grade{}; // amounts right-aligned to 9 characters, with the unit word
};

class Settlement {
public:
    explicit Settlement(Client& c);
    ~Settlement();
    Settlement(const Settlement&) = delete;
    Settlement& operator=(const Settlement&) = delete;

    Client& c;

    // The hand's result as the settlement frames delivered it.
    ResultTable result{};
    std::array<double, 4> HandResult{};
    QString WinnerRemark;
    // Between hands: each seat's hand shape (HuShape) and hand amount back to 0; the other columns
    // keep the hand just played until the next hand's walls go up.
    void ClearShapesAndAmounts();
    // The walls of a new hand: every column of every seat and the hand amounts back to 0.
    void ClearResult();

    std::array<ScoreAvatar, 4> ScoreAvatars{};
    std::array<double, 4> SessionTotal{};
    int juNum = 0; // the current hand at this table, 0 before the first
    // Truth value: the hand's dice doubling applies, as the hand's start says.
    int DiceDouble() const { return diceDouble_; }
    void TakeDiceDouble(int diceDouble) { diceDouble_ = diceDouble; }

    // What the Score window shows, and the history the Hero window shows.
    ScoreSheet sheet;
    HeroPlayers heroPlayers;
    std::vector<HeroRow> HeroRows;
    std::array<QString, 4> sumScore{};

    // A player's profile has placed them at `seat` (a RelSeat) with an avatar index 0..19: their
    // nick and avatar head the seat's history column and go on the next score sheet.
    void SeatPlayer(int seat, const QString& nick, int avatar);
    // A watched table's player: the score board shows their nick and avatar at once.
    void ShowScorePlayer(int seat, const QString& nick, int avatar);

    // Builds the score sheet of the hand that has just ended, books it, starts the continue
    // countdown and saves the hand into the history file.
    void ShowSettlement();
    // The fan lines of the four seats' lists.
    void ShowFanBreakdown();
    // Writes the sheet as hand n into info.KP.
    void SaveRoundToInfoFile(int n);
    // Puts hand n of info.KP back into the sheet; a hand the file does not hold whole leaves the
    // sheet as it was.
    void LoadRoundFromInfoFile(int n);
    // The history row at a position was double-clicked: its hand's sheet is shown.
    void ShowHistoryRow(int row);

    // A hand's first win: every seat's name on the score board green, the winner's (a RelSeat)
    // red; the board is made, hidden, when it does not exist yet.
    void MarkWinnerName(int winner);

    // The windows, made (hidden) on first use.
    settlement::Score& Score();
    settlement::Hero& Hero();
    settlement::Information& Information();
    bool ScoreLoaded() const { return score_ != nullptr; }
    bool HeroLoaded() const { return hero_ != nullptr; }
    bool InformationLoaded() const { return information_ != nullptr; }
    // Unloads the player card: its texts go with it (the boss key).
    void UnloadInformation();
    // Centres Score on the table surface.
    void PlaceScoreWindow();
    // Shows Score with the sheet.
    void ShowScoreWindow();
    // Shows Hero and Score (the opponents have gone).
    void ShowScoreWindows();
    // Brings the windows that exist up to date with the sheet and the history.
    void RefreshWindows();
    // Leaving the table: the history's rows, totals, names and avatars, and the sheet's lists,
    // names and avatars emptied; both windows hidden. Windows never made stay unmade.
    void ClearHistory();

    // The seats' lists, 0..3.
    std::span<QStringList, 4> seatLists()
    {
        return std::span<QStringList, 4>(sheet.State.data(), 4);
    }

    // ---- The hand's end frames -----------------------------------------------------------------
    // A seat's coin balance came: its two lists of the sheet start empty.
    void ClearSeatSheet(int seat);
    // A settlement frame's row for a seat (a RelSeat), the seat's amount and the winner's remark.
    void TakeSettlementRow(int seat, const ResultRow& row, double amount, const QString& remark);

    // ---- The session's start-up and login -----------------------------------------------------
    // The start-up: no hand played at this table yet.
    void StartUp() { juNum = 0; }
    // A new login: no hand played and the session's totals back to 0.
    void StartSession()
    {
        SessionTotal = {};
        juNum = 0;
    }

    // ---- Steps of the hand's frames: hand start ------------------------------------------------
    // A hand starts at this table: juNum counts it.
    void CountHand();

    // ---- Asked by the rewards -------------------------------------------------------------------
    // Shows Score with the sheet, centred on the main window (the reward sequence's score sheet).
    void ShowScoreWindowOverMain();

private:
    int diceDouble_ = 0;
    std::unique_ptr<settlement::Score> score_;
    std::unique_ptr<settlement::Hero> hero_;
    std::unique_ptr<settlement::Information> information_;
    void AppendOpeningLines(bool);
    void Book(bool noScores);
    void AppendSubtotals(bool noScores);
    void AppendFinalLines();
};
