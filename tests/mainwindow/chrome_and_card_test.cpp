// The window chrome, the table's hover reset, the player card, the whisper start and the
// multiplier tool tips.
#include "main_window_fixture.h"

#include "own_play/own_offer.h"
#include "settlement/score_windows.h"

namespace {

constexpr double kBareX = 5, kBareY = 300;

} // namespace

TEST_F(MainWindowTest, HoverResetRunsInItsOrder)
{
    startOn();
    mw.Pic1_MouseMove(0, 0, kBareX, kBareY);
    EXPECT_EQ(steps, (QStringList{"phrase tabs", "match opener", "jade exchange",
                                  "match list buttons", "match panels", "jade task", "prize list",
                                  "tool bar", "raised tile", "player card", "bag", "chrome"}));
    // The first move puts the openers into their normal pictures (their Tag starts empty); the
    // next one leaves them alone.
    EXPECT_EQ(ui().ImgJadeExch.PictureId(), 560);
    EXPECT_EQ(ui().ImgOpenMatchBtn.PictureId(), 562);
    EXPECT_EQ(ui().ImgJadeExch.Tag, "0");
    ui().ImgJadeExch.setPicture(ui::Picture{});
    mw.Pic1_MouseMove(0, 0, kBareX, kBareY);
    EXPECT_EQ(ui().ImgJadeExch.PictureId(), 0);
    // The bag button's hover.
    mw.BankHover = -1;
    mw.Pic1_MouseMove(0, 0, kBareX, kBareY);
    EXPECT_EQ(mw.BankHover, 0);
    EXPECT_EQ(ui().Bank.PictureId(), 450);
}

TEST_F(MainWindowTest, HoverResetLowersOnlyARaisedTileAwayFromTheMouse)
{
    startOn();
    SeatRecord& own = client.table.hands.custom[0];
    own.HandY = 600;
    own.First = 0;
    own.sum = 1;
    own.Tiles[0].Image = 0;
    ui::Image& tile = ui().MJ_Image[0];
    const double left = 100, width = 40, height = 50;
    struct Case {
        const char* where;
        int ready; // AnNiuState(2)
        bool spectator;
        int autoDiscard;
        double x, y;
        bool lowered;
    };
    const double bottom = own.HandY - 10 + height;
    const Case cases[] = {
        {"over the tile", -1, false, 0, left + 5, own.HandY - 5.0, false},
        {"5 below its bottom edge", -1, false, 0, left + 5, bottom + 5, false},
        {"10 below its bottom edge", -1, false, 0, left + 5, bottom + 10, true},
        {"beside it", -1, false, 0, left - 5, own.HandY - 5.0, true},
        {"before the start button", 0, false, 0, kBareX, kBareY, false},
        {"watching", -1, true, 0, kBareX, kBareY, false},
        {"tile choices raised", -1, false, 1, kBareX, kBareY, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.where);
        tile.Move(left, own.HandY - 10, width, height);
        mw.AnNiuState[2] = k.ready;
        p.IsSpectator = k.spectator;
        if (k.autoDiscard > 0) // an offer that lists tiles to discard
            client.ownPlay.OpenOffer(
                {.listed = std::vector<int>(static_cast<std::size_t>(k.autoDiscard), 0x21)});
        else
            client.ownPlay.ForgetAutoDiscardList();
        mw.Pic1_MouseMove(0, 0, k.x, k.y);
        EXPECT_EQ(tile.Top(), k.lowered ? own.HandY : own.HandY - 10);
        EXPECT_EQ(tile.Left(), left);
    }
}

TEST_F(MainWindowTest, HoverResetNeverWritesTheSeatRecord)
{
    startOn();
    SeatRecord& own = client.table.hands.custom[0];
    own.First = 10;
    own.sum = 14; // entries 10..23: past the hand's last entry
    for (int i = 0; i < kSeatTileEntries; ++i)
        own.Tiles[static_cast<std::size_t>(i)].Image = -1;
    mw.AnNiuState[2] = -1;
    mw.Pic1_MouseMove(0, 0, kBareX, kBareY);
    EXPECT_EQ(own.sum, 14);
    EXPECT_EQ(own.First, 10);
}

