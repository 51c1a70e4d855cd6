// The rules of the cigarette bet and the purchase: room limits, the two text rules, the default bet
// file, the orders and the purchase parked during a hand.

#include "rewards_fixture.h"

#include "frames/frame.h"
#include "support/file_replacements.h"
#include "table/player_info.h"

#include <QFile>

namespace {

TEST_F(RewardsTest, TheRoomLimitComesFromTheRoomTable)
{
    const struct {
        int key;
        std::vector<RoomChipLimit> rows;
        int limit;
    } cases[] = {
        {0, {{"other", 20}}, 20}, // key 0 reads "other" as 0: its row replaces the 99
        {5, {}, 99},
        {7, {{"1", 30}, {"2", 40}}, 0},
        {2, {{"1", 30}, {"2", 40}}, 40},
        {9, {{"1", 30}, {"other", 25}}, 25},
    };
    for (const auto& k : cases) {
        client.match.RoomChipTable = {{}};
        client.match.RoomChipTable.insert(client.match.RoomChipTable.end(), k.rows.begin(),
                                          k.rows.end());
        client.match.RoomChipCount = static_cast<int>(k.rows.size());
        client.table.seats.PlayerInfoTable[0].RoomKey = static_cast<std::uint8_t>(k.key);
        r.bets.GetMaxChipForRoom();
        EXPECT_EQ(r.bets.RoomMaxChips, k.limit) << "key " << k.key;
    }
}

TEST_F(RewardsTest, TheRoomIsByte146OfTheProfile)
{
    // Bytes 144..145 of 0xFFFF would round the room code up into the next room.
    GameFrame f{};
    f[144] = 0xFF;
    f[145] = 0xFF;
    f[146] = 7;
    f[150] = 0x7F; // a code far beyond 32 bits
    PlayerInfoRecord record;
    ParsePlayerInfo(record, f);
    EXPECT_EQ(record.RoomKey, 7);
}

TEST_F(RewardsTest, TheBetTextKeepsAWholeNumberWithinTheLimits)
{
    setHeld(50);
    setPrice(200);
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"12ab", "12"}, {"-3", "1"}, {"4.7", "4"}, {" 7", "7"}, {"120", "50"}, {"x", "0"},
    };
    QStringList boxTexts;
    QObject::connect(bet().strip.Txt_chip.get(), &QLineEdit::textChanged,
                     [&](const QString& text) { boxTexts << text; });
    for (const auto& k : cases) {
        r.bets.setChipText(QString());
        boxTexts.clear();
        r.bets.setChipText(QString::fromUtf8(k.typed));
        EXPECT_EQ(r.bets.ChipText, QString::fromUtf8(k.shown)) << k.typed;
        EXPECT_EQ(boxTexts, QStringList{r.bets.ChipText})
            << k.typed << ": the box mirrors the text, with no step between";
    }
}

TEST_F(RewardsTest, ReachingTheHoldingOffersThePurchase)
{
    setHeld(3);
    setPrice(200);
    setCoins(1000);
    r.bets.setChipText("5");
    EXPECT_EQ(r.bets.ChipText, "3");
    EXPECT_TRUE(controls().Pic_buy->isVisibleTo(&client.mainForm().Pic1));
    EXPECT_EQ(r.bets.BuyNumText, "1");
    EXPECT_EQ(r.bets.BuyAllText, "合计：200");
    EXPECT_EQ(r.bets.BuyMyText, "可用金额：800金");
    EXPECT_EQ(bet().buy.Lb_buy_my.Caption(), r.bets.BuyMyText);

    // Below the gold to keep, the whole gold is named; without a price the panel stays shut.
    controls().Pic_buy->hide();
    setCoins(150);
    setPrice(0);
    r.bets.setChipText("9");
    EXPECT_EQ(r.bets.ChipText, "3");
    EXPECT_FALSE(controls().Pic_buy->isVisibleTo(&client.mainForm().Pic1));
    EXPECT_EQ(r.bets.BuyAllText, "合计：0");
    EXPECT_EQ(r.bets.BuyMyText, "可用金额：150金");
}

TEST_F(RewardsTest, TheRefreshShowsTheDefaultBetAndSendsItWhenNeeded)
{
    r.bets.SaveDefaultChip(5);
    const struct {
        int held;
        int force;
        const char* text;
        int sent; // the ChipSetBet value, 0 for none
    } cases[] = {
        {3, 0, "1", 1},  // more than held: 1, not 3
        {3, 0, "1", 0},  // unchanged: nothing
        {3, -1, "1", 1}, // forced: again
        {10, 0, "5", 5}, // the default
        {0, -1, "0", 0}, // none held: never a bet of 0
        {5, 0, "5", 5},  // holding equal to the default
    };
    for (const auto& k : cases) {
        setHeld(k.held);
        sentOf(93);
        r.bets.RefreshChipText(k.force);
        EXPECT_EQ(r.bets.ChipText, k.text) << k.held << " held";
        const std::vector<GameFrame> sent = sentOf(93);
        if (k.sent == 0) {
            EXPECT_TRUE(sent.empty()) << k.held << " held";
            continue;
        }
        ASSERT_EQ(sent.size(), 1u) << k.held << " held";
        EXPECT_EQ(sent[0][16], Bets::ChipSetBet);
        EXPECT_EQ(le32(sent[0], 21), static_cast<std::uint32_t>(k.sent));
    }
}

