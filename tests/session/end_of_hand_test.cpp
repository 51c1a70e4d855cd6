// The end of a hand as the protocol sees it: coin balances, the settlement frames, the countdown
// animation and the continue prompt in its four kinds.

#include "app/main_form.h"
#include "mainwindow/exit_dialog.h"
#include "media/animation/animation.h"
#include "net/commands.h"
#include "rewards/bet_controls.h"
#include "session/handlers/coins.h"
#include "session/handlers/settlement.h"
#include "session_fixture.h"

#include "core/gbk.h"
#include "support/connection_probe.h"

#include <QFontMetricsF>
#include <QListWidget>

namespace {

class EndOfHand : public SessionTest {
protected:
    EndOfHand()
    {
        client.table.hands.custom[0].seat = 1; // the own seat is North
        for (int r = 0; r < 4; ++r)
            client.table.seats.PlayerInfoTable[r].Nick = QStringLiteral("nick%1").arg(r);
    }
    void dispatch(const GameFrame& f)
    {
        socket->arrive(bytesOf(f));
        p.ReceiveFrame();
        p.DispatchServerMessage(p.Rinfo);
    }
    static GameFrame withBytes(GameFrame f, std::size_t at, std::initializer_list<int> bytes)
    {
        for (int b : bytes)
            f[at++] = static_cast<std::uint8_t>(b);
        return f;
    }
    // Every line added to the notice list, also those cleared since.
    QStringList added;
    void watchNotices()
    {
        QObject::connect(controls().Sysmsg[0]->model(), &QAbstractItemModel::rowsInserted,
                         [this](const QModelIndex&, int first, int) {
                             added << controls().Sysmsg[0]->item(first)->text();
                         });
    }
    QStringList notices(int list)
    {
        QStringList out;
        for (int i = 0; i < controls().Sysmsg[list]->count(); ++i)
            out << controls().Sysmsg[list]->item(i)->text();
        return out;
    }
};

// ---- Coin balance -------------------------------------------------------------------------------

struct TotalCase {
    std::array<int, 8> bytes;
    int sign;
    std::int64_t total; // or kMalformed
};
constexpr std::int64_t kMalformed = INT64_MIN;

class CoinTotals : public ::testing::TestWithParam<TotalCase> {};

TEST_P(CoinTotals, FromBytes16To23)
{
    const TotalCase& row = GetParam();
    GameFrame f{};
    for (std::size_t i = 0; i < 8; ++i)
        f[16 + i] = static_cast<std::uint8_t>(row.bytes[i]);
    if (row.total == kMalformed)
        EXPECT_THROW(handlers::CoinTotal(f, row.sign), vb::Error);
    else
        EXPECT_EQ(handlers::CoinTotal(f, row.sign), row.total);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, CoinTotals,
    ::testing::Values(TotalCase{{0x10, 0x27, 0, 0, 0, 0, 0, 0}, 1, 10000},
                      TotalCase{{0x10, 0x27, 0, 0, 0, 0, 0, 0}, 0, -10000},
                      TotalCase{{0xF0, 0xD8, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 1, -10000},
                      TotalCase{{0xF0, 0xD8, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 0, 10000},
                      TotalCase{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 1, -1},
                      TotalCase{{0, 0, 0, 0, 0, 0, 0, 0}, 0, 0},
                      TotalCase{{0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0}, 1, 2147483647},
                      TotalCase{{0, 0, 0, 0x80, 0, 0, 0, 0}, 1, kMalformed},
                      TotalCase{{0, 0, 0, 0, 0, 0, 0, 0x80}, 1, kMalformed},
                      TotalCase{{0, 0, 0, 0, 1, 0, 0, 0}, 1, kMalformed}));

TEST_F(EndOfHand, AMalformedTotalEndsTheProgram)
{
    const GameFrame f = withBytes(serverFrame(cmd::CoinBalance, 2, {0, 1, 0, 0}), 23, {0x80});
    EXPECT_EQ(endStatus([&] { dispatch(f); }), ProgramEnd::kError);
}

TEST_F(EndOfHand, FourCoinBalancesEndTheHandAndSendThePendingOrderOnce)
{
    Rewards& r = client.rewards;
    r.bets.PendingBuyFlag = true;
    r.bets.PendingBuyCount = 5;
    client.match.PropInventory = {{}, {Bets::CigaretteItemId, 2, 0}};
    p.GameRunning = true;
    const std::array<int, 4> seats{1, 2, 4, 8};
    for (int i = 0; i < 4; ++i) {
        ConnectionProbe::deferral(p.connection).HeldPropFrameA[3] =
            44; // something held from before
        dispatch(
            withBytes(serverFrame(cmd::CoinBalance, seats[i], {0, 1, 0, 0}), 16, {100 + i, 0}));
        if (i == 0) {
            EXPECT_TRUE(ConnectionProbe::deferral(p.connection).DeferMessages);
            EXPECT_TRUE(ConnectionProbe::deferral(p.connection).HoldPropFrameA &&
                        ConnectionProbe::deferral(p.connection).HoldPropFrameB);
            EXPECT_FALSE(p.GameRunning);
        }
        // Only the first frame empties the held frames.
        EXPECT_EQ(ConnectionProbe::deferral(p.connection).HeldPropFrameA[3], i == 0 ? 0 : 44);
    }
    // RelSeat from the own North seat: West 3, South 2, East 1.
    EXPECT_EQ(client.table.hands.custom[0].CoinTotal, 100);
    EXPECT_EQ(client.table.hands.custom[3].CoinTotal, 101);
    EXPECT_EQ(client.table.hands.custom[2].CoinTotal, 102);
    EXPECT_EQ(client.table.hands.custom[1].CoinTotal, 103);
    EXPECT_EQ(p.EndFrameCount, 0);
    // The parked purchase of 5, then the forced bet refresh: the default bet of 1 again.
    connect();
    tick(3);
    std::vector<GameFrame> orders;
    for (const GameFrame& f : sentFrames()) {
        if (f[3] == 93)
            orders.push_back(f);
    }
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[0][16], Bets::ChipBuy);
    EXPECT_EQ(orders[0][21], 5);
    EXPECT_EQ(orders[1][16], Bets::ChipSetBet);
    EXPECT_EQ(orders[1][21], 1);
    EXPECT_FALSE(r.bets.PendingBuyFlag);
    EXPECT_TRUE(r.bets.controls().strip.Img_chip_bt.Enabled());
    EXPECT_EQ(r.bets.controls().strip.Img_chip_bt.Tag, QStringLiteral("0"));
    EXPECT_EQ(r.bets.controls().strip.Img_chip_bt.PictureId(), 652);
}

// ---- Countdown animation ------------------------------------------------------------------------

TEST_F(EndOfHand, TheCountdownAnimationStartsOnlyForValueTwo)
{
    for (int v : {1, 3})
        dispatch(serverFrame(cmd::CountdownAnimation, 1, {v, 0, 0, 0}));
    EXPECT_EQ(p.c.mainwindow.CountdownAnimOn(), 0);
    EXPECT_FALSE(controls().Picture_ani1.Visible());

    dispatch(serverFrame(cmd::CountdownAnimation, 1, {2, 0, 0, 0}));
    EXPECT_EQ(p.c.mainwindow.CountdownAnimOn(), -1);
    for (ui::Image* pic : {&controls().Picture_ani2, &controls().Picture_ani3}) {
        EXPECT_EQ(pic->Left(), 458);
        EXPECT_EQ(pic->Top(), 370);
        EXPECT_EQ(pic->Width(), 111);
        EXPECT_EQ(pic->Height(), 133);
        EXPECT_TRUE(pic->Stretch());
    }
    EXPECT_FALSE(controls().Picture_ani1.Visible()) << "no page before the first tick";
    EXPECT_EQ(controls().Timer_ani.Interval(), 1500);

    // Any continue prompt stops it.
    dispatch(serverFrame(cmd::ContinuePrompt, 15, {0, 0, 0, 1}));
    EXPECT_EQ(p.c.mainwindow.CountdownAnimOn(), 0);
    EXPECT_FALSE(controls().Picture_ani1.Visible());
    EXPECT_FALSE(controls().Timer_ani.Enabled());
}

// ---- Settlement frames --------------------------------------------------------------------------

struct RowCase {
    const char* name;
    std::vector<std::pair<std::size_t, int>> bytes;
    std::array<int, 4> values;
    int column;
    std::int32_t expected;
};

class SettlementRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(SettlementRows, Column)
{
    const RowCase& row = GetParam();
    GameFrame f = serverFrame(cmd::HandSettlement, 1, row.values);
    for (const auto& [at, b] : row.bytes)
        f[at] = static_cast<std::uint8_t>(b);
    const CommandRecord info = frame::decodeHeader(f);
    ResultRow r{};
    double amount = 0;
    handlers::DecodeSettlementRow(f, info, r, amount);
    EXPECT_EQ(r[row.column], row.expected) << row.name;
}

INSTANTIATE_TEST_SUITE_P(
    Frames, SettlementRows,
    ::testing::Values(
        RowCase{"egg subtotal negative", {{43, 0x2C}, {44, 0x01}, {45, 2}}, {}, EggSubtotal, -300},
        RowCase{"egg subtotal positive", {{43, 0x2C}, {44, 0x01}, {45, 1}}, {}, EggSubtotal, 300},
        RowCase{"kong and egg total", {{46, 5}, {47, 1}}, {}, GangEggTotal, 261},
        RowCase{"fan subtotal negative", {{62, 100}, {64, 2}}, {}, FanSubtotal, -100},
        RowCase{"room stake", {}, {0, 50, 0, 1}, RoomStake, 50},
        RowCase{"coin kind", {}, {0, 50, 0, 1}, CoinKind, 1},
        RowCase{"hu shape", {{58, 0x21}}, {}, HuShape, 0x21},
        RowCase{"closed hand 2", {{65, 1}}, {}, ClosedHand2, 1},
        RowCase{"kept column 7", {{49, 9}}, {}, 7, 9}));

struct AmountCase {
    std::array<int, 8> bytes;
    int negate;
    double amount;
};

class SettlementAmounts : public ::testing::TestWithParam<AmountCase> {};

TEST_P(SettlementAmounts, FromBytes16To24)
{
    const AmountCase& row = GetParam();
    GameFrame f = serverFrame(cmd::HandSettlement, 1);
    for (std::size_t i = 0; i < 8; ++i)
        f[16 + i] = static_cast<std::uint8_t>(row.bytes[i]);
    f[24] = static_cast<std::uint8_t>(row.negate);
    ResultRow r{};
    double amount = 0;
    handlers::DecodeSettlementRow(f, frame::decodeHeader(f), r, amount);
    EXPECT_EQ(amount, row.amount);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, SettlementAmounts,
    ::testing::Values(AmountCase{{0x10, 0, 0, 0, 0, 0, 0, 0}, 0, 16},
                      AmountCase{{0x10, 0, 0, 0, 0, 0, 0, 0}, 2, -16},
                      AmountCase{{0xF0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 0, -16},
                      AmountCase{{0xF0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 2, 16},
                      AmountCase{{0, 0, 0, 0, 0, 0, 0, 0x80}, 0, 9223372036854775808.0}));

TEST_F(EndOfHand, MalformedSettlementNumbersEndTheProgram)
{
    const std::vector<std::pair<const char*, GameFrame>> frames{
        {"room stake beyond 16 bits", serverFrame(cmd::HandSettlement, 1, {200, 0, 0, 1})},
        {"byte 44", withBytes(serverFrame(cmd::HandSettlement, 1), 44, {128})},
        {"byte 47", withBytes(serverFrame(cmd::HandSettlement, 1), 47, {200})},
        {"byte 63", withBytes(serverFrame(cmd::HandSettlement, 1), 63, {255})}};
    for (const auto& entry : frames) {
        const char* name = entry.first;
        const GameFrame& f = entry.second;
        client.settlement.result[0][CapKind] = 7;
        EXPECT_EQ(endStatus([&] { dispatch(f); }), ProgramEnd::kError) << name;
        EXPECT_EQ(client.settlement.result[0][CapKind], 7) << name << ": row left as it was";
        EXPECT_EQ(p.EndFrameCount, 0) << name;
    }
}

TEST_F(EndOfHand, RemarkAndLevelTitle)
{
    GameFrame f = serverFrame(cmd::HandSettlement, 1);
    const QByteArray remark = "  Well done  ";
    std::copy(remark.begin(), remark.end(), f.begin() + 235);
    const QByteArray title = gbk::encode(QStringLiteral("雀圣"));
    std::copy(title.begin(), title.end(), f.begin() + 25);
    dispatch(f);
    EXPECT_EQ(client.settlement.WinnerRemark, QStringLiteral("Well done"));
    EXPECT_EQ(client.table.seats.PlayerInfoTable[0].LevelText, QStringLiteral("雀圣"));
    EXPECT_EQ(controls().Level[0].Caption(), QStringLiteral("雀圣"));
}

TEST_F(EndOfHand, TheFourthSettlementFrameShowsTheSheetOnce)
{
    const std::array<int, 4> order{8, 2, 1, 4};
    for (int seat : order) {
        GameFrame f = serverFrame(cmd::HandSettlement, seat, {0, 10, 0, 1});
        f[42] = static_cast<std::uint8_t>(seat); // a mark per seat
        dispatch(f);
    }
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(client.settlement.result[r][Banker], (std::array<int, 4>{1, 8, 4, 2}[r])) << r;
    EXPECT_EQ(client.settlement.HeroRows.size(), 1u);
    EXPECT_FALSE(client.rewards.plugin.PropResultPending)
        << "shown here, so the plug-in poll does not show it again";
    EXPECT_FALSE(ConnectionProbe::deferral(p.connection).DeferMessages);
    // The poll of a plug-in that runs does not show it a second time.
    client.rewards.plugin.PropPluginReady = true;
    client.rewards.plugin.Prop_GameDllState = -1;
    tick(3);
    EXPECT_EQ(client.settlement.HeroRows.size(), 1u);
}

TEST_F(EndOfHand, WithThePluginActiveTheSettlementWaitsForIt)
{
    client.rewards.plugin.Prop_GameDllState = 1;
    client.rewards.plugin.PropScore[2] = 5;
    for (int seat : {1, 2, 4, 8})
        dispatch(serverFrame(cmd::HandSettlement, seat));
    EXPECT_TRUE(client.rewards.plugin.PropResultPending);
    EXPECT_TRUE(client.settlement.HeroRows.empty());
    EXPECT_EQ(client.rewards.plugin.PropFollowMode, 1);
    EXPECT_EQ(client.rewards.plugin.PropScore[2], 0);
    EXPECT_TRUE(scriptedPlugin(client).calls.contains(QStringLiteral("InitShowEnd")));
}

// ---- Continue prompt ----------------------------------------------------------------------------

TEST_F(EndOfHand, HandOverStartsTheCountdownAtTwelveAndShowsTheWealth)
{
    client.table.InitTableLayout(); // the panel's origin, as at start-up
    p.ContinueArmed = vb::kTrue;
    dispatch(withBytes(serverFrame(cmd::ContinuePrompt, 15, {0, 0, 0, 0}), 16, {2, 0, 0, 0}));
    EXPECT_EQ(p.RoundComplete, vb::kTrue);
    EXPECT_EQ(notices(0), QStringList{"请点击【继续】按钮继续游戏！"});
    EXPECT_EQ(notices(1), QStringList{"游戏将在15秒内开始"});
    EXPECT_TRUE(p.c.ownPlay.ContinueCountdown.On);
    EXPECT_EQ(p.c.ownPlay.ContinueCountdown.Seconds, 12);
    EXPECT_EQ(controls().Number.Caption(), QStringLiteral("12"));
    EXPECT_EQ(controls().Number.ForeColor(), 0xFF00u);
    EXPECT_EQ(client.table.wealth.WealthMultiple, 2);
    EXPECT_EQ(controls().lbwealth.Caption(), QStringLiteral("2"));
    EXPECT_EQ(controls().lbwealth.Font().size, 18);
    EXPECT_TRUE(controls().Imgwealth.Visible());
    EXPECT_DOUBLE_EQ(controls().lbwealth.Top(), 378)
        << "the number stands on its picture, which the layout puts at 6, 378";

    // A second hand-over prompt without a next-hand prompt starts nothing.
    controls().Sysmsg[0]->clear();
    p.c.ownPlay.ContinueCountdown.On = false;
    dispatch(serverFrame(cmd::ContinuePrompt, 15, {0, 0, 0, 0}));
    EXPECT_FALSE(p.c.ownPlay.ContinueCountdown.On);
    EXPECT_TRUE(notices(0).isEmpty());
    EXPECT_FALSE(controls().Imgwealth.Visible()) << "a wealth multiple of 0 hides it";
}

TEST_F(EndOfHand, AShuffleNowShowsThePageUnderTheShufflePicture)
{
    struct Case {
        double scale;
        QRect page;
    };
    // The picture at (136, 520) design units, 200 x 30 pixels whatever the scale; the page below
    // it as wide and twice as high, in whole pixels.
    for (const Case& k : {Case{1.0, {136, 550, 200, 60}}, Case{0.78125, {106, 436, 200, 60}}}) {
        SCOPED_TRACE(k.scale);
        client.scale.ScaleX = client.scale.ScaleY = k.scale;
        p.ContinueArmed = vb::kTrue;
        dispatch(serverFrame(cmd::ContinuePrompt, 15, {0, 1, 1, 0}));
        const ui::Image& picture = controls().ImgShuffle;
        EXPECT_DOUBLE_EQ(picture.Left(), 136 * k.scale);
        EXPECT_DOUBLE_EQ(picture.Top(), 520 * k.scale);
        const WebPanel& page = controls().WebBrowser2;
        EXPECT_EQ(page.widget()->geometry(), k.page);
        EXPECT_TRUE(page.Visible());
        // The turning caption over the picture, wide and high enough for its longest text.
        const ui::Label& caption = controls().LblShuffle;
        EXPECT_TRUE(caption.Visible());
        EXPECT_DOUBLE_EQ(caption.Left(), picture.Left());
        EXPECT_DOUBLE_EQ(caption.Top(), picture.Top() + 6 * k.scale);
        const QFontMetricsF metrics(ui::toQFont(caption.Font()));
        EXPECT_GE(caption.Width(),
                  metrics.horizontalAdvance(QStringLiteral("正在随机换座中.....")));
        EXPECT_GE(caption.Height(), metrics.height());
    }
}

TEST_F(EndOfHand, AContinuePromptTurnsAnOpenExitDialogBackToItsQuestion)
{
    // Opened during the start countdown, the dialog warns instead of asking.
    dispatch(serverFrame(cmd::CountdownAnimation, 1, {2, 0, 0, 0}));
    client.mainwindow.ToggleExitDialog();
    const frmExit& dialog = client.mainwindow.ExitDialog();
    ASSERT_TRUE(dialog.Label3.Visible());
    ASSERT_FALSE(dialog.Label1.Visible());

    // Nobody gone: the prompt does nothing else.
    dispatch(serverFrame(cmd::ContinuePrompt, 15, {0, 0, 0, 1}));
    EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
    EXPECT_TRUE(dialog.Label1.Visible());
    EXPECT_FALSE(dialog.Label3.Visible());
    EXPECT_TRUE(dialog.Label3.Caption().isEmpty());
}

TEST_F(EndOfHand, HandOverWhileWatchingOnlyKeepsTheWealth)
{
    p.IsSpectator = true;
    p.ContinueArmed = vb::kTrue;
    dispatch(withBytes(serverFrame(cmd::ContinuePrompt, 15, {0, 1, 0, 0}), 16, {100, 0, 0, 0}));
    EXPECT_FALSE(p.c.ownPlay.ContinueCountdown.On);
    EXPECT_TRUE(notices(0).isEmpty());
    EXPECT_EQ(client.table.wealth.WealthMultiple, 100);
    EXPECT_EQ(controls().lbwealth.Font().size, 13);
}

TEST_F(EndOfHand, AMalformedWealthOrTicketEndsTheProgram)
{
    EXPECT_EQ(
        endStatus([&] {
            dispatch(withBytes(serverFrame(cmd::ContinuePrompt, 15, {0, 0, 0, 0}), 19, {128}));
        }),
        ProgramEnd::kError);
    p.connection.ResetNetBuffers();
    GameFrame next = serverFrame(cmd::ContinuePrompt, 4, {0, 0, 0, 2});
    next[271] = 0x90;
    EXPECT_EQ(endStatus([&] { dispatch(next); }), ProgramEnd::kError);
}

TEST_F(EndOfHand, NextHandNamesTheDealerAndKeepsTheTicket)
{
    client.table.hands.custom[2].seat = 4;
    GameFrame f = withBytes(serverFrame(cmd::ContinuePrompt, 4, {0, 0, 0, 2}), 268, {1, 2, 0, 0});
    dispatch(f);
    EXPECT_EQ(controls().Zhuang.Caption(), QStringLiteral("南"));
    EXPECT_EQ(client.table.hands.custom[2].IsDealer, vb::kTrue);
    EXPECT_EQ(p.ReconnectTicket, 0x201);
    EXPECT_EQ(p.ContinueArmed, vb::kTrue);
    EXPECT_TRUE(p.c.rewards.bets.BuyDeferredFlag());
}

TEST_F(EndOfHand, PlayersLeftNamesTheGoneWithTheTime)
{
    FakeClock& clock = fakeClock(client);
    clock.setNow(QDateTime(QDate(2026, 1, 2), QTime(9, 5, 7)));
    // Seen from North (bit 1): seats 2 (West, RelSeat 3) and 8 (East, RelSeat 1) are gone.
    p.OpponentCount = 3;
    watchNotices();
    dispatch(serverFrame(cmd::ContinuePrompt, 1 | 4, {0, 0, 0, 1}));
    EXPECT_EQ(added.value(0), QStringLiteral("一圈未打完，玩家nick3、nick1逃跑，已被扣分！ 9:5:7"));
    EXPECT_EQ(p.OtherExitText,
              QStringLiteral("一圈未打完，玩家nick3、nick1逃跑，已被扣分，游戏结束！"));
    EXPECT_EQ(p.OpponentCount, 0) << "the seats are cleared after the count";
    EXPECT_FALSE(p.Connected);
}

TEST_F(EndOfHand, PlayersLeftAfterAFullCircle)
{
    p.RoundComplete = vb::kTrue;
    fakeClock(client).setNow(QDateTime(QDate(2026, 1, 2), QTime(21, 30, 0)));
    watchNotices();
    dispatch(serverFrame(cmd::ContinuePrompt, 13, {0, 0, 0, 1})); // bit 2 gone
    EXPECT_EQ(added.value(0), QStringLiteral("玩家nick3退出了游戏！ 21:30:0"));
}

TEST_F(EndOfHand, TheOwnPlayerGoneAnywhereInTheMaskEndsTheProgram)
{
    // Own seat North (bit 1) gone together with a higher seat: the own bit is not the highest.
    watchNotices();
    for (int stay : {15 - 1 - 8, 15 - 1}) {
        EXPECT_EQ(endStatus([&] {
                      dispatch(serverFrame(cmd::ContinuePrompt, stay, {0, 0, 0, 1}));
                  }),
                  ProgramEnd::kPlanned)
            << "stay mask " << stay;
        p.connection.ResetNetBuffers();
    }
    EXPECT_TRUE(added.isEmpty()) << "no notice counts the own player among the leavers";
}

TEST_F(EndOfHand, ShortOfCoinsNamesThePlayers)
{
    client.table.hands.custom[0].name = QStringLiteral("me");
    // Only another seat (East, RelSeat 1) is short: the own client stays.
    dispatch(serverFrame(cmd::ContinuePrompt, 15 - 8, {0, 0, 0, 3}));
    EXPECT_EQ(notices(0), QStringList{"玩家nick1金币不够，退出游戏！"});
    EXPECT_TRUE(p.OtherExitText.isEmpty());

    // Another seat and the own seat short, own bit not in Value(1).
    dispatch(serverFrame(cmd::ContinuePrompt, 15 - 8 - 1, {0, 0, 0, 3}));
    EXPECT_EQ(p.OtherExitText,
              QStringLiteral("玩家nick1以及您的金币不够，请领取低保或充值后继续游戏！"));
    EXPECT_FALSE(p.g_bCanRecon);
    EXPECT_FALSE(p.c.ownPlay.ContinueCountdown.On);
}

TEST_F(EndOfHand, ShortOfCoinsOnlyTheOwnSeatSentToAnotherRoom)
{
    client.table.hands.custom[0].name = QStringLiteral("me");
    dispatch(serverFrame(cmd::ContinuePrompt, 15 - 1, {0, 1, 0, 3}));
    EXPECT_EQ(p.OtherExitText, QStringLiteral("您的金币不够，请更换房间或充值后继续游戏！"));
}

} // namespace
