// The automatic turn in trustee mode: the turn countdown runs out and the evaluator answers the
// offer, then discards on the own turn.

#include "claims/own_claims_fixture.h"
#include "own_play/own_play.h"

namespace {

class AutoTurn : public OwnClaimsTest {
protected:
    AutoTurn() { client.ownPlay.autoTurn.TrusteeMode = -1; }
    // The offer with its countdown run out.
    std::vector<GameFrame> expire(frames::ClaimOffer f)
    {
        f.answerSeconds = 3;
        offer(f);
        seconds(4);
        return queued();
    }
    std::vector<std::vector<int>> headers(const std::vector<GameFrame>& frames)
    {
        std::vector<std::vector<int>> out;
        for (const GameFrame& f : frames)
            out.push_back(header(f));
        return out;
    }
};

using H = std::vector<std::vector<int>>;

// Thirteen tiles: a run of dots, a pair of 9 bamboo, a lone East and a lone North.
const std::vector<int> kThirteen{0x81, 0x82, 0x83, 0x45, 0x46, 0x47, 0x21,
                                 0x22, 0x23, 0x29, 0x29, 0x11, 0x14};

TEST_F(AutoTurn, HuAndPengOfferedOnADiscardOnlyTheHuIsSentAndTheTileStandsAfterTheHand)
{
    hand(kThirteen);
    discarded(0x29);
    const auto sent = expire({.token = 0x41, .mask = 1 + 8 + 128});
    EXPECT_EQ(headers(sent), (H{{7, 1, 0x41, 128, 0, 0, 0}}));
    EXPECT_EQ(own().sum, 13) << "nothing discarded";
    EXPECT_NE(claims().ClaimReplySent, 0);
    const ui::Image& last = image(kFirstImage + 12);
    EXPECT_DOUBLE_EQ(image(100).Left(), last.Left() + t().hands.TileWidth[0]);
    EXPECT_DOUBLE_EQ(image(100).Top(), own().HandY);
    EXPECT_DOUBLE_EQ(image(100).Height(), 78);
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(controls().Operation[i].Visible()) << i;
}

TEST_F(AutoTurn, HuOnTheOwnDrawMovesNoTile)
{
    std::vector<int> fourteen = kThirteen;
    fourteen.push_back(0x11);
    hand(fourteen);
    const double left = image(kFirstImage + 13).Left();
    const auto sent = expire({.token = 0x42, .mask = 1 + 128});
    EXPECT_EQ(headers(sent), (H{{7, 1, 0x42, 128, 0, 0, 0}}));
    EXPECT_EQ(own().sum, 14);
    EXPECT_DOUBLE_EQ(image(kFirstImage + 13).Left(), left);
}

TEST_F(AutoTurn, AKongOnAPoorHandIsPassedAndTheOwnTurnStillDiscards)
{
    // Four lone honours and little else: well under -100 over the four suits.
    std::vector<int> fourteen{0x11, 0x12, 0x13, 0x14, 0x16, 0x17, 0x21,
                              0x24, 0x27, 0x41, 0x44, 0x47, 0x81, 0x81};
    hand(fourteen);
    const auto sent = expire({.token = 0x43, .mask = 1 + 32});
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(header(sent[0]), (std::vector<int>{7, 1, 0x43, 1, 0, 0, 0})) << "a pass";
    EXPECT_EQ(header(sent[1])[0], 2) << "then a discard";
    EXPECT_EQ(own().sum, 13);
}

TEST_F(AutoTurn, APengTheEvaluatorRefusesGivesWayToAChiItApproves)
{
    // The 3 of characters completes 4-5 into a run; two 3s would only spoil a pair elsewhere.
    hand({0x81, 0x82, 0x83, 0x44, 0x45, 0x29, 0x29, 0x21, 0x22, 0x23, 0x11, 0x11, 0x11});
    discarded(0x43);
    t().hands.custom[0].MeldSlot = 2;
    const auto sent = expire({.token = 0x44, .mask = 1 + 4 + 8});
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(header(sent[0]), (std::vector<int>{7, 1, 0x44, 4, 0x2044, 0x2045, 0x2043}));
    EXPECT_EQ(claims().ChiChoices[0], 7);
    EXPECT_EQ(claims().ChiChoices[1], 8);
}

TEST_F(AutoTurn, OnlyAPassOfferedOnAnotherSeatsDiscard)
{
    hand(kThirteen);
    discarded(0x17);
    const auto sent = expire({.token = 0x45, .mask = 1});
    EXPECT_EQ(headers(sent), (H{{7, 1, 0x45, 1, 0, 0, 0}}));
    EXPECT_EQ(own().sum, 13);
}

TEST_F(AutoTurn, OwnTurnDiscards)
{
    struct Case {
        const char* what;
        std::vector<int> list;
        int wire;
    };
    const std::vector<Case> cases{
        {"the evaluator's tile: the lone East", {}, 0x4011},
        {"the last listed choice", {0x46, 0x29}, 0x4029},
        {"a listed choice that is not in hand: the last tile", {0x49}, 0x4017},
    };
    int token = 0x50;
    for (const Case& c : cases) {
        std::vector<int> fourteen = kThirteen;
        fourteen.push_back(0x17);
        hand(fourteen);
        claims().ClaimReplySent = 0;
        const auto sent =
            expire({.token = ++token, .mask = 1, .hasList = !c.list.empty(), .list = c.list});
        ASSERT_EQ(sent.size(), 2u) << c.what;
        EXPECT_EQ(value(sent[1], 3), c.wire) << c.what;
        EXPECT_EQ(own().sum, 13) << c.what;
        EXPECT_EQ(t().hands.TileRaised, 1);
        EXPECT_EQ(client.ownPlay.AutoDiscardIndex(), 0);
    }
}

TEST_F(AutoTurn, ASpectatorNeverPlaysForTheWatchedPlayer)
{
    std::vector<int> fourteen = kThirteen;
    fourteen.push_back(0x17);
    hand(fourteen);
    p.IsSpectator = true;
    client.ownPlay.autoTurn.AutoPlayTurn();
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(own().sum, 14);
}

TEST_F(AutoTurn, InTingTheTimeoutPlaysAsWithoutTrustee)
{
    std::vector<int> fourteen = kThirteen;
    fourteen.push_back(0x17);
    hand(fourteen);
    claims().TingFlag = -1;
    offer({.token = 0x60, .mask = 1, .hasList = true, .list = {0x46, 0x81}, .answerSeconds = 3});
    seconds(4);
    const auto sent = queued();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(value(sent.back(), 3), 0x4081) << "the ting hand's last listed choice";
}

} // namespace