TEST_F(MainWindowTest, ChromeHoverPressAndReset)
{
    startOn();
    MainForm& main = client.mainForm();
    const auto face = [](ui::ControlArray<ui::Image>& a, int from) {
        return a[0].picture().pixmap.cacheKey() == a[from].picture().pixmap.cacheKey();
    };
    ASSERT_TRUE(main.ImgClose.loaded(3) && main.ImgMin.loaded(3));
    mw.ImgClose_MouseMove(0);
    EXPECT_TRUE(face(main.ImgClose, 2));
    EXPECT_EQ(mw.ChromeNormal, 0);
    // The minimise button takes no hover while the close button shows one.
    mw.ImgMin_MouseMove(0);
    EXPECT_TRUE(face(main.ImgMin, 1));
    mw.ImgClose_MouseDown(0);
    EXPECT_TRUE(face(main.ImgClose, 3));
    mw.ImgClose_MouseUp(0);
    EXPECT_TRUE(face(main.ImgClose, 2));
    mw.Form_MouseMove();
    EXPECT_TRUE(face(main.ImgClose, 1));
    EXPECT_EQ(mw.ChromeNormal, -1);
    mw.ImgMin_MouseMove(0);
    EXPECT_TRUE(face(main.ImgMin, 2));
    mw.Pic1_MouseMove(0, 0, kBareX, kBareY);
    EXPECT_TRUE(face(main.ImgMin, 1));
    // The hidden holders do nothing.
    mw.ImgClose_MouseMove(2);
    mw.ImgClose_Click(1);
    EXPECT_TRUE(face(main.ImgClose, 1));
    EXPECT_FALSE(mw.exitDialogLoaded());
    // Close is the tool bar's exit; minimise its hide.
    mw.ImgClose_Click(0);
    EXPECT_TRUE(mw.ExitDialog().isVisible());
    mw.ImgMin_Click(0);
    EXPECT_TRUE(main.isMinimized());
    EXPECT_EQ(mw.BossKeyActive, -1);
}

TEST_F(MainWindowTest, MemberGradeTexts)
{
    const std::pair<double, const char*> cases[] = {
        {0, "非会员"},   {1, "初级会员"}, {2, "高级会员"}, {3, "白银会员"}, {4, "黄金会员"},
        {5, "铂金会员"}, {6, "钻石会员"}, {7, ""},         {1.5, ""},       {-1, ""},
    };
    for (const auto& [grade, text] : cases) {
        SCOPED_TRACE(grade);
        EXPECT_EQ(MainWindow::MemberGradeText(grade), QString::fromUtf8(text));
    }
}

TEST_F(MainWindowTest, PlayerCard)
{
    startOn();
    PlayerInfoRecord& a = client.table.seats.PlayerInfoTable[2];
    a.Nick = "甲";
    a.Gender = 2;
    a.Title = "上海";
    a.ScoreValue = 1234.5;
    a.ProfileValueA = 4;
    a.ProfileCountA = 17;
    a.ProfileCountB = 3;
    a.Wins = 9;
    a.Losses = 8;
    mw.Tou_MouseMove(2, 0, 0, 0, 0);
    settlement::Information& card = client.settlement.Information();
    ASSERT_TRUE(card.isVisible());
    QStringList rows;
    for (int k = 0; k < 9; ++k)
        rows << card.Inf[k].Caption();
    EXPECT_EQ(rows, (QStringList{"甲", "男", "上海", "1234.5", "黄金会员", "17", "3", "9", "8"}));
    // The middle third of the table, a ninth of the way down.
    const MainForm& main = client.mainForm();
    const QRect t = main.Pic1.geometry();
    EXPECT_NEAR(card.x(), main.x() + t.x() + t.width() / 3.0, 1);
    EXPECT_NEAR(card.y(), main.y() + t.y() + 0.11 * t.height(), 1);

    // A shown card is neither moved nor refilled.
    client.table.seats.PlayerInfoTable[1].Nick = "乙";
    mw.Tou_MouseMove(1, 0, 0, 0, 0);
    EXPECT_EQ(card.Inf[0].Caption(), "甲");
    // Crossing the table hides it; an empty seat shows nothing.
    mw.Pic1_MouseMove(0, 0, kBareX, kBareY);
    EXPECT_FALSE(card.isVisible());
    mw.Tou_MouseMove(3, 0, 0, 0, 0);
    EXPECT_FALSE(card.isVisible());
    // A grade the table does not know shows nothing, not the previous player's grade.
    client.table.seats.PlayerInfoTable[1].ProfileValueA = 7;
    mw.Tou_MouseMove(1, 0, 0, 0, 0);
    EXPECT_EQ(card.Inf[0].Caption(), "乙");
    EXPECT_EQ(card.Inf[4].Caption(), "");
    EXPECT_EQ(card.Inf[1].Caption(), "女");
    // The boss key unloads the card.
    mw.Pic1_KeyDown(112, 0);
    EXPECT_FALSE(client.settlement.InformationLoaded());
}

