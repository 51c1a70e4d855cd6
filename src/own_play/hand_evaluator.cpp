// The hand evaluator: each suit of the own concealed hand is scored by the melds that can be cut
// out of it, then by how easily each tile left over could still join one (its distance from the
// middle of the suit, its neighbours, a pair of 2, 5 or 8, and how many copies the table already
// shows).

#include "own_play/auto_turn.h"

#include "app/client.h"
#include "core/vb.h"
#include "table/tiles.h"

#include <cstdlib>

namespace {

Q_LOGGING_CATEGORY(lcEvaluator, "mj.evaluator")

constexpr int kNoScore = 20000;
constexpr int kMeldBonus = 1000;
constexpr int kMaxMeldPasses = 5;
constexpr int kClaimMargin = 150;

// Rank 1 of a suit, 0 honours .. 3 dots.
int FirstOfSuit(int suit)
{
    return Seats::SeatBitFromIndex(static_cast<std::uint8_t>(suit)) * 16 + 1;
}

// a + b, which must stay a 16-bit score.
std::int16_t Add(int a, int b)
{
    return vb::CheckInt(std::int64_t{a} + b);
}

std::array<std::int16_t, 10>& Row(AutoTurn::SuitCounts& table, int suit)
{
    return vb::At(table, suit);
}

} // namespace

void AutoTurn::CountHandTiles()
{
    for (auto& row : AiHandCount)
        row.fill(0);
    for (auto& row : AiMeldCount)
        row.fill(0);
    c.table.hands.PlainOwnHandCodes();
    const SeatRecord& own = c.table.hands.custom[0];
    for (int k = own.First; k <= own.First + own.sum - 1; ++k) {
        const TileEntry& entry = vb::At(own.Tiles, k);
        const int s = tiles::SuitIndex(entry.Code);
        const int r = tiles::Rank(entry.Code);
        if (s >= 0 && s <= 3 && r >= 1 && r <= 9)
            Row(AiHandCount, s)[static_cast<std::size_t>(r)] =
                Add(AiHandCount[static_cast<std::size_t>(s)][static_cast<std::size_t>(r)], 1);
    }
}

std::int16_t AutoTurn::EvaluateSuit(int mode, int tile)
{
    const int s = tiles::SuitIndex(tile);
    const int t = tiles::Rank(tile);
    auto& H = Row(AiHandCount, s);
    auto& M = Row(AiMeldCount, s);
    auto& W = Row(AiWeight, s);
    const auto& S = vb::At(SeenTiles, s);
    const auto h = [&H](int j) -> int { return H[static_cast<std::size_t>(j)]; };
    const auto w = [&W](int j) -> int { return W[static_cast<std::size_t>(j)]; };
    const bool numbered = s > 0;
    int n = 0;

    if (mode == 1)
        vb::At(H, t) = Add(vb::At(H, t), -1);

    // Cut out melds, the least connected tile that can still be part of one first.
    for (int pass = 0; pass < kMaxMeldPasses; ++pass) {
        W.fill(0);
        int best = kNoScore;
        int pick = 0;
        int shapes = 0;
        for (int j = 1; j <= 9; ++j) {
            if (h(j) < 1)
                continue;
            int weight = 3 * h(j);
            if (numbered) {
                if (j > 2)
                    weight += h(j - 2);
                if (j > 1)
                    weight += 2 * h(j - 1);
                if (j < 9)
                    weight += 2 * h(j + 1);
                if (j < 8)
                    weight += h(j + 2);
            }
            int k = 0;
            if (numbered) {
                if (j > 2 && h(j - 2) > 0 && h(j - 1) > 0)
                    k |= 1;
                if (j > 1 && j < 9 && h(j - 1) > 0 && h(j + 1) > 0)
                    k |= 2;
                if (j < 8 && h(j + 1) > 0 && h(j + 2) > 0)
                    k |= 4;
            }
            if (h(j) > 2)
                k |= 8;
            if (k == 0)
                weight = 0;
            W[static_cast<std::size_t>(j)] = vb::CheckInt(weight);
            if (weight > 0 && weight < best) {
                best = weight;
                pick = j;
                shapes = k;
            }
        }
        if (pick == 0)
            break;

        // The meld through the pick whose partners are least connected; ties keep the earlier
        // shape: triplet, the run from the pick, the middle run, the run up to the pick.
        int bestPair = kNoScore;
        std::array<int, 3> meld{};
        const auto consider = [&](int bit, int score, std::array<int, 3> ranks) {
            if ((shapes & bit) && score < bestPair) {
                bestPair = score;
                meld = ranks;
            }
        };
        const int j = pick;
        consider(8, 2 * w(j), {j, j, j});
        if (j < 8)
            consider(4, w(j + 1) + w(j + 2), {j, j + 1, j + 2});
        if (j > 1 && j < 9)
            consider(2, w(j - 1) + w(j + 1), {j - 1, j, j + 1});
        if (j > 2)
            consider(1, w(j - 2) + w(j - 1), {j - 2, j - 1, j});
        for (int r : meld) {
            H[static_cast<std::size_t>(r)] = Add(h(r), -1);
            M[static_cast<std::size_t>(r)] = Add(M[static_cast<std::size_t>(r)], 1);
        }
        if (mode < 4)
            n = Add(n, kMeldBonus);
    }

    // The tiles left over.
    if (!numbered) {
        for (int j = 1; j <= 7; ++j) {
            if (h(j) <= 0)
                continue;
            n = Add(n, h(j) == 1 ? -100 : -30);
            n = Add(n, -2 * S[static_cast<std::size_t>(j)]);
            n = Add(n, 50 * M[static_cast<std::size_t>(j)]);
        }
    } else {
        for (int j = 1; j <= 9; ++j) {
            if (h(j) <= 0)
                continue;
            int f = Add(Add(n, -60), vb::CheckInt(-2LL * S[static_cast<std::size_t>(j)]));
            if (j == 2 || j == 5 || j == 8) {
                f = Add(f, (h(2) >= 2 || h(5) >= 2 || h(8) >= 2) ? 54 : 10);
                if (h(2) + h(5) + h(8) < 2)
                    f = Add(f, 8);
            }
            n = Add(f, 4 - std::abs(j - 5));
            for (int q = 1; q <= 9; ++q) {
                const int d = std::abs(j - q);
                if (h(q) > 0) {
                    if (d <= 1)
                        n = Add(n, 3 * h(q) * (10 - d) / 2);
                    else if (d == 2)
                        n = Add(n, h(q) * (10 - d) / 2);
                    else if (d <= 4)
                        n = Add(n, h(q) * (10 - d) / 3);
                }
                const int melded = M[static_cast<std::size_t>(q)];
                if (melded > 0 && d < 3)
                    n = Add(n, melded * (10 - d) / 2);
            }
        }
    }

    if (mode == 1)
        vb::At(H, t) = Add(vb::At(H, t), 1);
    return static_cast<std::int16_t>(n);
}

