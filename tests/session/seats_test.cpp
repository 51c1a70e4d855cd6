// Seating the players: the profile's decoding, the seat rotation of PlayerName, the ready marks,
// a player leaving and the game given up; through the dispatcher as the receive task delivers them.

#include "frames/server_frames.h"
#include "net/commands.h"
#include "session/other_exit.h"
#include "session_fixture.h"
#include "settlement/score_windows.h"
#include "table/player_info.h"

#include <QListWidget>

namespace {

class SeatsTest : public SessionTest {
protected:
    SeatsTest() { client.media.InitImageIdTables(client.scale); }
    void dispatch(const frames::Frame& f)
    {
        socket->arrive(bytesOf(f));
        p.ReceiveFrame();
        p.DispatchServerMessage(p.Rinfo);
    }
    static frames::PlayerProfile profile(int seat, const QString& account, const QString& nick)
    {
        frames::PlayerProfile f;
        f.seat = seat;
        f.account = account;
        f.nick = nick;
        f.nameTag = QStringLiteral("雀友");
        f.avatar = QStringLiteral("m2");
        f.coins = 1234;
        return f;
    }
};

// ---- Profile decoding ---------------------------------------------------------------------------

TEST(PlayerInfo, TheProfileFieldsAreDecodedByTheirByteRules)
{
    frames::PlayerProfile f;
    f.avatar = QString();
    f.title = QStringLiteral("雀圣");
    f.levelText = QStringLiteral("九段");
    f.nameTag = QStringLiteral("沃岚");
    f.account = QStringLiteral("zhang3");
    f.coins = 4294967295u; // a full 32 bits
    f.scoreValue = (std::uint64_t{1} << 53);
    f.wins = 2147483647;
    f.vipGrade = 3;
    f.userId = 77;
    frames::Frame frame = frames::playerProfile(f).frame();
    // Nick bytes 41 B0 A1 62 0: A, the GBK character B0A1, b.
    const std::uint8_t nick[] = {0x41, 0xB0, 0xA1, 0x62, 0};
    std::copy(std::begin(nick), std::end(nick), frame.begin() + 16);
    PlayerInfoRecord r;
    ParsePlayerInfo(r, frame);
    EXPECT_EQ(r.Nick, QStringLiteral("A啊b"));
    EXPECT_EQ(r.Avatar, QStringLiteral("m1")) << "no avatar id gives the first";
    EXPECT_EQ(r.Title, QStringLiteral("雀圣"));
    EXPECT_EQ(r.LevelText, QStringLiteral("九段"));
    EXPECT_EQ(r.NameTag, QStringLiteral("沃岚"));
    EXPECT_EQ(r.Account, QStringLiteral("zhang3"));
    EXPECT_EQ(r.Coins, 4294967295.0);
    EXPECT_EQ(r.ScoreValue, 9007199254740992.0);
    EXPECT_EQ(r.Wins, 2147483647);
    EXPECT_EQ(r.VipGrade, 3);
    EXPECT_EQ(r.UserId, 77.0);

    // Coins 10 27 00 .. give 10000.
    frame[96] = 0x10;
    frame[97] = 0x27;
    std::fill(frame.begin() + 98, frame.begin() + 104, 0);
    ParsePlayerInfo(r, frame);
    EXPECT_EQ(r.Coins, 10000.0);
}

TEST(PlayerInfo, ACountOf2To31OrMoreIsMalformedAndLeavesTheRecord)
{
    for (int offset : {152, 156, 160, 164}) {
        frames::Frame frame = frames::playerProfile({.nick = QStringLiteral("x")}).frame();
        frame[offset + 3] = 0x80;
        PlayerInfoRecord r;
        r.Nick = QStringLiteral("before");
        EXPECT_THROW(ParsePlayerInfo(r, frame), vb::Error) << "offset " << offset;
        EXPECT_EQ(r.Nick, QStringLiteral("before"));
    }
}

TEST(PlayerInfo, AvatarIds)
{
    const std::pair<const char*, int> cases[] = {
        {"m1", 0},
        {"w3", 12},
        {"m10", 9},
        {"w10", 19},
        {"m12", 0},
        {"w1", 10},
        // No number 1..10 after the letter: the first portrait, never an index out of range.
        {"m0", 0},
        {"w0", 0},
        {"mx", 0},
        {"m1x", 0},
        {"m123", 0},
        {"", 0},
        {"m", 0}};
    for (const auto& [id, index] : cases)
        EXPECT_EQ(AvatarPicture(QString::fromLatin1(id)), index) << id;
}

// ---- PlayerName: the seats turn so that the own player sits at the bottom -----------------------

TEST_F(SeatsTest, FourNamesTurnTheSeatsForEveryOwnSeat)
{
    const QStringList names{"north", "west", "south", "east"};
    for (int own = 0; own < 4; ++own) {
        SCOPED_TRACE(own);
        p.SeatNames = {};
        client.table.hands.custom[0].name = names[own];
        for (int seat = 0; seat < 4; ++seat)
            dispatch(frames::playerName(1 << seat, names[seat]).frame());
        EXPECT_EQ(client.table.seats.SeatedCount, 0);
        EXPECT_EQ(p.ProfilesCounting, -1);
        for (int k = 0; k < 4; ++k) {
            const int seatIndex = (own + 4 - k) % 4; // RelSeat k sits k places after the own seat
            EXPECT_EQ(client.table.hands.custom[k].seat, 1 << seatIndex) << "RelSeat " << k;
            EXPECT_EQ(client.table.hands.custom[k].name, names[seatIndex]) << "RelSeat " << k;
        }
    }
}

TEST_F(SeatsTest, NamesWithoutTheOwnNameLeaveTheSeats)
{
    client.table.hands.custom[0].name = QStringLiteral("me");
    client.table.hands.custom[1].seat = 8;
    for (int seat = 0; seat < 4; ++seat)
        dispatch(frames::playerName(1 << seat, QStringLiteral("p%1").arg(seat)).frame());
    EXPECT_EQ(client.table.hands.custom[1].seat, 8);
    EXPECT_EQ(client.table.seats.SeatedCount, 0);
    EXPECT_EQ(p.ProfilesCounting, -1);
}

// ---- PlayerProfile ------------------------------------------------------------------------------

TEST_F(SeatsTest, AProfileShowsNameCoinsLevelAvatarBadgeAndReadyMark)
{
    frames::PlayerProfile f = profile(15, QStringLiteral("me"), QStringLiteral("张三"));
    f.vipGrade = 2;
    f.ready = true;
    f.levelText = QStringLiteral("新手");
    f.avatar = QStringLiteral("w3");
    dispatch(frames::playerProfile(f).frame());
    TableControls& ui = controls();
    EXPECT_EQ(client.table.hands.custom[0].name, QStringLiteral("me"));
    EXPECT_EQ(client.table.seats.PlayerInfoTable[0].Nick, QStringLiteral("张三"));
    EXPECT_EQ(ui.Nid[0].Caption(), QStringLiteral("[雀友] 张三"));
    EXPECT_EQ(ui.Cash[0].Caption(), QStringLiteral("1234金币"));
    EXPECT_EQ(ui.Level[0].Caption(), QStringLiteral("新手"));
    EXPECT_EQ(ui.Nid[0].ForeColor(), 2u | 101u << 8 | 237u << 16);
    EXPECT_EQ(ui.Tou[0].PictureId(), client.media.GifAvatars[12].toInt());
    EXPECT_TRUE(ui.img_vip[0].Visible());
    EXPECT_EQ(ui.img_vip[0].PictureId(), 914);
    EXPECT_TRUE(ui.OK[0].Visible());
    EXPECT_EQ(client.settlement.ScoreAvatars[0].PicIndex, QStringLiteral("12"));
}

TEST_F(SeatsTest, TheHistoryWindowIsHeadedByTheSeatedPlayers)
{
    const auto avatarPicture = [&](int n) { return client.media.GifAvatars[n].toInt(); };
    // Before the window is first made: it shows the player when it is.
    frames::PlayerProfile own = profile(15, QStringLiteral("me"), QStringLiteral("张三"));
    own.avatar = QStringLiteral("w3");
    dispatch(frames::playerProfile(own).frame());
    ASSERT_FALSE(client.settlement.HeroLoaded()) << "a profile makes no window";
    settlement::Hero& hero = client.settlement.Hero();
    EXPECT_EQ(hero.ID[0].Caption(), QStringLiteral("张三"));
    EXPECT_EQ(hero.Tou[0].PictureId(), avatarPicture(12));
    EXPECT_EQ(hero.ID[1].Caption(), QStringLiteral("玩家1")) << "no player there yet";
    EXPECT_EQ(hero.Tou[1].PictureId(), 0);

    // Once made, at once.
    dispatch(frames::playerProfile(profile(0, QStringLiteral("w1"), QStringLiteral("乙"))).frame());
    EXPECT_EQ(hero.ID[1].Caption(), QStringLiteral("乙"));
    EXPECT_EQ(hero.Tou[1].PictureId(), avatarPicture(1));
    EXPECT_EQ(client.settlement.ScoreAvatars[1].Name, QStringLiteral("乙"));
}

TEST_F(SeatsTest, AWatcherSeesThePlayersOnTheScoreAndHistoryWindows)
{
    // The watched player (id 77) sends the third profile from South; West is to the left,
    // North across, East to the right.
    struct Player {
        int seat;
        std::uint64_t id;
        const char* nick;
        const char* avatar;
        int relSeat;
        int picture; // avatar index
    };
    const Player players[] = {{2, 11, "西家", "m4", 1, 3},
                              {1, 22, "北家", "w2", 2, 11},
                              {4, 77, "南家", "m1", 0, 0},
                              {8, 44, "东家", "w10", 3, 19}};
    p.IsSpectator = true;
    client.table.seats.PlayerInfoTable[0].UserId = 77;
    settlement::Score& board = client.settlement.Score(); // the board made before, the history not
    for (const Player& k : players) {
        frames::PlayerProfile f =
            profile(k.seat, QString::fromUtf8(k.nick), QString::fromUtf8(k.nick));
        f.userId = k.id;
        f.avatar = QString::fromLatin1(k.avatar);
        dispatch(frames::playerProfile(f).frame());
    }
    EXPECT_EQ(client.table.hands.custom[0].seat, 4);
    settlement::Hero& hero = client.settlement.Hero();
    for (const Player& k : players) {
        SCOPED_TRACE(k.nick);
        const QString nick = QString::fromUtf8(k.nick);
        const int picture = client.media.GifAvatars[k.picture].toInt();
        EXPECT_EQ(client.table.hands.custom[k.relSeat].seat, k.seat);
        EXPECT_EQ(board.ID[k.relSeat].Caption(), nick);
        EXPECT_EQ(board.Tou[k.relSeat].PictureId(), picture);
        EXPECT_EQ(hero.ID[k.relSeat].Caption(), nick);
        EXPECT_EQ(hero.Tou[k.relSeat].PictureId(), picture);
        // The sheet of a settlement names them too.
        EXPECT_EQ(client.settlement.ScoreAvatars[k.relSeat].Name, nick);
    }
}

TEST_F(SeatsTest, WaitingPlayersTakeTheFreeOpponentPlacesAndTheThirdStartsTheTable)
{
    const QStringList nicks{"甲", "乙", "丙"};
    for (int i = 0; i < 3; ++i)
        dispatch(frames::playerProfile(profile(0, QStringLiteral("w%1").arg(i), nicks[i])).frame());
    EXPECT_EQ(p.OpponentCount, 3);
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(client.table.seats.PlayerInfoTable[r].Nick, nicks[r - 1]);
    EXPECT_TRUE(p.Connected);
    EXPECT_EQ(controls().Sysmsg[0]->item(0)->text(), QStringLiteral("游戏将在15秒内开始"));

    // A fourth waiting player has no place: the own seat is not overwritten.
    client.table.seats.PlayerInfoTable[0].Nick = QStringLiteral("me");
    controls().Nid[0].setCaption(QStringLiteral("[] me"));
    dispatch(frames::playerProfile(profile(0, QStringLiteral("w4"), QStringLiteral("丁"))).frame());
    EXPECT_EQ(client.table.seats.PlayerInfoTable[0].Nick, QStringLiteral("me"));
    EXPECT_EQ(controls().Nid[0].Caption(), QStringLiteral("[] me"));
    EXPECT_EQ(p.OpponentCount, 3);
}

TEST_F(SeatsTest, AFifthProfileWhileWatchingIsIgnored)
{
    p.IsSpectator = true;
    GameFrame kept{};
    kept[3] = cmd::PlayerProfile;
    for (int k = 0; k < 4; ++k)
        p.c.spectator.KeepWatchedProfile(kept);
    const int status = endStatus([&] {
        dispatch(
            frames::playerProfile(profile(1, QStringLiteral("x"), QStringLiteral("x"))).frame());
    });
    EXPECT_EQ(status, -1);
}

TEST_F(SeatsTest, AWealthValueOf2To31IsMalformed)
{
    frames::Frame f =
        frames::playerProfile(profile(15, QStringLiteral("me"), QStringLiteral("m"))).frame();
    f[237] = 0x80;
    EXPECT_EQ(endStatus([&] { dispatch(f); }), 1);
}

TEST_F(SeatsTest, TheFourthSeatedProfileDrawsTheSeatWindsAndGivesVoices)
{
    client.table.ResetTableForHand(); // the tile sizes of a table set up
    client.table.hands.custom[0].name = QStringLiteral("a0");
    for (int seat = 0; seat < 4; ++seat)
        dispatch(frames::playerName(1 << seat, QStringLiteral("a%1").arg(seat)).frame());
    ASSERT_EQ(client.table.hands.custom[0].seat, 1);
    FakeClock& clock = fakeClock(client);
    // The draw turns tile 2; every voice draw gives slot 1.
    clock.scriptRandom({0.6, 0.3, 0.3, 0.3, 0.3});
    const double slept = clock.sleptSeconds();
    for (int seat = 0; seat < 4; ++seat) {
        frames::PlayerProfile f =
            profile(1 << seat, QStringLiteral("a%1").arg(seat), QStringLiteral("n%1").arg(seat));
        f.gender = seat == 0 ? 0 : 1;
        dispatch(frames::playerProfile(f).frame());
    }
    EXPECT_EQ(client.table.seats.SeatedCount, 5);
    EXPECT_EQ(p.ProfilesCounting, 0);
    EXPECT_DOUBLE_EQ(clock.sleptSeconds() - slept, 1.0);
    TableControls& ui = controls();
    // North's wind on the turned tile, backs on the others; all hidden again at the end.
    EXPECT_EQ(ui.MJ_Image[2].PictureId(), client.media.GifTiles[147].toInt());
    EXPECT_EQ(ui.MJ_Image[1].PictureId(), client.media.GifTiles[7].toInt());
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(ui.MJ_Image[k].Visible());
        EXPECT_EQ(ui.MJ_Image[k].Left(), 440 + 36 * k);
        EXPECT_EQ(ui.MJ_Image[k].Top(), 334);
    }
    EXPECT_TRUE(ui.ZhiNan.Visible());
    EXPECT_EQ(ui.ZhiNan.PictureId(), client.media.GifCompass[0].toInt());
    // The own record (no profile parsed) counts as a woman and takes slot 1; the three men draw
    // slot 1 each and get slots 1, 0 and 2.
    QStringList got;
    for (const PlayerInfoRecord& r : client.table.seats.PlayerInfoTable)
        got << r.VoiceVariant;
    EXPECT_EQ(got, (QStringList{"20", "20", "10", "30"}));
    EXPECT_EQ(client.table.seats.PlayerInfoTable[0].VoiceNumber, 2);
    EXPECT_EQ(client.table.seats.PlayerInfoTable[1].VoiceNumber, 3);
    EXPECT_EQ(client.table.seats.PlayerInfoTable[3].VoiceCode, QStringLiteral("27"));
}

