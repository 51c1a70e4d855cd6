// The settlement sheet through a real Client: golden sheets, subtotals, booking, notices and the
// continue countdown, the history rows and the history file.

#include "app/client.h"
#include "app/main_form.h"
#include "app/table_controls.h"
#include "chat/chat.h"
#include "chat/chat_windows.h"
#include "platform/ini_file.h"
#include "session/session.h"
#include "settlement/hand_history.h"
#include "settlement/score_windows.h"
#include "ui/fonts.h"
#include "ui/line_list.h"

#include "support/connection_probe.h"
#include "support/test_platform.h"

#include <QCursor>
#include <QFontMetrics>
#include <QListWidget>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class SettlementSheet : public ::testing::Test {
protected:
    SettlementSheet() : client(testPlatform(dir.path()))
    {
        // The windows over the table show while the table's window does.
        client.mainForm().show();
        for (int s = 0; s < 4; ++s) {
            client.settlement.ScoreAvatars[s] = {QStringLiteral("p%1").arg(s), QString::number(s)};
            client.table.seats.PlayerInfoTable[s].Coins = 1000;
            client.table.seats.PlayerInfoTable[s].ScoreValue = 50;
            client.settlement.result[s][CoinKind] = 1;
            client.settlement.result[s][RoomStake] = 0x132; // low byte 50
        }
    }
    QStringList notices(int list)
    {
        QStringList out;
        for (int i = 0; i < controls().Sysmsg[list]->count(); ++i)
            out << controls().Sysmsg[list]->item(i)->text();
        return out;
    }
    TableControls& controls() { return client.mainwindow.controls(); }
    Settlement& s = client.settlement;

    QTemporaryDir dir;
    Client client;
    Session& p = client.session;
};

TEST_F(SettlementSheet, GoldenSheetOfAWonHand)
{
    s.juNum = 3;
    s.result[1][Banker] = 1;
    s.result[1][ZiMo] = 1;
    s.result[1][FanSubtotal] = 8;
    s.result[2][WindEggs] = 3;
    s.result[2][GangEggTotal] = 5;
    s.result[2][EggSubtotal] = -6;
    s.result[3][CapKind] = 1;
    s.HandResult = {-400, 1200, -400, -400};
    s.WinnerRemark = QStringLiteral("好牌");
    for (int i = 0; i < 4; ++i)
        client.table.hands.custom[i].CoinTotal = static_cast<std::int32_t>(s.HandResult[i]);
    s.ShowSettlement();

    const QStringList seat1{"   初始：1000 金币",
                            "   房间底金： 50",
                            " -------------------  ",
                            "",
                            "   庄  家： ×2",
                            "   自  摸： ×2",
                            "",
                            "胡牌小计： 8",
                            "  ------------------  ",
                            "",
                            "",
                            "",
                            "",
                            " ",
                            "====================",
                            "总分：1200金币",
                            "",
                            "好牌",
                            "",
                            "",
                            "",
                            "最终分:1200金币"};
    EXPECT_EQ(s.sheet.State[1], seat1);
    const QStringList seat2{"   初始：1000 金币",
                            "   房间底金： 50",
                            " -------------------  ",
                            "",
                            "",
                            "",
                            "",
                            "",
                            "  ------------------  ",
                            " ",
                            "   风  蛋： 3",
                            "   杠  ： 2",
                            "   蛋小计  ： -6",
                            "====================",
                            "总分：-400金币",
                            "",
                            " ",
                            "",
                            "",
                            "",
                            "最终分:-400金币"};
    EXPECT_EQ(s.sheet.State[2].mid(0, 4), seat2.mid(0, 4));
    EXPECT_EQ(s.sheet.State[2].filter(QStringLiteral("蛋")), seat2.filter(QStringLiteral("蛋")));
    EXPECT_TRUE(s.sheet.State[3].contains(QStringLiteral("金币封顶")));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.sheet.State[i].size(), s.sheet.State[0].size()) << "level " << i;
        EXPECT_EQ(s.sheet.State[i].last(),
                  QStringLiteral("最终分:") + QString::number(s.HandResult[i]) + "金币");
        EXPECT_EQ(s.sheet.State[i + 4], QStringList{QStringLiteral("最终分：") +
                                                    QString::number(s.HandResult[i]) + "金币"});
    }
    EXPECT_EQ(s.HeroRows.back().Num, QStringLiteral("           3"));
    EXPECT_EQ(s.HeroRows.back().Grade[1], QStringLiteral("     1200金币"));
    EXPECT_EQ(s.sumScore[1], QStringLiteral("1200金币"));
    EXPECT_EQ(s.sheet.ID[2], QStringLiteral("p2"));
    EXPECT_EQ(s.sheet.Avatar[3], 3);
}

