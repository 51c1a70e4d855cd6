// Frames whose values lie outside what their command can mean: each is dropped with one warning
// that names the command, and leaves the hand as it was. A stream that has gone out of step with
// the frames is reported once.

#include "frames/match_frames.h"
#include "net/commands.h"
#include "session_fixture.h"
#include "support/connection_probe.h"
#include "ui/line_list.h"

#include <QLoggingCategory>

#include <functional>
#include <tuple>

namespace {

// The warnings logged while it lives.
class WarningLog {
public:
    WarningLog() { previous_ = qInstallMessageHandler(&WarningLog::take); }
    ~WarningLog()
    {
        qInstallMessageHandler(previous_);
        lines().clear();
    }
    static QStringList& lines()
    {
        static QStringList taken;
        return taken;
    }

private:
    static void take(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtWarningMsg)
            lines() << text;
    }
    QtMessageHandler previous_ = nullptr;
};

class FrameDrops : public SessionTest {
protected:
    // Own seat 1 at a running hand, with the own claim buttons lit by an offer.
    FrameDrops()
    {
        client.media.InitImageIdTables(client.scale);
        client.table.ResetSeatRecords();
        for (int r = 0; r < 4; ++r)
            client.table.hands.custom[static_cast<std::size_t>(r)].seat =
                Seats::SeatBitFromIndex(static_cast<std::uint8_t>((4 - r) % 4));
        p.InGame = true;
        deliver(frames::handStart(1, {1, 2, 3, 4}));
        deliver(frames::claimOffer({.seat = 1, .token = 5, .mask = 1 | 8}));
        WarningLog::lines().clear();
    }

    // What the frames below could change.
    auto observed()
    {
        const Table& t = client.table;
        return std::tuple(
            p.EndFrameCount, p.GameRunning, ConnectionProbe::deferral(p.connection).DeferMessages,
            client.ownPlay.TurnToken(), client.ownPlay.OfferedClaims(),
            client.ownPlay.AutoDiscardIndex(), client.settlement.result,
            client.settlement.HandResult, t.hands.custom[0].CoinTotal, t.hands.custom[1].CoinTotal,
            t.hands.custom[2].CoinTotal, t.hands.custom[3].CoinTotal, t.bao.g_bao, t.bao.BaoCount,
            controls().Operation[6].Enabled(), client.spectator.SnapshotImagesUsed);
    }

    WarningLog log;
};

struct DropCase {
    const char* name;
    std::function<GameFrame()> frame;
    const char* warning;
};

class Dropped : public FrameDrops, public ::testing::WithParamInterface<DropCase> {};

TEST_P(Dropped, WithANamedWarning)
{
    const DropCase& row = GetParam();
    const auto before = observed();
    deliver(row.frame());
    EXPECT_EQ(observed(), before) << row.name << ": the frame changed the table";
    EXPECT_EQ(WarningLog::lines(), QStringList{QString::fromUtf8(row.warning)}) << row.name;
}

