// The turn countdown running out: the default answer passes an open offer and, on the own turn,
// discards the last listed choice or the last concealed tile; in ting the hand plays itself.

#include "claims/own_claims_fixture.h"

namespace {

using OwnClaimsTimeout = OwnClaimsTest;

const std::vector<int> kThirteen{0x81, 0x82, 0x83, 0x45, 0x46, 0x47, 0x21,
                                 0x22, 0x23, 0x29, 0x29, 0x11, 0x12};

TEST_F(OwnClaimsTimeout, OnAnotherSeatsDiscardItOnlyPasses)
{
    hand(kThirteen);
    discarded(0x29);
    offer({.token = 0x41, .mask = 1 + 8, .answerSeconds = 3});
    seconds(4);
    const auto sent = queued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(header(sent[0]), (std::vector<int>{7, 1, 0x41, 1, 0, 0, 0}));
    EXPECT_EQ(own().sum, 13) << "no tile moves";
    EXPECT_EQ(play().InputState(), OwnPlay::Input::Locked)
        << "input stays locked until the next offer";
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(controls().Operation[i].Visible()) << i;
    play().Operation_Click(1);
    EXPECT_TRUE(queued().empty());
}

TEST_F(OwnClaimsTimeout, ACountdownStartedAtNActsNPlusOneSecondsLaterWithPassThenDiscard)
{
    std::vector<int> fourteen = kThirteen;
    fourteen.push_back(0x17);
    hand(fourteen);
    offer({.token = 0x42, .mask = 1 + 128, .answerSeconds = 3});
    EXPECT_EQ(play().DiscardTurn(), -1);
    seconds(3);
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(controls().Number.Caption(), QStringLiteral("0"));
    seconds(1);
    const auto sent = queued();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(header(sent[0]), (std::vector<int>{7, 1, 0x42, 1, 0, 0, 0}));
    EXPECT_EQ(header(sent[1]), (std::vector<int>{2, 1, 0x42, 0, 0, 0, 0x4017}))
        << "the drawn tile, last in the row";
    const int drawn = kFirstImage + 13;
    EXPECT_EQ(own().sum, 13);
    EXPECT_EQ(t().hands.TileRaised, 1);
    EXPECT_EQ(t().hands.RaisedIndex, 0x17);
    EXPECT_EQ(t().hands.LastTileImage, drawn);
    EXPECT_EQ(play().DiscardTurn(), 0);
    const ui::Surface& pic1 = client.mainForm().Pic1;
    EXPECT_DOUBLE_EQ(image(drawn).Width(), 36);
    EXPECT_DOUBLE_EQ(image(drawn).Left(), (pic1.width() - 36) / 2.0)
        << "centred with its discard size";
    EXPECT_DOUBLE_EQ(image(drawn).Top(), (pic1.height() - 50) / 2.0);
}

TEST_F(OwnClaimsTimeout, AfterAPassOnTheOwnTurnOnlyTheDiscardFollows)
{
    std::vector<int> fourteen = kThirteen;
    fourteen.push_back(0x17);
    hand(fourteen);
    offer({.token = 0x43, .mask = 1 + 32, .answerSeconds = 2});
    play().Operation_Click(6);
    ASSERT_EQ(queued().size(), 1u);
    EXPECT_TRUE(client.ownPlay.TurnCountdown.On) << "a pass on the own turn keeps the countdown";
    seconds(3);
    const auto sent = queued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(value(sent[0], 3), 0x4017);
}

TEST_F(OwnClaimsTimeout, InTingWithOneChoiceTheHandDiscardsThatTileByItself)
{
    std::vector<int> fourteen = kThirteen;
    fourteen.push_back(0x17);
    hand(fourteen);
    claims().TingFlag = -1;
    offer({.token = 0x44, .mask = 1, .hasList = true, .list = {0x46}, .answerSeconds = 20});
    EXPECT_EQ(client.ownPlay.TurnCountdown.Seconds, 1);
    seconds(2);
    const auto sent = queued();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(value(sent[0], 0), 1);
    EXPECT_EQ(value(sent[1], 3), 0x4046);
    EXPECT_EQ(client.ownPlay.AutoDiscardIndex(), 0);
    EXPECT_EQ(play().InputState(), OwnPlay::Input::Played);
    EXPECT_EQ(play().TimeoutCount(), 0);
}

TEST_F(OwnClaimsTimeout, AChoiceThatMatchesNoTileFallsBackToTheLastConcealedTile)
{
    std::vector<int> fourteen = kThirteen;
    fourteen.push_back(0x17);
    hand(fourteen);
    claims().TingFlag = -1;
    offer({.mask = 1, .hasList = true, .list = {0x88, 0x99}, .answerSeconds = 2});
    EXPECT_EQ(client.ownPlay.TurnCountdown.Seconds, 2) << "two choices: the full answer time";
    seconds(3);
    const auto sent = queued();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(value(sent[1], 3), 0x4017);
    EXPECT_EQ(play().InputState(), OwnPlay::Input::Locked);
}

TEST_F(OwnClaimsTimeout, TheExpiryHidesTheChoicePicturesAndTheClaimLapses)
{
    hand({0x45, 0x45, 0x45, 0x45, 0x29, 0x29, 0x29, 0x29, 0x11});
    offer({.mask = 1 + 32, .answerSeconds = 8});
    play().Operation_Click(2);
    ASSERT_TRUE(controls().Gang[0].Visible());
    seconds(9);
    EXPECT_FALSE(controls().Gang[0].Visible());
    EXPECT_FALSE(controls().Gang[1].Visible());
    const auto sent = queued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(value(sent[0], 0), 1);
    play().Gang_Click(0);
    EXPECT_TRUE(queued().empty()) << "input is locked";
}

} // namespace
