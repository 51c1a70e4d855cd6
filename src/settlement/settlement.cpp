// The settlement of a hand: the score sheet, the booking, the history row, the continue countdown
// and the history file.

#include "settlement/settlement.h"

#include "app/client.h"
#include "app/main_form.h"
#include "core/vb.h"
#include "platform/ini_file.h"
#include "session/session.h"
#include "settlement/fan_breakdown.h"
#include "settlement/hand_history.h"
#include "settlement/score_windows.h"
#include "table/table_display_controls.h"

namespace {

constexpr int kContinueSeconds = 15;
constexpr int kPropColorDigits = 8;
constexpr double kMaxColor = 16777215;

// A caption as a whole number: a text that is no number counts 0, so that the subtotal rules
// dividing by it do not apply.
double WholeNumberOf(const QString& text)
{
    try {
        return vb::RoundHalfEven(vb::ParseNumber(text).value_or(0));
    } catch (const vb::Error&) {
        return 0;
    }
}

// A prop result item: its text and, when its last eight characters are a colour, that colour.
struct PropItem {
    QString text;
    std::optional<std::int32_t> color;
};

PropItem ParsePropItem(const QString& item)
{
    std::optional<double> v;
    try {
        v = vb::ParseNumber(item.right(kPropColorDigits));
    } catch (const vb::Error&) {
    }
    if (!v) // not a colour: shown as it is
        return {item, std::nullopt};
    PropItem out{item, std::nullopt};
    if (*v >= 0 && *v <= kMaxColor)
        out.color = static_cast<std::int32_t>(vb::RoundHalfEven(*v));
    if (item.size() >= kPropColorDigits)
        out.text.chop(kPropColorDigits);
    return out;
}

} // namespace

Q_LOGGING_CATEGORY(lcSettlement, "mj.settlement", QtWarningMsg)

Settlement::Settlement(Client& c) : c(c) {}
Settlement::~Settlement() = default;

settlement::Score& Settlement::Score()
{
    if (!score_) {
        score_ = std::make_unique<settlement::Score>(c);
        score_->ShowSheet(sheet);
        score_->CentreOnTable();
    }
    return *score_;
}

void Settlement::MarkWinnerName(int winner)
{
    constexpr std::int32_t kGreen = 0xFF00;
    constexpr std::int32_t kRed = 0xFF;
    sheet.IDColor.fill(kGreen);
    vb::At(sheet.IDColor, winner) = kRed;
    settlement::Score& board = Score();
    for (int i = 0; i < 4; ++i)
        board.ID[i].setForeColor(
            static_cast<ui::VbColor>(sheet.IDColor[static_cast<std::size_t>(i)]));
}

settlement::Hero& Settlement::Hero()
{
    if (!hero_) {
        hero_ = std::make_unique<settlement::Hero>(c);
        hero_->RowDoubleClicked = [this](int row) { ShowHistoryRow(row); };
        hero_->ShowPlayers(heroPlayers);
        hero_->ShowRows(HeroRows, sumScore);
        hero_->CentreOnTable();
    }
    return *hero_;
}

settlement::Information& Settlement::Information()
{
    if (!information_)
        information_ = std::make_unique<settlement::Information>(c);
    return *information_;
}

void Settlement::UnloadInformation()
{
    if (information_) {
        information_->hide();
        information_.release()->deleteLater();
    }
}

void Settlement::PlaceScoreWindow()
{
    Score().CentreOnTable();
}

void Settlement::ShowScoreWindow()
{
    Score().ShowSheet(sheet);
    Score().show();
    Score().raise();
}

void Settlement::ShowScoreWindows()
{
    Hero().show();
    ShowScoreWindow();
}

void Settlement::RefreshWindows()
{
    if (score_)
        score_->ShowSheet(sheet);
    if (hero_) {
        hero_->ShowPlayers(heroPlayers);
        hero_->ShowRows(HeroRows, sumScore);
    }
}

void Settlement::SeatPlayer(int seat, const QString& nick, int avatar)
{
    vb::At(ScoreAvatars, seat) = {nick, QString::number(avatar)};
    vb::At(heroPlayers.ID, seat) = nick;
    vb::At(heroPlayers.Avatar, seat) = avatar;
    if (hero_)
        hero_->ShowPlayers(heroPlayers);
}