int AutoTurn::ChooseDiscard()
{
    const SeatRecord& own = c.table.hands.custom[0];
    const int last = own.First + own.sum - 1;
    int best = -kNoScore;
    int choice = last;
    for (int k = own.First; k <= last; ++k) {
        const int code = vb::At(own.Tiles, k).Code;
        if (code == c.table.walls.MarkedTile || code == tiles::kRedDragon)
            continue;
        int total = 0;
        for (int q = 0; q <= 3; ++q) {
            if (q == tiles::SuitIndex(code))
                continue;
            CountHandTiles();
            total = Add(total, EvaluateSuit(0, FirstOfSuit(q)));
        }
        CountHandTiles();
        total = Add(total, EvaluateSuit(1, own.Tiles[static_cast<std::size_t>(k)].Code));
        if (total > best) {
            best = total;
            choice = k;
        }
    }
    return vb::At(own.Tiles, choice).Code;
}

bool AutoTurn::ShouldClaim(int kind, int tile)
{
    const int s = tiles::SuitIndex(tile);
    const int t = tiles::Rank(tile);
    AiChiPick = 0;
    AiChiPick2 = 0;
    int v = -kNoScore;
    if (kind == 1) {
        struct Run {
            int low, high;
            bool possible;
        };
        const std::array<Run, 3> runs{
            {{t - 2, t - 1, t > 2}, {t - 1, t + 1, t > 1 && t < 9}, {t + 1, t + 2, t < 8}}};
        int lowCode = 0, highCode = 0;
        for (const Run& run : runs) {
            if (!run.possible)
                continue;
            CountHandTiles();
            auto& H = Row(AiHandCount, s);
            if (vb::At(H, run.low) < 1 || vb::At(H, run.high) < 1)
                continue;
            H[static_cast<std::size_t>(run.low)] -= 1;
            H[static_cast<std::size_t>(run.high)] -= 1;
            const int e = Add(EvaluateSuit(2, tile), kMeldBonus);
            if (e > v) {
                v = e;
                lowCode = (tile & ~15) + run.low;
                highCode = (tile & ~15) + run.high;
            }
        }
        if (v == -kNoScore)
            return false; // no run to make
        // The partners as concealed entries; a partner missing from the hand makes no chi.
        const SeatRecord& own = c.table.hands.custom[0];
        int a = -1, b = -1;
        for (int k = own.First + own.sum - 1; k >= own.First; --k) {
            const int code = vb::At(own.Tiles, k).Code;
            if (code == lowCode)
                a = k;
            if (code == highCode)
                b = k;
        }
        AiChiPick = a >= 0 ? a : lowCode;
        AiChiPick2 = static_cast<std::int16_t>(b >= 0 ? b : highCode);
        if (a < 0 || b < 0) {
            qCWarning(lcEvaluator)
                << "chi partners" << Qt::hex << lowCode << highCode << "not both in hand";
            return false;
        }
    } else {
        CountHandTiles();
        auto& H = Row(AiHandCount, s);
        AiChiPick = tile;
        if (vb::At(H, t) < 2) {
            qCWarning(lcEvaluator) << "peng of" << Qt::hex << tile << "without the pair in hand";
            return false;
        }
        H[static_cast<std::size_t>(t)] -= 2;
        v = Add(EvaluateSuit(3, tile), kMeldBonus);
    }
    CountHandTiles();
    const int base = EvaluateSuit(0, tile);
    return Add(v, -base) > kClaimMargin;
}

bool AutoTurn::CanWinByValue()
{
    int total = 0;
    for (int q = 0; q <= 3; ++q) {
        CountHandTiles();
        total = Add(total, EvaluateSuit(4, FirstOfSuit(q)));
    }
    return total > -100;
}
