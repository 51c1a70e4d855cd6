// The own seat's answers: the claim buttons, the chi, kong and wind-egg choosers with their choice
// pictures, the senders' frames byte by byte, and the pass by right click.

#include "own_claims_fixture.h"

namespace {

using OwnClaimsAnswers = OwnClaimsTest;

constexpr int kToken = 0x5C;

// Bamboo, characters, dots and honours of a rank.
constexpr int B(int r)
{
    return 0x20 | r;
}
constexpr int C(int r)
{
    return 0x40 | r;
}
constexpr int D(int r)
{
    return 0x80 | r;
}
constexpr int H(int r)
{
    return 0x10 | r;
}

std::vector<int> claim(int op, int a, int b, int c)
{
    return {7, 1, kToken, op, a, b, c};
}

TEST_F(OwnClaimsAnswers, ChiOnAClaimedThreeSendsTheHandTilesThenTheClaimedOne)
{
    hand({D(1), D(2), B(4), B(5), B(9), H(1), H(1)});
    discarded(B(3));
    offer({.token = kToken, .mask = 1 + 4});
    play().Operation_Click(0);
    const auto sent = queued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(header(sent[0]), claim(4, 0x2024, 0x2025, 0x2023));
    EXPECT_EQ(claims().ClaimReplySent, -1);
    EXPECT_EQ((std::vector<int>{claims().ChiChoices[0], claims().ChiChoices[1]}),
              (std::vector<int>{6, 7}));
    // The meld slots hold the copies; the hand itself is untouched.
    EXPECT_EQ(own().Tiles[1], (TileEntry{EntryKind::Chi, B(4), kFirstImage + 2}));
    EXPECT_EQ(own().Tiles[3], (TileEntry{EntryKind::Chi, B(3), 100}));
    EXPECT_EQ(own().sum, 7);
    EXPECT_FALSE(controls().Operation[0].Visible()) << "one pair: sent at once";
    EXPECT_FALSE(client.ownPlay.TurnCountdown.On);
    EXPECT_EQ(play().InputState(), OwnPlay::Input::Answered);
    play().Operation_Click(1);
    play().Pic1_MouseDown(2, 0, 0, 0);
    EXPECT_TRUE(queued().empty()) << "answered: no second answer, no pass";
}

TEST_F(OwnClaimsAnswers, TheChiChooserShowsEachPairAndSendsTheOneClicked)
{
    hand({D(9), C(3), C(4), C(6), C(7)});
    discarded(C(5));
    offer({.token = kToken, .mask = 1 + 4});
    play().Operation_Click(0);
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ((std::vector<int>(claims().ChiChoices.begin(), claims().ChiChoices.end())),
              (std::vector<int>{5, 6, 6, 7, 7, 8}));
    const double w = 0.8 * 48, h = 0.8 * 78;
    for (int k = 0; k < 6; ++k) {
        const ui::Image& pic = controls().Chi[k];
        EXPECT_TRUE(pic.Visible()) << k;
        EXPECT_TRUE(pic.Enabled()) << k;
        EXPECT_DOUBLE_EQ(pic.Width(), w);
        EXPECT_DOUBLE_EQ(pic.Height(), h);
        EXPECT_DOUBLE_EQ(pic.Left(), controls().Operation[1].Left() + (k % 2) * w) << k;
        EXPECT_NEAR(pic.Top(), controls().Operation[0].Top() - (k / 2) * 0.8 * h, 1e-9) << k;
    }
    EXPECT_EQ(controls().Chi[2].PictureId(), 201 + 144 + 9 * 2 + 4 - 1) << "4 of characters";
    EXPECT_TRUE(controls().Operation[0].Visible()) << "the chi button stays, idle";
    EXPECT_FALSE(controls().Operation[0].Enabled());
    EXPECT_EQ(client.ownPlay.TurnCountdown.Seconds, 8) << "half the turn time";
    EXPECT_TRUE(client.ownPlay.TurnCountdown.On);

    play().Chi_Click(3);
    const auto sent = queued();
    ASSERT_EQ(sent.size(), 1u) << "one pair sent at once";
    EXPECT_EQ(header(sent[0]), claim(4, 0x2044, 0x2046, 0x2045));
    for (int k = 0; k < 6; ++k)
        EXPECT_FALSE(controls().Chi[k].Visible()) << k;
    EXPECT_FALSE(controls().Operation[0].Visible());
}

struct ChiPairCase {
    std::vector<int> hand;
    int claimed;
    std::vector<int> pairs; // codes, two per pair; empty: nothing sent
};

class OwnClaimsChiPairs : public OwnClaimsTest,
                          public ::testing::WithParamInterface<ChiPairCase> {};

TEST_P(OwnClaimsChiPairs, AreFoundInTheRunOfTheClaimedSuit)
{
    const ChiPairCase& row = GetParam();
    hand(row.hand);
    discarded(row.claimed);
    offer({.mask = 1 + 4});
    claims().ChooseChi(row.claimed);
    std::vector<int> found;
    if (queued().size() == 1) {
        found = {own().Tiles[1].Code, own().Tiles[2].Code};
    } else {
        for (int k = 0; k < 6 && controls().Chi[k].Visible(); ++k)
            found.push_back(own()
                                .Tiles[static_cast<std::size_t>(
                                    claims().ChiChoices[static_cast<std::size_t>(k)])]
                                .Code);
    }
    EXPECT_EQ(found, row.pairs);
}

INSTANTIATE_TEST_SUITE_P(Runs, OwnClaimsChiPairs,
                         ::testing::Values(ChiPairCase{{B(4), B(4), B(6)}, B(5), {B(4), B(6)}},
                                           ChiPairCase{{B(2), B(3), B(4)}, B(1), {B(2), B(3)}},
                                           ChiPairCase{{B(7), B(8), B(6)}, B(9), {B(7), B(8)}},
                                           ChiPairCase{{H(6), H(7)}, H(5), {H(6), H(7)}},
                                           ChiPairCase{{H(5), H(7)}, H(6), {H(5), H(7)}},
                                           ChiPairCase{{H(2), H(3)}, H(1), {}},
                                           ChiPairCase{{H(5), H(6)}, H(4), {H(5), H(6)}},
                                           ChiPairCase{{B(2), B(9)}, B(5), {}}));

TEST_F(OwnClaimsAnswers, AChiRunOfOneTileRestartsTheHalfCountdownSoThatTheTimeoutPasses)
{
    hand({B(4), C(1), C(2)});
    discarded(B(3));
    offer({.token = kToken, .mask = 1 + 4});
    play().Operation_Click(0);
    EXPECT_TRUE(queued().empty());
    EXPECT_TRUE(client.ownPlay.TurnCountdown.On);
    EXPECT_EQ(client.ownPlay.TurnCountdown.Seconds, 8);
    EXPECT_TRUE(controls().Number.Visible());
    seconds(9);
    const auto sent = queued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(header(sent[0]), claim(1, 0, 0, 0)) << "the timeout passes the offer";
}

TEST_F(OwnClaimsAnswers, PengSendsItsCodeThreeTimes)
{
    hand({D(7), D(7), B(1), H(2)});
    discarded(D(7));
    offer({.token = kToken, .mask = 1 + 8});
    play().Operation_Click(1);
    const auto sent = queued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(header(sent[0]), claim(8, 0x2087, 0x2087, 0x2087));
    EXPECT_EQ(own().Tiles[1], (TileEntry{EntryKind::Peng, D(7), kFirstImage}));
    EXPECT_EQ(own().Tiles[2], (TileEntry{EntryKind::Peng, D(7), kFirstImage + 1}));
    EXPECT_EQ(own().Tiles[3], (TileEntry{EntryKind::Peng, D(7), 100}));
}

struct KongCase {
    const char* name;
    std::vector<int> hand;
    int flags;
    int lastTile;
    std::vector<int> sent; // ClaimOp and the three values; empty: pictures or nothing
    int pictures;
};

class OwnClaimsKongs : public OwnClaimsTest, public ::testing::WithParamInterface<KongCase> {};

TEST_P(OwnClaimsKongs, TheChooserListsWhatTheOfferAllows)
{
    const KongCase& row = GetParam();
    hand(row.hand);
    // A peng of 7 dots laid as the first meld.
    own().Tiles[1] = {EntryKind::Peng, D(7), 90};
    own().MeldSlot = 6;
    discarded(row.lastTile);
    offer({.token = kToken, .mask = 1 + row.flags});
    play().Operation_Click(2);
    const auto sent = queued();
    if (row.sent.empty()) {
        EXPECT_TRUE(sent.empty());
    } else {
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(header(sent[0]), (std::vector<int>{7, 1, kToken, row.sent[0], row.sent[1],
                                                     row.sent[2], row.sent[3]}));
    }
    int shown = 0;
    for (int k = 0; k <= controls().Gang.UBound(); ++k)
        shown += controls().Gang[k].Visible();
    EXPECT_EQ(shown, row.pictures);
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(controls().Operation[i].Visible()) << i;
    EXPECT_EQ(client.ownPlay.TurnCountdown.On, row.sent.empty())
        << "no single kong: the half countdown runs";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, OwnClaimsKongs,
    ::testing::Values(
        KongCase{"added", {B(1), D(7), H(3)}, 64, B(2), {64, 0, 0, 0x2087}, 0},
        KongCase{"concealed",
                 {B(1), B(5), B(5), B(5), B(5)},
                 32 + 64,
                 B(2),
                 {32, 0x2025, 0x2025, 0x2025},
                 0},
        KongCase{"exposed", {B(1), C(2), C(2), C(2)}, 16, C(2), {16, 0x2042, 0x2042, 0x2042}, 0},
        KongCase{"none", {B(1), C(2), C(2)}, 16, C(2), {}, 0},
        KongCase{
            "two concealed", {B(5), B(5), B(5), B(5), C(9), C(9), C(9), C(9)}, 32, B(2), {}, 2}));

TEST_F(OwnClaimsAnswers, ClickingTheUpperKongPictureSendsTheSecondSet)
{
    hand({B(5), B(5), B(5), B(5), C(9), C(9), C(9), C(9), H(1)});
    offer({.token = kToken, .mask = 1 + 32});
    play().Operation_Click(2);
    ASSERT_TRUE(controls().Gang[1].Visible());
    EXPECT_DOUBLE_EQ(controls().Gang[0].Top(), controls().Operation[0].Top());
    EXPECT_NEAR(controls().Gang[1].Top(),
                controls().Operation[0].Top() - 0.8 * controls().Gang[0].Height(), 1e-9);
    EXPECT_DOUBLE_EQ(controls().Gang[1].Left(), controls().Operation[3].Left());
    EXPECT_EQ(client.ownPlay.TurnCountdown.Seconds, 8);
    play().Gang_Click(1);
    const auto sent = queued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(header(sent[0]), claim(32, 0x2025, 0x2025, 0x2025))
        << "the hand sorts characters first";
    EXPECT_EQ(claims().KongChoices.at(0), 8);
    EXPECT_FALSE(controls().Gang[0].Visible());
}

TEST_F(OwnClaimsAnswers, EveryKongAHandOffersGetsAPictureEvenPastFive)
{
    // Three dragons and three winds laid in wind eggs; the seven honours in hand may each go onto
    // an egg, and a concealed kong of 5 bamboo besides: eight candidates.
    hand({B(5), B(5), B(5), B(5), H(1), H(2), H(3), H(4), H(5), H(6), H(7)});
    for (int h = 0; h < 7; ++h)
        own().HonourCount[static_cast<std::size_t>(h)] = h == 3 ? 0 : 1;
    offer({.token = kToken, .mask = 1 + 32 + 64});
    play().Operation_Click(2);
    EXPECT_TRUE(queued().empty());
    ASSERT_GE(controls().Gang.UBound(), 7);
    for (int k = 0; k < 8; ++k)
        EXPECT_TRUE(controls().Gang[k].Visible()) << k;
    EXPECT_EQ(claims().KongChoices.size(), 10u);
    EXPECT_EQ(claims().KongChoices[7], 4) << "the concealed kong comes last";
    play().Gang_Click(7);
    const auto sent = queued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(header(sent[0]), claim(32, 0x2025, 0x2025, 0x2025));
}

TEST_F(OwnClaimsAnswers, KongWithTheTileTheServerNamesInTing)
{
    hand({B(1), C(3), C(3), C(3), C(3)});
    claims().TingFlag = -1;
    offer({.token = kToken, .mask = 1 + 32, .kongTile = C(3)});
    play().Operation_Click(2);
    auto sent = queued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(header(sent[0]), claim(32, 0x2043, 0x2043, 0x2043));
    EXPECT_EQ(claims().WinClaimTile, 0) << "the named tile is forgotten";

    // A named tile that the hand does not hold: nothing sent, the offer times out.
    offer({.token = kToken, .mask = 1 + 32, .kongTile = C(8)});
    play().Operation_Click(2);
    EXPECT_TRUE(queued().empty());
    EXPECT_TRUE(client.ownPlay.TurnCountdown.On);
    seconds(9);
    sent = queued();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(value(sent[0], 0), 1) << "pass";
}

struct WindEggCase {
    std::vector<int> hand;
    std::array<int, 3> values;
};

class OwnClaimsWindEggs : public OwnClaimsTest,
                          public ::testing::WithParamInterface<WindEggCase> {};

TEST_P(OwnClaimsWindEggs, OneCandidateIsSentAtOnce)
{
    const WindEggCase& row = GetParam();
    hand(row.hand);
    offer({.token = kToken, .mask = 1 + 512});
    play().Operation_Click(3);
    const auto sent = queued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(header(sent[0]), claim(512, row.values[0], row.values[1], row.values[2]));
}

INSTANTIATE_TEST_SUITE_P(Eggs, OwnClaimsWindEggs,
                         ::testing::Values(WindEggCase{{B(1), H(1), H(1), H(2), H(3)},
                                                       {8209, 8210, 8211}},
                                           WindEggCase{{H(5), H(6), H(7)}, {8213, 8214, 8215}}));

TEST_F(OwnClaimsAnswers, FiveWindEggsShowAsFiveRowsAndARowClickSendsThatRow)
{
    hand({H(1), H(2), H(3), H(4), H(5), H(6), H(7)});
    offer({.token = kToken, .mask = 1 + 512});
    play().Operation_Click(3);
    EXPECT_TRUE(queued().empty());
    for (int k = 0; k < 15; ++k) {
        EXPECT_TRUE(controls().FGang[k].Visible()) << k;
        EXPECT_NEAR(controls().FGang[k].Left(), controls().Operation[3].Left() + (k % 3) * 0.8 * 48,
                    1e-9)
            << k;
    }
    EXPECT_NEAR(controls().FGang[14].Top(), controls().Operation[0].Top() - 4 * 0.8 * 0.8 * 78,
                1e-9);
    play().FGang_Click(13); // row 4: Red, Green, White
    const auto sent = queued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(header(sent[0]), claim(512, 8213, 8214, 8215));
    EXPECT_EQ(claims().WindEggChoices[0], (std::array<std::int16_t, 3>{8, 9, 10}));
    EXPECT_EQ(own().Tiles[3], (TileEntry{EntryKind::WindEgg, H(7), kFirstImage + 6}));
}

TEST_F(OwnClaimsAnswers, HuKeepsTheOfferOpenAndTheCountdownRunning)
{
    hand({B(1), B(1), B(2), B(3), B(4)});
    offer({.token = kToken, .mask = 1 + 128, .answerSeconds = 3});
    play().Operation_Click(5);
    auto sent = queued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(header(sent[0]), claim(128, 0, 0, 0));
    EXPECT_EQ(claims().ClaimReplySent, 0);
    EXPECT_TRUE(client.ownPlay.TurnCountdown.On);
    seconds(4);
    sent = queued();
    ASSERT_EQ(sent.size(), 2u) << "the timeout still passes, then discards the last tile";
    EXPECT_EQ(header(sent[0]), claim(1, 0, 0, 0));
    EXPECT_EQ(value(sent[1], 3), 0x4024);
}

TEST_F(OwnClaimsAnswers, RightClicksPass)
{
    hand({B(1), B(2), B(3), B(4)});
    // On Pic1 only while pass is offered.
    offer({.token = kToken, .mask = 8});
    play().Pic1_MouseDown(2, 0, 0, 0);
    EXPECT_TRUE(queued().empty());
    offer({.token = kToken, .mask = 1 + 8});
    play().Pic1_MouseDown(1, 0, 0, 0);
    EXPECT_TRUE(queued().empty());
    play().Pic1_MouseDown(2, 0, 0, 0);
    auto sent = queued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(header(sent[0]), claim(1, 0, 0, 0));
    EXPECT_FALSE(client.ownPlay.TurnCountdown.On) << "not the own turn: the countdown stops";

    // On the small screen's background whenever the buttons show, pass offered or not.
    offer({.token = kToken, .mask = 8});
    play().Pic2_MouseUp(2, 0, 0, 0);
    sent = queued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(header(sent[0]), claim(1, 0, 0, 0));
    EXPECT_EQ(play().InputState(), OwnPlay::Input::Answered);
    EXPECT_EQ(client.ownPlay.OfferedClaims()[1], 2) << "the background leaves the offered claims";
}

} // namespace