TEST_F(RewardsTest, PlusAndMinusStepTheBetWithinTheLimit)
{
    setHeld(50);
    setRooms({{"other", 20}});
    r.bets.setChipText("20");
    r.bets.Img_add_bt_Click();
    EXPECT_EQ(r.bets.ChipText, "20") << "21 is cut back to the limit";
    r.bets.setChipText("2");
    r.bets.Img_add_bt_Click();
    EXPECT_EQ(r.bets.ChipText, "3");
    r.bets.Img_reduce_bt_Click();
    r.bets.Img_reduce_bt_Click();
    EXPECT_EQ(r.bets.ChipText, "1");
    r.bets.Img_reduce_bt_Click();
    EXPECT_EQ(r.bets.ChipText, "1") << "never below 1";
}

QStringList fileLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
}

TEST_F(RewardsTest, AConfirmedBetIsSentRememberedPerPlayerAndGreysTheButton)
{
    setHeld(10);
    r.bets.setChipText("4");
    r.bets.Img_chip_bt_Click();
    std::vector<GameFrame> sent = sentOf(93);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][16], Bets::ChipSetBet);
    EXPECT_EQ(le32(sent[0], 17), 3u);
    EXPECT_EQ(le32(sent[0], 21), 4u);
    ui::Image& button = bet().strip.Img_chip_bt;
    EXPECT_FALSE(button.Enabled());
    EXPECT_EQ(button.PictureId(), 654);
    EXPECT_EQ(button.Tag, "2");
    r.bets.Img_chip_bt_MouseMove();
    EXPECT_EQ(button.PictureId(), 654) << "a confirmed bet keeps its picture";

    const QString path = dir.path() + "/userinfo.ini";
    EXPECT_EQ(fileLines(path), (QStringList{"[user]", "num=1", "username1=alice", "chip1=4"}));
    client.table.hands.custom[0].name = "bob";
    r.bets.SaveDefaultChip(7);
    client.table.hands.custom[0].name = "alice";
    r.bets.SaveDefaultChip(9);
    EXPECT_EQ(fileLines(path), (QStringList{"[user]", "num=2", "username1=alice", "chip1=9",
                                            "username2=bob", "chip2=7"}));
    EXPECT_EQ(r.bets.LoadDefaultChip(), 9);
    client.table.hands.custom[0].name = "Alice";
    EXPECT_EQ(r.bets.LoadDefaultChip(), 1) << "names match case by case";
}

// The count, the name and the bet of a new entry reach the file together: a reader never finds a
// count that names an entry without its name or its bet.
TEST_F(RewardsTest, ANewDefaultBetEntryIsWrittenInOneReplacement)
{
    const QString path = dir.path() + "/userinfo.ini";
    client.table.hands.custom[0].name = "alice";
    r.bets.SaveDefaultChip(4);
    client.table.hands.custom[0].name = "bob";
    FileReplacements replacements(path);
    ASSERT_TRUE(replacements.watching());
    r.bets.SaveDefaultChip(7);
    EXPECT_EQ(replacements.count(), 1);
    EXPECT_EQ(fileLines(path), (QStringList{"[user]", "num=2", "username1=alice", "chip1=4",
                                            "username2=bob", "chip2=7"}));
}

TEST_F(RewardsTest, ABetOutsideTheLimitsIsNotConfirmed)
{
    setHeld(3);
    r.bets.ChipText = "5"; // as if the rule had not run
    r.bets.Img_chip_bt_Click();
    r.bets.ChipText = "0";
    r.bets.Img_chip_bt_Click();
    EXPECT_TRUE(sentOf(93).empty());
    EXPECT_TRUE(bet().strip.Img_chip_bt.Enabled());
}

TEST_F(RewardsTest, ThePurchaseCountStaysWithinWhatTheGoldBuys)
{
    setPrice(200);
    setCoins(1350); // 1150 free: 5.75 rounds to 6
    r.bets.Img_buy_bt_Click();
    EXPECT_TRUE(controls().Pic_buy->isVisibleTo(&client.mainForm().Pic1));
    EXPECT_EQ(r.bets.BuyNumText, "1");
    const struct {
        const char* typed;
        const char* shown;
    } typed[] = {{"9", "6"}, {"abc", "1"}, {"0", "1"}, {"3", "3"}};
    for (const auto& k : typed) {
        r.bets.setBuyNumText(QString::fromUtf8(k.typed));
        EXPECT_EQ(r.bets.BuyNumText, QString::fromUtf8(k.shown)) << k.typed;
    }
    EXPECT_EQ(r.bets.BuyAllText, "合计：600");
    r.bets.setBuyNumText("1");
    r.bets.Img_buy_add_bt_Click();
    EXPECT_EQ(r.bets.BuyNumText, "5") << "100 cut to the unrounded 5.75, then to a whole count";
    r.bets.Img_buy_reduce_bt_Click();
    EXPECT_EQ(r.bets.BuyNumText, "5") << "below 100 the count stays";

    r.bets.setBuyNumText("6");
    r.bets.Img_buy_buy_bt_Click();
    const std::vector<GameFrame> sent = sentOf(93);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][16], Bets::ChipBuy);
    EXPECT_EQ(le32(sent[0], 21), 6u);
    EXPECT_EQ(r.bets.BuyMyText, "可用金额：1150金") << "a rest of -50 leaves the text";

    setCoins(400); // exactly one price free
    EXPECT_EQ(r.bets.AffordableCount(true), 1);
    r.bets.Img_buy_bt_Click();
    EXPECT_FALSE(controls().Pic_buy->isVisibleTo(&client.mainForm().Pic1)) << "a second click";
}