INSTANTIATE_TEST_SUITE_P(
    Frames, Dropped,
    ::testing::Values(
        DropCase{"settlement for seat 0",
                 [] { return GameFrame(frames::handSettlement({.seat = 0, .amount = 500})); },
                 "HandSettlement(17) seat byte 0 names no single seat - dropped"},
        DropCase{"settlement for seat byte 255",
                 [] { return GameFrame(frames::handSettlement({.seat = 255, .amount = 500})); },
                 "HandSettlement(17) seat byte 15 names no single seat - dropped"},
        DropCase{"coin balance for seat 0", [] { return GameFrame(frames::coinBalance(0, 900)); },
                 "CoinBalance(9) seat byte 0 names no single seat - dropped"},
        DropCase{"coin balance for seat byte 255",
                 [] { return GameFrame(frames::coinBalance(255, 900)); },
                 "CoinBalance(9) seat byte 15 names no single seat - dropped"},
        DropCase{"coin balance for two seats",
                 [] { return GameFrame(frames::coinBalance(3, 900)); },
                 "CoinBalance(9) seat byte 3 names no single seat - dropped"},
        DropCase{"snapshot of seat 0",
                 [] { return GameFrame(frames::tableSnapshot({.seat = 0, .concealed = {0x11}})); },
                 "TableSnapshot(40) seat byte 0 names no single seat - dropped"},
        DropCase{"bao event of kind 255",
                 [] { return GameFrame(frames::baoTileEvent(1, 255, 0x45)); },
                 "BaoTileEvent(10) kind 255 names no bao event - dropped"},
        DropCase{"bao event of kind 0", [] { return GameFrame(frames::baoTileEvent(1, 0, 0x45)); },
                 "BaoTileEvent(10) kind 0 names no bao event - dropped"},
        DropCase{"bao event of kind 0xFF00, whose low byte is 0",
                 [] { return GameFrame(frames::baoTileEvent(1, 0xFF00, 0x45)); },
                 "BaoTileEvent(10) kind 65280 names no bao event - dropped"},
        DropCase{"countdown of 0xFFFF",
                 [] { return GameFrame(frames::countdownAnimation(0xFFFF)); },
                 "CountdownAnimation(13) value 65535 names no countdown step - dropped"},
        DropCase{"command 0", [] { return serverFrame(0, 1); },
                 "Command(0) is no command of the table and no props plug-in runs - dropped"},
        DropCase{"command 200", [] { return serverFrame(200, 1); },
                 "Command(200) is no command of the table and no props plug-in runs - dropped"},
        DropCase{"command 0xFFFF, whose byte 3 is 255", [] { return serverFrame(0xFFFF, 1); },
                 "Command(65535) is no command of the table and no props plug-in runs - "
                 "dropped"},
        DropCase{"a command only the client sends", [] { return serverFrame(cmd::KeepAlive, 1); },
                 "Command(24) is no command of the table and no props plug-in runs - dropped"}),
    [](const ::testing::TestParamInfo<DropCase>& info) {
        std::string name;
        for (const char* ch = info.param.name; *ch != 0; ++ch)
            name += std::isalnum(static_cast<unsigned char>(*ch)) ? *ch : '_';
        return name;
    });

// Values no command can mean that the client has always taken: each is taken as before, with one
// warning that names it as it came on the wire.
struct TakenCase {
    const char* name;
    std::function<std::vector<GameFrame>(Client&)> frames; // the last one carries the value
    std::function<bool(Client&)> stillDone;                // what the client still does with it
    const char* warning;
};

class Taken : public FrameDrops, public ::testing::WithParamInterface<TakenCase> {};

TEST_P(Taken, AsBeforeWithANamedWarning)
{
    const TakenCase& row = GetParam();
    const std::vector<GameFrame> sent = row.frames(client);
    for (std::size_t i = 0; i + 1 < sent.size(); ++i)
        deliver(sent[i]);
    WarningLog::lines().clear();
    deliver(sent.back());
    EXPECT_TRUE(row.stillDone(client)) << row.name;
    EXPECT_EQ(WarningLog::lines(), QStringList{QString::fromUtf8(row.warning)}) << row.name;
}

// Own seat 1: seat 2 is another seat.
constexpr int kOther = 2;

