// The order in which the table shows tiles: dots, characters, bamboo, honours, each by rank.

#include "spectator/spectator.h"

#include "core/vb.h"
#include "table/tiles.h"

#include <utility>

void Spectator::SortTiles(std::span<int> tiles, int count)
{
    if (count > static_cast<int>(tiles.size()))
        throw vb::Error(vb::kSubscriptOutOfRange, "more tiles to sort than the list holds");
    const auto outOfOrder = [](int a, int b) {
        const int sa = tiles::SuitNibble(a), sb = tiles::SuitNibble(b);
        return sa < sb || (sa == sb && tiles::Rank(a) > tiles::Rank(b));
    };
    for (int i = 0; i <= count - 2; ++i)
        for (int j = i + 1; j <= count - 1; ++j)
            if (outOfOrder(tiles[static_cast<std::size_t>(i)], tiles[static_cast<std::size_t>(j)]))
                std::swap(tiles[static_cast<std::size_t>(i)], tiles[static_cast<std::size_t>(j)]);
}
