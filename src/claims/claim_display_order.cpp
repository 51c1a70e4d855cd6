// The last step of every announced operation: the acting seat's tiles back into their stacking
// order. The side seats' rows overlap, so after an added kong their wind eggs are stacked again;
// then the concealed row (on the left each tile over the one before it, across and on the right
// each under it) and finally the bubble with its word over everything. The own seat's row never
// overlaps and is left as it is.

#include "claims/claims.h"

#include "app/client.h"
#include "core/vb.h"
#include "table/tiles.h"

namespace {

constexpr int kFront = 0;
constexpr int kBack = 1;
constexpr int kAddedKong = 64;

// The honour rank of a wind slot, 0 when it holds no honour.
int honourOf(const TileEntry& slot)
{
    return tiles::SuitNibble(slot.Code) == 1 ? tiles::Rank(slot.Code) : 0;
}

} // namespace

void Claims::RestackAfterOperation(int rel, std::int16_t op)
{
    if (rel == 0)
        return;
    Table& t = c.table;
    const SeatRecord& r = vb::At(t.hands.custom, rel);
    const auto count = [&](int h) { return vb::At(r.HonourCount, h - 1); };
    // Copies from..count(h) - 1 of honour h to the front, in order.
    const auto copiesToFront = [&](int h, int from) {
        for (int copy = from; copy < count(h); ++copy)
            t.hands.StackTile(vb::At(vb::At(r.WindSetImages, h - 1), copy), kFront);
    };

    if (rel == 1 && op == kAddedKong) {
        // Each honour's first copy behind, its later copies in front; the dragons last.
        if (r.WindSlotCount >= 1) {
            for (int i = 3; i >= 0; --i) {
                const int h = honourOf(r.WindSlots[static_cast<std::size_t>(i)]);
                if (h >= 1 && count(h) >= 1)
                    t.hands.StackTile(vb::At(vb::At(r.WindSetImages, h - 1), 0), kBack);
            }
            for (int i = 0; i <= 3; ++i) {
                const int h = honourOf(r.WindSlots[static_cast<std::size_t>(i)]);
                if (h >= 1 && count(h) >= 2)
                    copiesToFront(h, 1);
            }
        }
        for (int h = 5; h <= 7; ++h)
            if (count(h) >= 2)
                copiesToFront(h, 1);
    }
    if (rel == 3 && op == kAddedKong) {
        // The dragons' later copies first, then every copy of the winds in slots 2, 1, 0 and 3.
        for (int h = 7; h >= 5; --h)
            if (count(h) >= 1)
                copiesToFront(h, 1);
        if (r.WindSlotCount >= 1) {
            for (int i : {2, 1, 0, 3}) {
                const int h = honourOf(r.WindSlots[static_cast<std::size_t>(i)]);
                if (h >= 1 && count(h) >= 1)
                    copiesToFront(h, 0);
            }
        }
    }

    const int order = rel == 1 ? kFront : kBack;
    for (int k = r.First; k < r.First + r.sum; ++k)
        t.hands.StackTile(vb::At(r.Tiles, k).Image, order);
    BringBubbleToFront(rel);
}