struct SubtotalCase {
    std::int32_t score;
    QString wealth;
    QString difen;
    std::int32_t wealthMultiple;
    int diceDouble;
    QStringList lines; // between the separator and the empty line after the total
};

class Subtotals : public SettlementSheet, public ::testing::WithParamInterface<SubtotalCase> {};

TEST_P(Subtotals, OfSeatZero)
{
    const SubtotalCase& row = GetParam();
    client.table.hands.custom[0].CoinTotal = row.score;
    client.table.wealth.ShowWealthText(row.wealth);
    controls().lblDifen.setCaption(row.difen);
    client.table.wealth.WealthMultiple = row.wealthMultiple;
    p.c.settlement.TakeDiceDouble(row.diceDouble);
    s.ShowSettlement();
    const QStringList& list = s.sheet.State[0];
    const qsizetype from = list.indexOf(QStringLiteral("====================")) + 1;
    const qsizetype to = list.indexOf(QString(), from);
    EXPECT_EQ(list.mid(from, to - from), row.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Multiples, Subtotals,
    ::testing::Values(
        SubtotalCase{600, "2", "3", 2, -1, {"小计:100金币", "财富加倍 ×2", "总分：600金币"}},
        SubtotalCase{15, "2", "3", 2, 0, {"小计:8金币", "财富加倍 ×2", "总分：15金币"}},
        SubtotalCase{25, "2", "3", 2, 0, {"小计:12金币", "财富加倍 ×2", "总分：25金币"}},
        SubtotalCase{30, "", "3", 0, -1, {"小计:10金币", "总分：30金币"}},
        SubtotalCase{30, "x", "y", 5, -1, {"财富加倍 ×x", "总分：30金币"}},
        SubtotalCase{0, "2", "3", 2, -1, {"总分：0金币"}}));

TEST_F(SettlementSheet, GoldBarTableKeepsCoinsInTheOpeningAndSubtotal)
{
    for (int i = 0; i < 4; ++i)
        s.result[i][CoinKind] = 2;
    client.table.hands.custom[0].CoinTotal = 40;
    client.table.wealth.ShowWealthText(QStringLiteral("2"));
    client.table.wealth.WealthMultiple = 2;
    controls().Cash[0].setCaption(QStringLiteral("x"));
    s.HandResult[0] = 40;
    s.ShowSettlement();
    const QStringList& list = s.sheet.State[0];
    EXPECT_EQ(list[0], QStringLiteral("   初始：1000 金币"));
    EXPECT_TRUE(list.contains(QStringLiteral("小计:20金币")));
    EXPECT_TRUE(list.contains(QStringLiteral("总分： 40金条")));
    EXPECT_EQ(list.last(), QStringLiteral("最终分:40金条"));
    EXPECT_EQ(s.sheet.State[4], QStringList{"最终分：40金条"});
    EXPECT_EQ(controls().Cash[0].Caption(), QStringLiteral("1040金条"));
    EXPECT_EQ(controls().Cash[1].Caption(), QString()) << "an empty seat stays empty";
}

TEST_F(SettlementSheet, BookingFloorsAndCounts)
{
    client.table.seats.PlayerInfoTable[0].Coins = 300;
    client.table.seats.PlayerInfoTable[0].ScoreValue = 200;
    s.HandResult = {-500, 0, 0, 500};
    client.table.hands.custom[1].CoinTotal = 10; // a zero hand with a positive score counts a win
    s.ShowSettlement();
    EXPECT_EQ(client.table.seats.PlayerInfoTable[0].Coins, 0);
    EXPECT_EQ(client.table.seats.PlayerInfoTable[0].ScoreValue, 1);
    EXPECT_EQ(client.table.seats.PlayerInfoTable[0].Losses, 1);
    EXPECT_EQ(client.table.seats.PlayerInfoTable[1].Wins, 1);
    EXPECT_EQ(client.table.seats.PlayerInfoTable[2].Losses, 1);
    EXPECT_EQ(client.table.seats.PlayerInfoTable[3].Wins, 1);
    EXPECT_EQ(s.SessionTotal[3], 500);
}

TEST_F(SettlementSheet, NoticesAndTheCountdownOfFifteen)
{
    ConnectionProbe::deferral(p.connection).DeferMessages = true;
    p.GameRunning = true;
    s.ShowSettlement();
    EXPECT_EQ(notices(0), QStringList{"请点击【继续】按钮继续游戏！"});
    EXPECT_EQ(notices(1), QStringList{"游戏将在15秒内开始"});
    EXPECT_FALSE(ConnectionProbe::deferral(p.connection).DeferMessages);
    EXPECT_FALSE(p.GameRunning);
    EXPECT_TRUE(p.c.ownPlay.ContinueCountdown.On);
    EXPECT_EQ(p.c.ownPlay.ContinueCountdown.Seconds, 15);
    EXPECT_EQ(controls().Number.Caption(), QStringLiteral("15"));
    EXPECT_EQ(controls().Number.ForeColor(), 0xFF00u);
    EXPECT_TRUE(controls().Number.Visible());
    EXPECT_TRUE(client.rewards.sequence[RewardSequence::Stage::ScoreSheet].on);
    EXPECT_FALSE(s.Score().isVisible()) << "the sheet shows two seconds later";
    EXPECT_EQ(client.rewards.plugin.PropFollowMode, 2);
}

TEST_F(SettlementSheet, AMinimisedWindowGetsNoSheetFromTheRewardSequence)
{
    client.mainForm().showMinimized();
    s.ShowSettlement();
    EXPECT_FALSE(client.rewards.sequence[RewardSequence::Stage::ScoreSheet].on)
        << "the scheduler's sheet step stays off";
    EXPECT_FALSE(s.Score().isVisible());
}

TEST_F(SettlementSheet, ASpectatorGetsTheSheetButNoCountdown)
{
    p.IsSpectator = true;
    s.juNum = 1;
    s.ShowSettlement();
    EXPECT_FALSE(p.c.ownPlay.ContinueCountdown.On);
    EXPECT_EQ(notices(0), QStringList{"请点击【继续】按钮继续游戏！"});
    classIniFile ini;
    ini.setINIFileName(InfoFilePath(dir.path()));
    EXPECT_FALSE(ini.GetIniKey("juNum:1", "count( 0 )").isEmpty());
}

TEST_F(SettlementSheet, PropLinesColourTheListAndAddTheirAmount)
{
    client.rewards.plugin.PropScoreText[2] = QStringLiteral("甲00000255|乙00065280|5");
    client.rewards.plugin.PropScore[2] = 30;
    s.HandResult[2] = 100;
    s.ShowSettlement();
    const QStringList& list = s.sheet.State[2];
    const qsizetype at = list.indexOf(QStringLiteral("最终分:100金币"));
    ASSERT_GE(at, 0);
    EXPECT_EQ(list.mid(at + 1), (QStringList{"", "甲", "乙", "5", ""}));
    EXPECT_EQ(s.sheet.StateColor[2], 5) << "the last coloured item decides";
    EXPECT_EQ(s.sheet.State[6], QStringList{"最终分：130金币"});
    EXPECT_EQ(client.table.seats.PlayerInfoTable[2].Coins, 1130);
    EXPECT_EQ(client.rewards.plugin.PropScore[2], 0);
    EXPECT_TRUE(client.rewards.plugin.PropScoreText[2].isEmpty());
}

TEST_F(SettlementSheet, AvatarOutsideTheTwentyShowsAvatarZero)
{
    s.ScoreAvatars[1].PicIndex = QStringLiteral("57");
    s.ScoreAvatars[2].PicIndex = QStringLiteral("-1");
    s.ShowSettlement();
    EXPECT_EQ(s.sheet.Avatar[1], 0);
    EXPECT_EQ(s.sheet.Avatar[2], 0);
}

// A name of six double-byte characters shows whole on both windows, and no name reaches the next
// seat's avatar.
TEST_F(SettlementSheet, TheNamesShowSixCharactersClearOfTheNextSeat)
{
    const auto check = [](const char* window, auto& names, auto& avatars) {
        SCOPED_TRACE(window);
        for (int i = 0; i < 4; ++i) {
            const ui::Label& name = names[i];
            const QFontMetrics metrics(ui::toQFont(name.Font()));
            EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("沃岚麻将新手")), name.Width());
            if (i < 3) {
                EXPECT_LE(name.Left() + name.Width(), avatars[i + 1].Left());
            }
        }
    };
    check("Score", s.Score().ID, s.Score().Tou);
    check("Hero", s.Hero().ID, s.Hero().Tou);
}