TEST_F(RewardsTest, InAHandThePurchaseIsParkedUntilTheHandEnds)
{
    setPrice(200);
    setCoins(2200); // 10 affordable
    p.c.rewards.bets.DeferBuying();
    r.bets.PendingBuyCount = 3;
    r.bets.setBuyNumText("9");
    EXPECT_EQ(r.bets.BuyNumText, "7");
    r.bets.Img_buy_buy_bt_Click();
    EXPECT_EQ(r.bets.PendingBuyCount, 10);
    EXPECT_TRUE(r.bets.PendingBuyFlag);
    EXPECT_TRUE(notices().contains("您提交购买10根香烟的订单，游戏结束时交易生效！"));
    EXPECT_TRUE(sentOf(93).empty()) << "nothing leaves during the hand";

    client.table.hands.custom[0].seat = 1;
    p.GameRunning = true;
    for (int seat : {1, 2, 4, 8}) {
        p.Msg = serverFrame(cmd::CoinBalance, seat, {0, 1, 0, 0}, {0x12, 0x34});
        p.DispatchServerMessage(frame::decodeHeader(p.Msg));
    }
    const std::vector<GameFrame> sent = sentOf(93);
    ASSERT_EQ(sent.size(), 1u) << "no bet without cigarettes, one purchase";
    GameFrame expected{};
    expected[3] = 93;
    expected[16] = 0x02;
    expected[17] = 0x03;
    expected[21] = 0x0A;
    expected[260] = 0x12;
    expected[261] = 0x34;
    EXPECT_EQ(sent[0], expected);
    EXPECT_FALSE(r.bets.PendingBuyFlag);
    EXPECT_EQ(r.bets.PendingBuyCount, 0);
}

TEST_F(RewardsTest, NotEnoughFreeGoldIsToldAndNothingIsOrdered)
{
    setPrice(200);
    setCoins(300);
    r.bets.setBuyNumText("1");
    r.bets.Img_buy_buy_bt_Click();
    EXPECT_TRUE(notices().contains("您的可用金额不足！"));
    EXPECT_TRUE(sentOf(93).empty());
}

TEST_F(RewardsTest, WithoutACigarettePriceTheCountIsOneAndNothingIsOrdered)
{
    setCoins(5000); // the inventory came before the catalogue: no price yet
    setHeld(0);
    r.bets.setChipText("3");
    EXPECT_EQ(r.bets.ChipText, "0");
    EXPECT_EQ(r.bets.BuyNumText, "1");
    r.bets.setBuyNumText("50");
    EXPECT_EQ(r.bets.BuyNumText, "1");
    r.bets.Img_buy_add_bt_Click();
    EXPECT_EQ(r.bets.BuyNumText, "1");
    r.bets.Img_buy_buy_bt_Click();
    EXPECT_TRUE(sentOf(93).empty());
    r.bets.Img_buy_bt_Click();
    EXPECT_FALSE(controls().Pic_buy->isVisibleTo(&client.mainForm().Pic1));
}

TEST_F(RewardsTest, TheLimitsNeverMakeTheBetRuleUndoItself)
{
    // A negative holding or room limit from the server counts as 0.
    setHeld(-5);
    setRooms({{"other", -3}});
    r.bets.setChipText("4");
    EXPECT_EQ(r.bets.ChipText, "0");
}

TEST_F(RewardsTest, ThePrizePoolIsAskedForOnlyOutsideMatchRooms)
{
    client.match.RoomKind = 1;
    r.bets.RequestPrizePool();
    std::vector<GameFrame> sent = sentOf(95);
    ASSERT_EQ(sent.size(), 1u);
    GameFrame expected{};
    expected[3] = 95;
    EXPECT_EQ(sent[0], expected);
    client.match.RoomKind = 2;
    r.bets.RequestPrizePool();
    EXPECT_TRUE(sentOf(95).empty());
}

TEST_F(RewardsTest, TheCountBoxTakesDigitsAndBackspaceOnly)
{
    for (QChar key : {QChar('0'), QChar('9'), QChar(8)})
        EXPECT_TRUE(Bets::Txt_buy_num_KeyPress(key)) << int(key.unicode());
    for (QChar key : {QChar('a'), QChar('-'), QChar('.'), QChar(' ')})
        EXPECT_FALSE(Bets::Txt_buy_num_KeyPress(key)) << int(key.unicode());
}

} // namespace