TEST_F(MainWindowTest, WhisperPrefix)
{
    startOn();
    p.InGame = true;
    client.table.seats.PlayerInfoTable[1].Nick = "甲";
    client.table.seats.PlayerInfoTable[3].Nick = "丙";
    client.table.hands.custom[1].seat = 2;
    client.table.hands.custom[3].seat = 8;
    QLineEdit& box = *ui().Chat;
    Chat& chat = client.chat;

    mw.Tou_Click(1);
    EXPECT_EQ(box.text(), "你对甲说 ：");
    EXPECT_EQ(chat.WhisperSeat, 2);
    box.setText(box.text() + "你好");
    // Another target replaces the prefix and keeps the typed text.
    mw.Tou_Click(3);
    EXPECT_EQ(box.text(), "你对丙说 ：你好");
    EXPECT_EQ(chat.WhisperPrefix, "你对丙说 ：");
    EXPECT_EQ(chat.WhisperRestText, "你好");
    EXPECT_EQ(chat.WhisperSeat, 8);
    EXPECT_EQ(box.cursorPosition(), box.text().size());

    // The own avatar, an empty seat, or not at a running game: nothing changes.
    client.table.seats.PlayerInfoTable[2].Nick.clear();
    for (auto [seat, inGame] : {std::pair{0, true}, {2, true}, {1, false}}) {
        p.InGame = inGame;
        mw.Tou_Click(seat);
        EXPECT_EQ(box.text(), "你对丙说 ：你好");
    }
}

TEST_F(MainWindowTest, MultiplierToolTips)
{
    startOn();
    ui().lblDifen.setCaption("2");
    ui().lbwealth.setCaption("3");
    p.c.settlement.TakeDiceDouble(0);
    client.table.wealth.WealthMultiple = 0;
    mw.imgBeishu_MouseMove();
    mw.Imgwealth_MouseMove();
    EXPECT_EQ(ui().imgBeishu.ToolTipText(), "");
    EXPECT_EQ(ui().lbwealth.ToolTipText(), "");
    p.c.settlement.TakeDiceDouble(-1);
    client.table.wealth.WealthMultiple = 5;
    mw.imgBeishu_MouseMove();
    mw.Imgwealth_MouseMove();
    EXPECT_EQ(ui().imgBeishu.ToolTipText(), "骰子加倍 ×2");
    EXPECT_EQ(ui().lblDifen.ToolTipText(), "骰子加倍 ×2");
    EXPECT_EQ(ui().Imgwealth.ToolTipText(), "财富加倍 ×3");
    EXPECT_EQ(ui().lbwealth.ToolTipText(), "财富加倍 ×3");
    // Once the flag is cleared the tips keep their text.
    p.c.settlement.TakeDiceDouble(0);
    ui().lblDifen.setCaption("4");
    mw.imgBeishu_MouseMove();
    EXPECT_EQ(ui().imgBeishu.ToolTipText(), "骰子加倍 ×2");
}