TEST_F(SettlementSheet, TwoHandsInTheFileAndEachRowLoadsItsOwnHand)
{
    // Hand 0 (a settlement before any hand start) and hands 1 and 2.
    for (int hand : {0, 1, 2}) {
        s.juNum = hand;
        s.HandResult = {static_cast<double>(hand * 100), 0, 0, 0};
        s.ShowSettlement();
    }
    classIniFile ini;
    ini.setINIFileName(InfoFilePath(dir.path()));
    for (int hand : {1, 2})
        EXPECT_EQ(ini.GetIniKey(QStringLiteral("juNum:%1").arg(hand), "count( 4 )"),
                  QStringLiteral("1"));

    // The second row is hand 1, not hand 2 (its position + 1).
    s.ShowHistoryRow(1);
    EXPECT_EQ(s.sheet.State[4], QStringList{"最终分：100金币"});
    EXPECT_TRUE(s.Score().isVisible());
    s.ShowHistoryRow(2);
    EXPECT_EQ(s.sheet.State[4], QStringList{"最终分：200金币"});
    // The row of hand 0 loads nothing.
    s.ShowHistoryRow(0);
    EXPECT_EQ(s.sheet.State[4], QStringList{"最终分：200金币"});
    // The Hero window shows the three rows.
    EXPECT_EQ(s.Hero().Num->count(), 3);
    EXPECT_EQ(s.Hero().Grade[0]->item(2)->text(), QStringLiteral("      200金币"));
}