TEST_F(SeatsTest, ReadyMarksAndTheAllReadyResetAfterAHand)
{
    for (int r = 1; r <= 3; ++r) {
        client.table.hands.custom[r].name = QStringLiteral("r%1").arg(r);
        controls().Nid[r].setCaption(QStringLiteral("[] r%1").arg(r));
    }
    client.table.hands.HandStarted = 1;
    dispatch(frames::playerReady(QStringLiteral("r1"), false).frame());
    EXPECT_FALSE(controls().OK[1].Visible()) << "not ready: no mark";
    dispatch(frames::playerReady(QStringLiteral("r1")).frame());
    dispatch(frames::playerReady(QStringLiteral("r2")).frame());
    EXPECT_TRUE(controls().OK[1].Visible());
    EXPECT_EQ(client.table.hands.HandStarted, 1);
    dispatch(frames::playerReady(QStringLiteral("r3")).frame());
    EXPECT_EQ(client.table.hands.HandStarted, 0) << "all three ready: the table was reset";
    EXPECT_TRUE(p.Connected);
    EXPECT_EQ(client.mainwindow.AnNiuState[2], -1);
}

// ---- PlayerLeft and GameAborted -----------------------------------------------------------------

TEST_F(SeatsTest, APlayerLeftEmptiesTheSeatAndStartsTheContinueCountdown)
{
    dispatch(
        frames::playerProfile(profile(0, QStringLiteral("bob"), QStringLiteral("鲍勃"))).frame());
    ASSERT_EQ(client.table.hands.custom[1].name, QStringLiteral("bob"));
    client.table.hands.custom[1].seat = 2;
    fakeClock(client).setNow(QDateTime(QDate(2026, 1, 2), QTime(9, 5, 7)));
    p.ContinueArmed = vb::kTrue;
    dispatch(frames::playerLeft(
                 {.name = QStringLiteral("bob"), .firstByteRaised = true, .shortCountdown = true})
                 .frame());
    TableControls& ui = controls();
    EXPECT_TRUE(client.table.hands.custom[1].name.isEmpty());
    EXPECT_EQ(client.table.hands.custom[1].seat, 0);
    EXPECT_TRUE(ui.Nid[1].Caption().isEmpty());
    EXPECT_EQ(ui.Tou[1].PictureId(), 0);
    EXPECT_EQ(client.table.seats.PlayerInfoTable[1].Coins, 0);
    EXPECT_EQ(client.table.seats.PlayerInfoTable[1].Account, QStringLiteral("bob"))
        << "the account stays";
    EXPECT_EQ(ui.Sysmsg[0]->item(0)->text(), QStringLiteral("鲍勃退出了游戏 9:5:7"));
    EXPECT_EQ(p.OpponentCount, 0);
    EXPECT_TRUE(p.c.ownPlay.ContinueCountdown.On);
    EXPECT_EQ(p.c.ownPlay.ContinueCountdown.Seconds, 10);
    EXPECT_EQ(ui.Number.Caption(), QStringLiteral("10"));
    EXPECT_TRUE(p.TimerKeepAlive.isActive());

    // Nobody of that name: no seat cleared, the countdown starts again at 15.
    dispatch(frames::playerLeft({.name = QStringLiteral("nobody")}).frame());
    EXPECT_EQ(p.c.ownPlay.ContinueCountdown.Seconds, 15);
}