void Settlement::ShowScorePlayer(int seat, const QString& nick, int avatar)
{
    vb::At(sheet.ID, seat) = nick;
    vb::At(sheet.Avatar, seat) = avatar;
    if (score_)
        score_->ShowSheet(sheet);
}

void Settlement::ClearShapesAndAmounts()
{
    for (ResultRow& row : result)
        row[HuShape] = 0;
    HandResult = {};
}

void Settlement::ClearResult()
{
    result = {};
    HandResult = {};
}

void Settlement::ClearHistory()
{
    HeroRows.clear();
    sumScore = {};
    heroPlayers.ID.fill(QString());
    heroPlayers.Avatar.fill(-1);
    // The name colours stay: the next win sets them all again.
    for (QStringList& list : sheet.State)
        list.clear();
    sheet.ID.fill(QString());
    sheet.Avatar.fill(-1);
    RefreshWindows();
    if (score_)
        score_->hide();
    if (hero_)
        hero_->hide();
}

void Settlement::ShowSettlement()
{
    Session& p = c.session;
    for (QStringList& list : sheet.State)
        list.clear();
    if (c.table.hands.WinnerSeat < 0) {
        // No hu named a winner: the last seat with a gain is the winner.
        int winner = -1;
        for (int s = 0; s < 4; ++s) {
            if (HandResult[s] > 0)
                winner = s;
        }
        if (winner >= 0)
            c.table.hands.SetWinnerSeat(winner);
    }
    const bool noScores = std::all_of(c.table.hands.custom.begin(), c.table.hands.custom.end(),
                                      [](const SeatRecord& r) { return r.CoinTotal == 0; });
    HeroRows.push_back(HeroRow{juNum, QString::number(juNum).rightJustified(12, u' '), {}});

    AppendOpeningLines(noScores);
    ShowFanBreakdown();
    Book(noScores);
    AppendSubtotals(noScores);
    for (int s = 0; s < 4; ++s) {
        QStringList& list = sheet.State[s];
        list << (HandResult[s] > 0 ? WinnerRemark : QStringLiteral(" ")) << QString();
        if (result[s][CapKind] == 3 || result[s][CapKind] == 1)
            list << QStringLiteral("金币封顶");
    }
    LevelLists(seatLists());
    AppendFinalLines();

    for (int s = 0; s < 4; ++s) {
        sheet.Avatar[s] = AvatarIndex(ScoreAvatars[s].PicIndex);
        sheet.ID[s] = ScoreAvatars[s].Name;
    }
    Hero(); // both windows are loaded, hidden, by the first settlement
    PlaceScoreWindow();
    if (!c.mainForm().isMinimized()) {
        c.rewards.sequence.StartAfterSettlement();
    }

    c.chat.ShowContinueNotices();
    c.mainwindow.AwaitReadyPress();
    p.EndGame();
    p.ForgetTableSetUp();
    c.rewards.jade.ResetJadeTask();
    p.DispatchHeldFrames();
    if (!p.IsSpectator)
        p.c.ownPlay.StartContinueCountdown(kContinueSeconds);
    SaveRoundToInfoFile(juNum);
    RefreshWindows();

    c.rewards.plugin.FollowSettlement();
}

void Settlement::AppendOpeningLines(bool)
{
    for (int s = 0; s < 4; ++s) {
        QStringList& list = sheet.State[s];
        // The opening line always says coins, even at a gold-bar table.
        list << QStringLiteral("   初始：") + vb::CStr(c.table.seats.PlayerInfoTable[s].Coins) +
                    QStringLiteral(" 金币");
        SessionTotal[s] += HandResult[s];
        list << QStringLiteral("   房间底金： ") + QString::number(result[s][RoomStake] & 255);
        list << QStringLiteral(" -------------------  ") << QString();
    }
}

void Settlement::ShowFanBreakdown()
{
    AppendFanBreakdown(result, seatLists());
}

void Settlement::Book(bool)
{
    for (int s = 0; s < 4; ++s) {
        const double h = HandResult[s];
        const bool won = h > 0 || (h == 0 && c.table.hands.custom[s].CoinTotal > 0);
        c.table.seats.BookHand(s, h, won);
    }
}

