// The server's claim offer: the lit buttons, the kong flags, the discard-choice list, the answer
// time and its countdown, the withdrawals in ting, and a spectator who never answers.

#include "own_claims_fixture.h"

namespace {

constexpr int kIdle[7] = {141, 144, 147, 138, 159, 150, 153};
constexpr int kOffered[7] = {142, 145, 148, 139, 160, 151, 154};

using OwnClaimsOffer = OwnClaimsTest;

TEST_F(OwnClaimsOffer, PassAndTwoKongsLightPassAndKong)
{
    hand({0x21, 0x22, 0x23, 0x45, 0x45, 0x45, 0x45, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86});
    offer({.token = 0x33, .mask = 1 + 16 + 32, .kongTile = 0x45});
    for (int i = 0; i < 7; ++i) {
        const bool lit = i == 2 || i == 6;
        EXPECT_TRUE(controls().Operation[i].Visible()) << i;
        EXPECT_EQ(controls().Operation[i].Enabled(), lit) << i;
        EXPECT_EQ(controls().Operation[i].PictureId(), lit ? kOffered[i] : kIdle[i]) << i;
        EXPECT_EQ(client.ownPlay.OfferedClaims()[static_cast<std::size_t>(i)], lit ? 2 : 0) << i;
    }
    EXPECT_EQ(claims().OperationFlags, 49);
    EXPECT_EQ(claims().WinClaimTile, 0) << "outside ting the kong tile is not taken";
    EXPECT_EQ(client.ownPlay.TurnToken(), 0x33);
    EXPECT_EQ(claims().ClaimReplySent, 0);
    EXPECT_EQ(play().InputState(), OwnPlay::Input::OfferOpen);
    EXPECT_EQ(play().DiscardTurn(), 0) << "thirteen tiles: not the own discard turn";
    EXPECT_TRUE(client.ownPlay.TurnCountdown.On);

    // A mask without kong bits keeps the kong flags.
    offer({.mask = 8 + 1});
    EXPECT_EQ(claims().OperationFlags, 49);
    claims().TingFlag = -1;
    offer({.mask = 64, .kongTile = 0x45});
    EXPECT_EQ(claims().WinClaimTile, 0x45) << "in ting the offer names the kong's tile";
}

struct AnswerTimeCase {
    int byte100;
    bool bossKey;
    int countDown;
};

class OwnClaimsAnswerTime : public OwnClaimsTest,
                            public ::testing::WithParamInterface<AnswerTimeCase> {};

TEST_P(OwnClaimsAnswerTime, ComesFromByte100)
{
    const AnswerTimeCase& row = GetParam();
    hand({0x21, 0x22, 0x23, 0x24});
    mw().BossKeyActive = row.bossKey ? -1 : 0;
    offer({.mask = 1, .answerSeconds = row.byte100});
    EXPECT_EQ(client.ownPlay.TurnCountdown.Seconds, row.countDown);
    EXPECT_EQ(controls().Number.Caption(), QString::number(row.countDown));
    EXPECT_TRUE(controls().Number.Visible());
    EXPECT_TRUE(controls().Time_Img.Visible());
    EXPECT_DOUBLE_EQ(controls().Time_Img.Top(), 570);
    EXPECT_DOUBLE_EQ(controls().Time_Img.Left(), controls().Host.Left() - 10);
    EXPECT_DOUBLE_EQ(controls().Number.Left(), controls().Time_Img.Left() + 48);
}

INSTANTIATE_TEST_SUITE_P(Bytes, OwnClaimsAnswerTime,
                         ::testing::Values(AnswerTimeCase{0, false, 8}, AnswerTimeCase{1, false, 8},
                                           AnswerTimeCase{2, false, 2},
                                           AnswerTimeCase{30, false, 30},
                                           AnswerTimeCase{30, true, 1}));

TEST_F(OwnClaimsOffer, AnOfferToAnotherSeatOnlyTakesTheOwnOfferDown)
{
    hand({0x21, 0x22, 0x23, 0x24});
    offer({.token = 7, .mask = 1 + 8});
    claims().ClaimReplySent = -1;
    offer({.seat = 4, .token = 9, .mask = 1 + 8});
    for (int i = 0; i < 7; ++i) {
        EXPECT_FALSE(controls().Operation[i].Visible()) << i;
        EXPECT_FALSE(controls().Operation[i].Enabled()) << i;
        EXPECT_EQ(controls().Operation[i].PictureId(), kIdle[i]) << i;
    }
    EXPECT_FALSE(client.ownPlay.TurnCountdown.On);
    EXPECT_EQ(client.ownPlay.TurnCountdown.Seconds, client.ownPlay.TurnSeconds());
    EXPECT_FALSE(controls().Number.Visible());
    EXPECT_EQ(client.ownPlay.TurnToken(), 7) << "the token of the own offer stays";
    EXPECT_EQ(claims().ClaimReplySent, -1);
    EXPECT_EQ(client.ownPlay.OfferedClaims()[1], 2);
}

TEST_F(OwnClaimsOffer, InTingOnlyPassStaysLitAndTheListedTilesRise)
{
    hand({0x21, 0x21, 0x23, 0x45, 0x46, 0x47, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x17});
    claims().TingFlag = -1;
    image(kFirstImage + 5).Move(image(kFirstImage + 5).Left(), own().HandY - 10);
    offer({.mask = 1 + 2 + 4 + 8, .hasList = true, .list = {0x21, 1, 0x17}, .answerSeconds = 20});
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(controls().Operation[i].Enabled()) << i;
        EXPECT_EQ(controls().Operation[i].PictureId(), kIdle[i]) << i;
        EXPECT_EQ(client.ownPlay.OfferedClaims()[static_cast<std::size_t>(i)], 0) << i;
    }
    EXPECT_TRUE(controls().Operation[6].Enabled());
    EXPECT_EQ(client.ownPlay.AutoDiscardIndex(), 3);
    EXPECT_EQ(play().DiscardTurn(), -1);
    const int raised = own().HandY - 10;
    for (int k = 0; k < 14; ++k) {
        const bool listed = k == 0 || k == 1 || k == 13;
        EXPECT_EQ(image(kFirstImage + k).Top(), listed ? raised : own().HandY) << k;
    }
    EXPECT_EQ(client.ownPlay.TurnCountdown.Seconds, 20) << "three choices: the full answer time";
    offer({.mask = 1, .hasList = true, .list = {0x17}, .answerSeconds = 20});
    EXPECT_EQ(client.ownPlay.TurnCountdown.Seconds, 1)
        << "nothing to decide in ting: the hand plays itself";
}

TEST_F(OwnClaimsOffer, AListOfThirteenIsTakenAndOneOfFourteenIsNot)
{
    hand({0x21, 0x22, 0x23, 0x24});
    offer({.mask = 1, .hasList = true, .list = std::vector<int>(13, 0x21)});
    EXPECT_EQ(client.ownPlay.AutoDiscardIndex(), 13);
    offer({.mask = 1, .hasList = true, .list = std::vector<int>(14, 0x21)});
    EXPECT_EQ(client.ownPlay.AutoDiscardIndex(), 0);
}

TEST_F(OwnClaimsOffer, ASpectatorNeverAnswersForTheWatchedSeat)
{
    hand({0x21, 0x22, 0x23, 0x24, 0x25});
    p.IsSpectator = true;
    offer({.mask = 1 + 8});
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(controls().Operation[i].Enabled()) << i;
    EXPECT_FALSE(client.ownPlay.TurnCountdown.On);
    client.ownPlay.TurnCountdown.On = true;
    client.ownPlay.TurnCountdown.Seconds = 0;
    seconds(2);
    play().TimeoutAutoPlay();
    EXPECT_TRUE(queued().empty()) << "no pass and no discard for the watched player";
}

} // namespace