TEST_F(SettlementSheet, F1OnTheScoreSheetHidesTheGameAndKeepsTheChatHistory)
{
    client.mainForm().show();
    client.chat.AddHistoryText(QStringLiteral("甲说道： 你好"), 50);
    client.chat.talk().show();
    s.Information();
    settlement::Score& score = s.Score();
    score.show();
    QTest::keyClick(&score, Qt::Key_F1);
    // The sheet is drawn inside the table's window, which goes with it.
    EXPECT_TRUE(client.mainForm().windowState().testFlag(Qt::WindowMinimized));
    EXPECT_EQ(score.parentWidget(), &client.mainForm());
    EXPECT_FALSE(client.chat.talk().isVisible());
    EXPECT_EQ(client.chat.historyList().count(), 1) << "the history is hidden, not lost";
    EXPECT_FALSE(s.InformationLoaded());
}

TEST_F(SettlementSheet, AnyButtonDragsTheScoreSheetAndTheHistoryButNotThePlayerCard)
{
    struct Case {
        settlement::PopupForm* window;
        bool drags;
    };
    const Case cases[] = {{&s.Score(), true}, {&s.Hero(), true}, {&s.Information(), false}};
    for (const Case& k : cases) {
        k.window->show();
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            SCOPED_TRACE(k.window->objectName().toStdString() + " button " +
                         std::to_string(button));
            k.window->move(100, 80);
            const QPoint start = k.window->pos();
            // On the bare body, above the lists and the avatars; the drag holds the window where
            // the pointer is.
            const QPointF onBody(150, 10);
            const QPointF pointer = QCursor::pos();
            const auto send = [&](QEvent::Type type, QPointF to, Qt::MouseButton b,
                                  Qt::MouseButtons held) {
                QMouseEvent event(type, onBody, to, b, held, Qt::NoModifier);
                QCoreApplication::sendEvent(&k.window->Body, &event);
            };
            send(QEvent::MouseButtonPress, pointer, button, button);
            send(QEvent::MouseMove, pointer + QPointF(12, 7), Qt::NoButton, button);
            send(QEvent::MouseButtonRelease, pointer + QPointF(12, 7), button, Qt::NoButton);
            EXPECT_EQ(k.window->pos(), k.drags ? start + QPoint(12, 7) : start);
        }
        k.window->hide();
    }
}

} // namespace
