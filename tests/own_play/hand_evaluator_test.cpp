// The hand evaluator on hands laid straight into the own seat record: suit scores, the discard
// choice, the claim judgement and the four-suit value.

#include "claims/own_claims_fixture.h"
#include "core/vb.h"
#include "own_play/own_play.h"

namespace {

class HandEvaluator : public OwnClaimsTest {
protected:
    AutoTurn& ev() { return client.ownPlay.autoTurn; }
    int suitScore(const std::vector<int>& codes, int mode, int tile)
    {
        hand(codes);
        ev().CountHandTiles();
        return ev().EvaluateSuit(mode, tile);
    }
};

struct SuitCase {
    const char* what;
    std::vector<int> hand;
    int mode;
    int tile;
    int seenRank; // 0: nothing seen
    int seen;
    int score;
};

TEST_F(HandEvaluator, SuitScores)
{
    const std::vector<int> runs{0x21, 0x22, 0x23, 0x27, 0x28, 0x29};
    const std::vector<SuitCase> cases{
        {"single East", {0x11}, 4, 0x11, 0, 0, -100},
        {"pair of Red dragons", {0x15, 0x15}, 4, 0x11, 0, 0, -30},
        {"single 5, the suit's only 2, 5 or 8", {0x25}, 4, 0x21, 0, 0, -23},
        {"two runs, mode 0", runs, 0, 0x21, 0, 0, 2000},
        {"two runs, mode 2", runs, 2, 0x21, 0, 0, 2000},
        {"two runs, mode 3", runs, 3, 0x21, 0, 0, 2000},
        {"two runs, mode 4", runs, 4, 0x21, 0, 0, 0},
        {"four East: a triplet and one left", {0x11, 0x11, 0x11, 0x11}, 0, 0x11, 0, 0, 1050},
        {"four East without meld bonus", {0x11, 0x11, 0x11, 0x11}, 4, 0x11, 0, 0, 50},
        {"single East, three seen", {0x11}, 4, 0x11, 1, 3, -106},
        {"single 5 of dots, two seen", {0x85}, 4, 0x81, 5, 2, -27},
        {"mode 1 takes the tile out", {0x25, 0x26}, 1, 0x26, 0, 0, -23},
        {"another suit is not scored", {0x25}, 4, 0x81, 0, 0, 0},
    };
    for (const SuitCase& c : cases) {
        for (auto& row : ev().SeenTiles)
            row.fill(0);
        if (c.seenRank > 0)
            ev().SeenTiles[static_cast<std::size_t>(tiles::SuitIndex(c.tile))]
                          [static_cast<std::size_t>(c.seenRank)] = c.seen;
        EXPECT_EQ(suitScore(c.hand, c.mode, c.tile), c.score) << c.what;
    }
}

TEST_F(HandEvaluator, MeldsAreCutOutOfTheCountsAndModeOnePutsTheTileBack)
{
    suitScore({0x21, 0x22, 0x23, 0x26, 0x26}, 1, 0x26);
    const auto& H = ev().AiHandCount[1];
    const auto& M = ev().AiMeldCount[1];
    EXPECT_EQ(H[1] + H[2] + H[3], 0);
    EXPECT_EQ(M[1] + M[2] + M[3], 3);
    EXPECT_EQ(H[6], 2) << "the tile taken out is back";
}

TEST_F(HandEvaluator, TheLeastConnectedTileIsMeldedFirst)
{
    // 2-2-2-3-4: the 4 has the smallest weight, so the run 2-3-4 goes and a pair of 2s stays.
    suitScore({0x22, 0x22, 0x22, 0x23, 0x24}, 0, 0x21);
    const auto& M = ev().AiMeldCount[1];
    EXPECT_EQ((std::vector<int>{M[2], M[3], M[4]}), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(ev().AiHandCount[1][2], 2);
    // 5-5-5 alone: the triplet.
    suitScore({0x25, 0x25, 0x25}, 0, 0x21);
    EXPECT_EQ(ev().AiMeldCount[1][5], 3);
}

TEST_F(HandEvaluator, CountingCutsCodesToTheirLowByte)
{
    hand({0x121, 0x22});
    ev().CountHandTiles();
    EXPECT_EQ(own().Tiles[4].Code, 0x21);
    EXPECT_EQ(ev().AiHandCount[1][1], 1);
}

TEST_F(HandEvaluator, AScoreBeyondSixteenBitsTakesTheErrorExit)
{
    hand({0x11});
    ev().SeenTiles[0][1] = 20000;
    ev().CountHandTiles();
    try {
        ev().EvaluateSuit(4, 0x11);
        FAIL() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::kOverflow);
    }
}

struct DiscardCase {
    const char* what;
    std::vector<int> hand;
    int marked;
    int discard;
};

TEST_F(HandEvaluator, ChooseDiscard)
{
    const std::vector<DiscardCase> cases{
        {"the lone honour", {0x81, 0x82, 0x83, 0x11, 0x25, 0x25}, -1, 0x11},
        {"never the Red dragon", {0x81, 0x82, 0x83, 0x15, 0x25, 0x25}, -1, 0x25},
        {"never the marked tile", {0x81, 0x82, 0x83, 0x11, 0x25, 0x25}, 0x11, 0x25},
        {"equal tiles: the leftmost", {0x11, 0x12}, -1, 0x11},
        {"every tile skipped: the last", {0x15, 0x16}, 0x16, 0x16},
    };
    for (const DiscardCase& c : cases) {
        hand(c.hand);
        t().walls.MarkedTile = c.marked;
        EXPECT_EQ(ev().ChooseDiscard(), c.discard) << c.what;
    }
}

TEST_F(HandEvaluator, ShouldClaim)
{
    // A pair of 9s: the peng makes a meld of it (1000 against -30).
    hand({0x11, 0x29, 0x29});
    EXPECT_TRUE(ev().ShouldClaim(2, 0x29));
    EXPECT_EQ(ev().AiChiPick, 0x29);
    EXPECT_EQ(ev().AiChiPick2, 0);
    // Without the pair the peng is not claimed.
    hand({0x11, 0x29, 0x28});
    EXPECT_FALSE(ev().ShouldClaim(2, 0x29));
    // A chi on a 1 can only be 1-2-3: the picks are the entries of the 2 and the 3.
    hand({0x11, 0x22, 0x23, 0x25});
    EXPECT_TRUE(ev().ShouldClaim(1, 0x21));
    EXPECT_EQ(ev().AiChiPick, 5);
    EXPECT_EQ(ev().AiChiPick2, 6);
    // A chi on a 9 only 7-8-9: 8-9 partners of a 7 are not looked for.
    hand({0x11, 0x28, 0x29});
    EXPECT_FALSE(ev().ShouldClaim(1, 0x29));
    EXPECT_EQ(ev().AiChiPick, 0);
    // No run at all: never claimed, picks cleared.
    hand({0x11, 0x12});
    EXPECT_FALSE(ev().ShouldClaim(1, 0x25));
    EXPECT_EQ(ev().AiChiPick, 0);
    EXPECT_EQ(ev().AiChiPick2, 0);
}

TEST_F(HandEvaluator, AClaimMustImproveBeyondOneHundredAndFifty)
{
    // Search small bamboo hands for a peng that improves the suit by exactly 150 or 151 and
    // check the boundary on the evaluator's own numbers.
    bool seenExact = false;
    for (int a = 1; a <= 9 && !seenExact; ++a)
        for (int b = a; b <= 9 && !seenExact; ++b)
            for (int s = 0; s <= 40 && !seenExact; ++s) {
                for (auto& row : ev().SeenTiles)
                    row.fill(0);
                ev().SeenTiles[1][static_cast<std::size_t>(a)] = s;
                hand({0x20 + a, 0x20 + a, 0x20 + b});
                ev().CountHandTiles();
                const int base = ev().EvaluateSuit(0, 0x20 + a);
                ev().CountHandTiles();
                ev().AiHandCount[1][static_cast<std::size_t>(a)] -= 2;
                const int v = ev().EvaluateSuit(3, 0x20 + a) + 1000;
                const bool claims = ev().ShouldClaim(2, 0x20 + a);
                EXPECT_EQ(claims, v - base > 150) << a << " " << b << " " << s;
                seenExact = v - base == 150;
            }
}

TEST_F(HandEvaluator, CanWinByValueAboveMinusOneHundred)
{
    // A pair of Red dragons scores -30 - 2 x seen; a lone 5 of bamboo -23.
    hand({0x15, 0x15});
    ev().SeenTiles[0][5] = 35;
    EXPECT_FALSE(ev().CanWinByValue()) << "-100";
    hand({0x15, 0x15, 0x25});
    ev().SeenTiles[0][5] = 23;
    EXPECT_TRUE(ev().CanWinByValue()) << "-99";
    hand({0x11});
    ev().SeenTiles[0][5] = 0;
    EXPECT_FALSE(ev().CanWinByValue()) << "a single East: -100";
}

} // namespace