TEST_F(SeatsTest, TheOwnPlayerLeftEndsTheProgramAndAWatcherIsTold)
{
    client.table.hands.custom[0].name = QStringLiteral("me");
    EXPECT_EQ(
        endStatus([&] { dispatch(frames::playerLeft({.name = QStringLiteral("me")}).frame()); }),
        0);
    client.table.hands.custom[0].name = QStringLiteral("watched");
    p.IsSpectator = true;
    EXPECT_EQ(
        endStatus([&] { dispatch(frames::playerLeft({.name = QStringLiteral("x")}).frame()); }), 0);
    ASSERT_FALSE(recordedBoxes(client).shown.empty());
    EXPECT_EQ(recordedBoxes(client).shown.back().prompt, QStringLiteral("有用户退出，旁观结束！"));
}

TEST_F(SeatsTest, GameAbortedShowsItsTextOrTheDefaultInTheExitDialog)
{
    const struct {
        QString text;
        int roundComplete;
        QString shown;
    } cases[] = {
        {QStringLiteral("服务器维护"), 0, QStringLiteral("服务器维护")},
        {QString(), 0, QStringLiteral("一圈未打完,有用户退出已被扣分，请退出重新开始游戏!")},
        {QString(), -1, QStringLiteral("有用户退出，请退出重新开始游戏!")},
        {QString(100, QChar(u'麻')), 0, QString(100, QChar(u'麻'))},
    };
    for (const auto& row : cases) {
        p.RoundComplete = row.roundComplete;
        dispatch(
            frames::playerProfile(profile(0, QStringLiteral("o"), QStringLiteral("o"))).frame());
        dispatch(frames::gameAborted(row.text).frame());
        ASSERT_TRUE(client.otherExitLoaded());
        EXPECT_EQ(client.otherExit().Label1.Caption(), row.shown);
        EXPECT_TRUE(client.otherExit().isVisible());
        EXPECT_EQ(client.otherExit().Caption(), QStringLiteral("退出"));
        EXPECT_TRUE(client.table.hands.custom[1].name.isEmpty());
        EXPECT_EQ(p.OpponentCount, 0);
        EXPECT_EQ(client.mainwindow.LeaveOnStart, -1);
        EXPECT_FALSE(p.tick.LinkWatchOn);
    }
}

} // namespace