INSTANTIATE_TEST_SUITE_P(
    Frames, Taken,
    ::testing::Values(
        TakenCase{
            "claim operation 0xFFFF",
            [](Client&) {
                return std::vector<GameFrame>{frames::claimOperation(kOther, 0xFFFF, {0, 0, 0})};
            },
            [](Client& c) { return c.claims.ClaimBubbleOn; },
            "ClaimOperation(7) operation 0xffff names no claim - taken as one with nothing "
            "to lay"},
        TakenCase{"reveal of tiles all 0xFFFF",
                  [](Client&) {
                      return std::vector<GameFrame>{
                          frames::deal(4, {}),
                          frames::revealTiles(kOther, {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF})};
                  },
                  [](Client& c) {
                      const int r = c.table.seats.RelSeatOf(kOther);
                      return c.table.hands.RevealedTiles[static_cast<std::size_t>(r - 1)][3] ==
                             0xFF;
                  },
                  "RevealTiles(15) tile values 0xffff 0xffff 0xffff 0xffff name no tile - taken "
                  "as tiles showing their backs"},
        TakenCase{"own emoticon 999",
                  [](Client&) {
                      return std::vector<GameFrame>{
                          frames::chatCommand({.seat = 1, .kind = 3, .number = 999})};
                  },
                  [](Client& c) {
                      const ui::LineList& history = c.chat.historyList();
                      return history.count() > 0 &&
                             history.text(history.count() - 1).contains(u"消耗50金币");
                  },
                  "ChatCommand(19) emoticon 999 names no emoticon - ignored"},
        TakenCase{"table snapshot without a snapshot start",
                  [](Client&) {
                      return std::vector<GameFrame>{
                          frames::tableSnapshot({.seat = kOther, .discards = 3})};
                  },
                  [](Client& c) {
                      const int r = c.table.seats.RelSeatOf(kOther);
                      return c.spectator.SnapshotDiscardCount[static_cast<std::size_t>(r)] == 3;
                  },
                  "TableSnapshot(40) came without a snapshot start - taken as a seat of a "
                  "snapshot"},
        TakenCase{"sign-up count 0x7FFF of a match for 64",
                  [](Client& c) {
                      Match& m = c.match;
                      m.MatchDefs.resize(2);
                      m.MatchDefs[1].Id = 11;
                      m.MatchDefs[1].MaxPlayers = 64;
                      m.MatchDefCount = 1;
                      m.IndexMatchDefs();
                      m.LiveMatches.resize(2);
                      m.LiveMatches[1].Id = 11;
                      m.LiveMatches[1].StartText = m.ClockText(45296);
                      m.LiveMatchCount = 1;
                      m.IndexLiveMatches();
                      return std::vector<GameFrame>{frames::matchSignUpCount(11, 45296, 0x7FFF, 0)};
                  },
                  [](Client& c) { return c.match.live(1).SignUpCount == 0x7FFF; },
                  "MatchSignUpCount(87) sign-up count 32767 is above the 64 players of its match "
                  "- taken as it came"}),
    [](const ::testing::TestParamInfo<TakenCase>& info) {
        std::string name;
        for (const char* ch = info.param.name; *ch != 0; ++ch)
            name += std::isalnum(static_cast<unsigned char>(*ch)) ? *ch : '_';
        return name;
    });

// The values the commands name still take effect, with nothing logged: the ten claim bits, the
// three bao kinds, the frames the plug-in has a number for (dropped silently while no plug-in
// runs), the countdown's steps, a claim operation, revealed tiles, an emoticon, a snapshot after
// its start and a sign-up count within its match.
TEST_F(FrameDrops, ValuesTheCommandsNameAreTakenWithoutAWarning)
{
    deliver(frames::claimOffer({.seat = 1, .token = 9, .mask = 0x3FF}));
    EXPECT_EQ(client.ownPlay.TurnToken(), 9);
    EXPECT_EQ(client.ownPlay.OfferedClaims(), (std::array<int, 7>{2, 2, 2, 2, 2, 2, 2}));
    deliver(frames::baoTileEvent(1, 2, 0x45));
    EXPECT_EQ(client.table.bao.g_bao, 0x45);
    deliver(serverFrame(cmd::PropFrame, 1));
    deliver(serverFrame(cmd::PropFrame44, 1));
    deliver(frames::countdownAnimation(1));
    deliver(frames::countdownAnimation(3));
    deliver(frames::claimOperation(kOther, frames::claim_op::Pass, {0, 0, 0}));
    deliver(frames::chatCommand({.seat = 1, .kind = 3, .number = 5}));
    deliver(
        frames::deal(4, {0x11, 0x12, 0x13, 0x14, 0x11, 0x12, 0x13, 0x14, 0x11, 0x12, 0x13, 0x14}));
    deliver(frames::revealTiles(kOther, {0x21, 0x22, 0, 0x89}));
    deliver(frames::snapshotStart(1, 1, 1, 0));
    deliver(frames::tableSnapshot({.seat = kOther}));
    EXPECT_EQ(WarningLog::lines(), QStringList{});
}