void Settlement::AppendSubtotals(bool noScores)
{
    const double w = WholeNumberOf(c.table.wealth.WealthText);
    const double d = WholeNumberOf(c.table.controls().lblDifen.Caption());
    for (int s = 0; s < 4; ++s) {
        QStringList& list = sheet.State[s];
        const double score = c.table.hands.custom[s].CoinTotal;
        list << QStringLiteral("====================");
        std::optional<double> x;
        if (!noScores && w != 0 && d != 0 && c.table.wealth.WealthMultiple != 0 && diceDouble_ != 0)
            x = score / w / d;
        else if (w != 0 && !noScores && c.table.wealth.WealthMultiple != 0)
            x = score / w;
        else if (d != 0 && diceDouble_ != 0 && !noScores)
            x = score / d;
        if (x)
            list << QStringLiteral("小计:") + vb::CStr(vb::RoundHalfEven(*x)) +
                        QStringLiteral("金币");
        if (c.table.wealth.WealthMultiple != 0 && !noScores)
            list << QStringLiteral("财富加倍 ×") + c.table.wealth.WealthText;
        const QString total = vb::CStr(score);
        if (UnitWord(result[s]) == QStringLiteral("金币"))
            list << QStringLiteral("总分：") + total + QStringLiteral("金币");
        else
            list << QStringLiteral("总分： ") + total + QStringLiteral("金条");
        list << QString();
    }
}

void Settlement::AppendFinalLines()
{
    Rewards& rw = c.rewards;
    for (int s = 0; s < 4; ++s) {
        QStringList& list = sheet.State[s];
        const QString unit = UnitWord(result[s]);
        // The sheet's own line has an ASCII colon, the final-score box a full-width one.
        list << QStringLiteral("最终分:") + vb::CStr(HandResult[s]) + unit;
        sheet.StateColor[s] = 0;
        if (!rw.plugin.PropScoreText[s].isEmpty()) {
            const PropHost::SeatPropScore taken = rw.plugin.TakePropScore(s);
            list << QString();
            for (const QString& item : taken.text.split(u'|')) {
                const PropItem prop = ParsePropItem(item);
                if (prop.color)
                    sheet.StateColor[s] = *prop.color;
                list << prop.text;
            }
            list << QString();
            HandResult[s] += taken.score;
            c.table.seats.AddPlayerCoins(s, taken.score);
            SessionTotal[s] += taken.score;
        }
        c.table.seats.RefreshSeatCoins(s, unit);
        sheet.State[s + 4] << QStringLiteral("最终分：") + vb::CStr(HandResult[s]) + unit;
        HeroRows.back().Grade[s] = vb::CStr(HandResult[s]).rightJustified(9, u' ') + unit;
        sumScore[s] = vb::CStr(SessionTotal[s]) + unit;
    }
}

void Settlement::SaveRoundToInfoFile(int n)
{
    classIniFile ini;
    ini.setINIFileName(InfoFilePath(c.appDir()));
    SaveRound(ini, n, sheet, ScoreAvatars);
}

void Settlement::LoadRoundFromInfoFile(int n)
{
    classIniFile ini;
    ini.setINIFileName(InfoFilePath(c.appDir()));
    const HistoryLoad outcome = LoadRound(ini, n, sheet);
    if (outcome == HistoryLoad::Missing || outcome == HistoryLoad::Broken)
        qCInfo(lcSettlement) << "hand" << n << "is not in the history file whole; sheet kept";
    RefreshWindows();
}

void Settlement::ShowHistoryRow(int row)
{
    // The row keeps the hand it shows; a list without a selection loads nothing.
    if (row >= 0 && row < static_cast<int>(HeroRows.size()))
        LoadRoundFromInfoFile(HeroRows[static_cast<std::size_t>(row)].hand);
    PlaceScoreWindow();
    ShowScoreWindow();
}

// ---- The hand's end frames ---------------------------------------------------------------------

void Settlement::ClearSeatSheet(int seat)
{
    sheet.State[static_cast<std::size_t>(seat)].clear();
    sheet.State[static_cast<std::size_t>(seat) + 4].clear();
}

void Settlement::TakeSettlementRow(int seat, const ResultRow& row, double amount,
                                   const QString& remark)
{
    result[static_cast<std::size_t>(seat)] = row;
    HandResult[static_cast<std::size_t>(seat)] = amount;
    WinnerRemark = remark;
}

// ---- Steps of the hand's frames: hand start -----------------------------------------------------

void Settlement::CountHand()
{
    ++juNum;
}

// ---- Asked by the rewards -----------------------------------------------------------------------

void Settlement::ShowScoreWindowOverMain()
{
    settlement::Score& score = Score();
    c.mainForm().centreOver(score);
    ShowScoreWindow();
}
