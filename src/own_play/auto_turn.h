#pragma once
// The own seat's automatic turn: in trustee mode the turn countdown's expiry answers the offer and
// discards through a hand evaluator instead of the player's default action (claim_input.cpp's
// TimeoutAutoPlay). The evaluator scores the own concealed hand suit by suit against the tiles the
// table has shown (hand_evaluator.cpp); the turn itself is in auto_turn.cpp.

#include <array>
#include <cstdint>

class Client;

class AutoTurn {
public:
    explicit AutoTurn(Client& c) : c(c) {}
    AutoTurn(const AutoTurn&) = delete;
    AutoTurn& operator=(const AutoTurn&) = delete;

    Client& c;

    int TrusteeMode = 0; // truth value: the automatic turn plays for the player (never set)
    // Tiles seen on the table by SuitIndex 0..3 and rank 1..9: the hand start clears them, every
    // discard counts one.
    std::array<std::array<int, 10>, 4> SeenTiles{};

    // ---- The hand evaluator (hand_evaluator.cpp) ------------------------------------------------
    // Scores the own concealed hand suit by suit, for the automatic turn's three questions: which
    // tile to discard, whether a chi or peng is worth claiming, whether to make a kong. Tables by
    // SuitIndex 0..3 and rank 1..9; the scores are 16-bit and a score that leaves that range
    // throws kOverflow.
    using SuitCounts = std::array<std::array<std::int16_t, 10>, 4>;
    SuitCounts AiHandCount{}; // the own concealed tiles, less the melds EvaluateSuit cut out
    SuitCounts AiMeldCount{}; // tiles of the melds EvaluateSuit cut out since the last count
    SuitCounts AiWeight{};    // neighbour weights of EvaluateSuit's current pass
    // The claim arguments ShouldClaim leaves: after a chi the two hand entries, after a peng the
    // tile code and 0.
    int AiChiPick = 0;
    std::int16_t AiChiPick2 = 0;

    // Counts the own concealed tiles into AiHandCount (cutting each entry's code to its low byte)
    // and clears AiMeldCount.
    void CountHandTiles();
    // The score of the suit of `tile` in AiHandCount. Mode 1 scores it without one `tile`; mode 4
    // gives no bonus for the melds cut out; modes 0, 2 and 3 score it as it is.
    std::int16_t EvaluateSuit(int mode, int tile);
    // The code of the concealed tile whose loss costs least; never MarkedTile or a Red dragon
    // while another tile remains.
    int ChooseDiscard();
    // Whether claiming `tile` (kind 1 chi, anything else peng) improves its suit by more than 150.
    bool ShouldClaim(int kind, int tile);
    // Whether the hand scores more than -100 over the four suits without meld bonus.
    bool CanWinByValue();

    // ---- The automatic turn (auto_turn.cpp) -----------------------------------------------------
    // In trustee mode the scheduler calls this when the turn countdown runs out: it answers the
    // offer with the best claim the evaluator approves, else passes, and on the own turn discards
    // the evaluator's tile. A spectator never plays for the watched player.
    void AutoPlayTurn();

    // ---- Steps of the hand's frames: the tiles seen (auto_turn.cpp) ----------------------------
    // A new hand: no tile seen yet.
    void ForgetSeenTiles();
    // A tile (a code) was seen `times` times; a code that is no tile is not counted.
    void CountSeenTile(int code, int times);
};