// Mask bits above the ten claims are logged once, as they came on the wire, and left out: the
// offer lights the buttons and starts the countdown exactly as the same offer without them.
TEST_F(FrameDrops, UnknownOfferBitsAreLoggedAndTheClaimsLitAsWithoutThem)
{
    struct Case {
        int seat, mask, known;
        const char* warning;
    };
    const auto buttonsAndCountdown = [this] {
        QList<std::pair<bool, bool>> shown;
        for (int i = 0; i < 7; ++i)
            shown << std::pair{controls().Operation[i].Visible(),
                               controls().Operation[i].Enabled()};
        return std::tuple(shown, controls().Number.Visible(), controls().Number.Caption(),
                          client.claims.OperationFlags);
    };
    for (const Case& k : {Case{1, 0xFFFF, 0x3FF, "0xfc00"}, Case{1, 0x409, 0x9, "0x400"},
                          Case{1, 0x4030, 0x30, "0x4000"}, Case{1, 0x8001, 0x1, "0x8000"},
                          Case{2, 0x401, 0x1, "0x400"}}) {
        SCOPED_TRACE(k.mask);
        deliver(frames::claimOffer({.seat = k.seat, .token = 6, .mask = k.known}));
        const auto expected = std::tuple(observed(), buttonsAndCountdown());
        // Another offer between, so that a dropped frame would leave its buttons.
        deliver(frames::claimOffer({.seat = 1, .token = 6, .mask = 1}));
        WarningLog::lines().clear();
        deliver(frames::claimOffer({.seat = k.seat, .token = 6, .mask = k.mask}));
        EXPECT_EQ(buttonsAndCountdown(), std::get<1>(expected));
        if (k.seat == 1) { // an offer to another seat leaves the own seat's offer as it was
            EXPECT_EQ(observed(), std::get<0>(expected));
        }
        EXPECT_EQ(
            WarningLog::lines(),
            QStringList{QStringLiteral("ClaimOffer(6) offer mask bits %1 name no claim - ignored")
                            .arg(QString::fromUtf8(k.warning))});
    }
}

// A list count beyond a hand is no list, as before, and the offer is still taken: logged only.
TEST_F(FrameDrops, AnOfferWithAListLongerThanAHandIsTakenWithoutTheList)
{
    deliver(frames::claimOffer(
        {.seat = 1, .token = 6, .mask = 1, .hasList = true, .list = {0x21, 0x22, 0x23}}));
    ASSERT_EQ(client.ownPlay.AutoDiscardIndex(), 3);
    GameFrame offer = frames::claimOffer({.seat = 1, .token = 7, .mask = 1, .hasList = true});
    offer[17] = 255;
    deliver(offer);
    EXPECT_EQ(client.ownPlay.TurnToken(), 7);
    EXPECT_EQ(client.ownPlay.AutoDiscardIndex(), 0);
    EXPECT_EQ(WarningLog::lines(),
              QStringList{"ClaimOffer(6) list of 255 entries is longer than a hand - taken as no "
                          "list"});
}

// 137 stray bytes put every later frame 137 bytes off: the frames are still cut every 272 bytes
// (there is no mark to find them again by), and the first frame whose reserved header bytes are
// not 0 is reported, once.
TEST_F(FrameDrops, AStreamOutOfStepIsReportedOnce)
{
    QByteArray stream(137, '\x5A');
    for (int k = 0; k < 6; ++k)
        stream += bytesOf(frames::coinBalance(1 << (k % 4), 1000 + k));
    socket->arrive(stream);
    const int frames = p.connection.ReceiveWaiting() / static_cast<int>(kFrameSize);
    for (int k = 0; k < frames; ++k) {
        const std::int32_t at = ConnectionProbe::rings(p.connection).ReceiveReadPos;
        try {
            p.ReceiveFrame();
            p.DispatchServerMessage(p.Rinfo);
        } catch (const ProgramExit&) {
            // what a misread frame does to the program is not this test's concern
        }
        EXPECT_EQ(ConnectionProbe::rings(p.connection).ReceiveReadPos,
                  at + static_cast<std::int32_t>(kFrameSize));
    }
    const QStringList outOfStep = WarningLog::lines().filter(QStringLiteral("out of step"));
    ASSERT_EQ(outOfStep.size(), 1) << WarningLog::lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(outOfStep[0].contains(QStringLiteral("5a 5a 5a 5a 5a 5a 5a 5a")))
        << outOfStep[0].toStdString();
}

} // namespace
