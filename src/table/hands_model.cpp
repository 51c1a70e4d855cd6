#include "table/hands_model.h"

#include "core/vb.h"

#include <algorithm>

namespace {

// Where each seat's hand row and discard rows start, in design units, by RelSeat.
struct SeatAnchor {
    int handX, handY, discardX, discardY;
};
constexpr std::array<SeatAnchor, 4> kSeatAnchors{{
    {50, 574, 358, 438},  // own seat, bottom
    {150, 180, 287, 238}, // left
    {780, 122, 635, 238}, // across, top
    {942, 530, 758, 438}, // right
}};

} // namespace

int HandsModel::FindTileInHand(int image) const
{
    const SeatRecord& own = custom[0];
    for (int i = own.First; i <= own.First + own.sum - 1; ++i)
        if (vb::At(own.Tiles, i).Image == image)
            return i;
    return -1;
}

bool HandsModel::IsTileInHand(int image) const
{
    return FindTileInHand(image) >= 0;
}

void HandsModel::SetTileSizes(TileSizeSet set, double scaleX, double scaleY)
{
    const TileSizes sizes = ScaledTileSizes(set, scaleX, scaleY);
    for (std::size_t r = 0; r < sizes.size(); ++r) {
        TileWidth[r] = sizes[r].width;
        TileHeight[r] = sizes[r].height;
    }
}

void HandsModel::AdvanceDiscard(int rel, double scaleX, double scaleY)
{
    SeatRecord& seat = vb::At(custom, rel);
    const int w = TileWidth[static_cast<std::size_t>(rel)];
    const int h = TileHeight[static_cast<std::size_t>(rel)];
    // The row steps of the side seats, rounded as stored (at least one pixel, so that a row
    // always ends).
    const auto sideStep = [&] { return std::max(1, int{vb::CInt(h - 17 * scaleY)}); };
    switch (rel) {
    case 0:
        seat.DiscardX += w;
        if (w > 0 && (seat.DiscardX - seat.DiscardRowX) / w == 8) {
            seat.DiscardX = seat.DiscardRowX;
            seat.DiscardY = vb::CInt(seat.DiscardY - h + 18 * scaleY);
        }
        break;
    case 1:
        seat.DiscardY = vb::CInt(seat.DiscardY + h - 17 * scaleY);
        seat.DiscardX -= 5;
        if ((seat.DiscardY - seat.DiscardRowY) / sideStep() == 8) {
            seat.DiscardY = seat.DiscardRowY;
            seat.DiscardX = vb::CInt(seat.DiscardX + 40 + w - 5 * scaleX);
        }
        break;
    case 2:
        seat.DiscardX -= w;
        if (w > 0 && (seat.DiscardRowX - seat.DiscardX) / w == 8) {
            seat.DiscardX = seat.DiscardRowX;
            seat.DiscardY = vb::CInt(seat.DiscardY + h - 14 * scaleY);
        }
        break;
    case 3:
        seat.DiscardY = vb::CInt(seat.DiscardY - h + 17 * scaleY);
        seat.DiscardX -= 5;
        if ((seat.DiscardRowY - seat.DiscardY) / sideStep() == 8) {
            seat.DiscardY = seat.DiscardRowY;
            seat.DiscardX = vb::CInt(seat.DiscardX + 40 - w + 5 * scaleX);
        }
        break;
    default:
        break;
    }
}

std::vector<int> HandsModel::RightDiscardRestacking() const
{
    constexpr int kRow = 8;
    const int n = RightDiscardCount;
    std::vector<int> order;
    if (n <= kRow) {
        for (int i = n - 1; i >= 0; --i)
            order.push_back(i);
    } else if (n <= 2 * kRow) {
        for (int i = n - 1; i >= kRow; --i)
            order.push_back(i);
    } else {
        // From the third row on, the second row first and then the newer rows, newest first.
        for (int i = 2 * kRow - 1; i >= kRow; --i)
            order.push_back(i);
        for (int i = n - 1; i >= 2 * kRow; --i)
            order.push_back(i);
    }
    return order;
}

void HandsModel::SortCodes(int rel, int count)
{
    SeatRecord& seat = vb::At(custom, rel);
    const auto outOfOrder = [](int a, int b) {
        const int sa = tiles::SuitNibble(a), sb = tiles::SuitNibble(b);
        return sa < sb || (sa == sb && tiles::Rank(a) > tiles::Rank(b));
    };
    for (int i = seat.First; i <= seat.First + count - 2; ++i)
        for (int j = i + 1; j <= seat.First + count - 1; ++j)
            if (outOfOrder(vb::At(seat.Tiles, i).Code, vb::At(seat.Tiles, j).Code))
                std::swap(seat.Tiles[static_cast<std::size_t>(i)].Code,
                          seat.Tiles[static_cast<std::size_t>(j)].Code);
}

void HandsModel::AddRightDiscard(int image)
{
    vb::At(RightDiscardImages, RightDiscardCount) = image;
    ++RightDiscardCount;
}

void HandsModel::ResetLastDiscard(double scaleX, double scaleY)
{
    LastTileImage = -1;
    PrevBlinkImage = -1;
    TileRaised = 0;
    RaisedIndex = 0;
    SetTileSizes(TileSizeSet::Discard, scaleX, scaleY);
}

void HandsModel::ClearSeatAnchors(double scaleX, double scaleY)
{
    SetTileSizes(TileSizeSet::Discard, scaleX, scaleY);
    for (std::size_t r = 0; r < custom.size(); ++r) {
        custom[r].HandX = vb::CInt(kSeatAnchors[r].handX * scaleX);
        custom[r].HandY = vb::CInt(kSeatAnchors[r].handY * scaleY);
    }
    for (std::size_t r = 0; r < custom.size(); ++r) {
        SeatRecord& record = custom[r];
        record.DiscardX = vb::CInt(kSeatAnchors[r].discardX * scaleX);
        record.DiscardY = vb::CInt(kSeatAnchors[r].discardY * scaleY);
        record.DiscardRowX = record.DiscardX;
        record.DiscardRowY = record.DiscardY;
    }
    for (SeatRecord& record : custom)
        for (TileEntry& entry : record.Tiles)
            entry.Code = 0;
}

// ---- Steps of the hand's frames: ting ----------------------------------------------------------

void HandsModel::MarkTingSeat(int rel)
{
    if (FirstTingSeat < 0)
        FirstTingSeat = rel;
}

// ---- The records as the claim display and the side view change them -----------------------------

void HandsModel::MarkLastTile(int image)
{
    LastTileImage = image;
}

void HandsModel::MarkLastTile(int image, int code)
{
    LastTileImage = image;
    LastTileCode = code;
}

void HandsModel::NoteDiscard(int rel, int code)
{
    LastTileCode = code;
    LastDiscardSide = rel;
}

int HandsModel::TakeIntoHand(int rel, int count)
{
    SeatRecord& s = vb::At(custom, rel);
    const int entry = s.First + s.sum;
    s.sum = vb::CheckInt(std::int64_t{s.sum} + count);
    return entry;
}

void HandsModel::HoldInHand(int rel, int entry, int image)
{
    TileEntry& e = vb::At(vb::At(custom, rel).Tiles, entry);
    e.Kind = EntryKind::InHand;
    e.Image = image;
}

void HandsModel::HoldInHand(int rel, int entry, int image, int code)
{
    vb::At(vb::At(custom, rel).Tiles, entry) = {EntryKind::InHand, code, image};
}

void HandsModel::RemoveFromHand(int rel, int count)
{
    vb::At(custom, rel).sum -= count;
}

void HandsModel::AdvancePastMeld(int rel, int fromHand)
{
    SeatRecord& s = vb::At(custom, rel);
    s.sum -= fromHand;
    s.First += 3;
    s.MeldSlot += 3;
}

void HandsModel::AdvancePastWindEgg(int rel)
{
    SeatRecord& s = vb::At(custom, rel);
    s.WindSlotCount = 3;
    s.sum -= 3;
}

void HandsModel::ShiftEntries(int rel, int lo, int hi, int offset)
{
    auto& tiles = vb::At(custom, rel).Tiles;
    if (offset < 0) {
        for (int i = hi; i >= lo; --i)
            vb::At(tiles, i) = vb::At(tiles, i + offset);
    } else {
        for (int i = lo; i <= hi; ++i)
            vb::At(tiles, i) = vb::At(tiles, i + offset);
    }
}

void HandsModel::LayMeldEntry(int rel, int entry, TileEntry tile, EntryKind kind)
{
    TileEntry& e = vb::At(vb::At(custom, rel).Tiles, entry);
    e = tile;
    e.Kind = kind;
}

void HandsModel::NoteOwnClaim(EntryKind kind, std::initializer_list<int> entries,
                              std::optional<int> claimedCode)
{
    SeatRecord& own = custom[0];
    int slot = own.MeldSlot - 2;
    for (int from : entries)
        LayMeldEntry(0, slot++, vb::At(own.Tiles, from), kind);
    if (claimedCode)
        vb::At(own.Tiles, own.MeldSlot) = {kind, *claimedCode, LastTileImage};
}

void HandsModel::NoteOwnWindEgg(int a, int b, int c)
{
    SeatRecord& own = custom[0];
    const std::array entries{a, b, c};
    std::array<TileEntry*, 3> into{};
    const bool winds = tiles::Rank(vb::At(own.Tiles, a).Code) <= 4;
    for (std::size_t k = 0; k < 3; ++k)
        into[k] =
            winds ? &own.WindSlots[k] : &vb::At(own.Tiles, own.MeldSlot + static_cast<int>(k) - 2);
    for (std::size_t k = 0; k < 3; ++k) {
        *into[k] = vb::At(own.Tiles, entries[k]);
        into[k]->Kind = EntryKind::WindEgg;
    }
}

void HandsModel::LogChiHonour(int image, int code)
{
    ChiTileImages.push_back(image);
    ChiTileCodes.push_back(code);
    ++ChiTileCount;
}

void HandsModel::FirstWindEggCopy(int rel, int column, int image)
{
    SeatRecord& s = vb::At(custom, rel);
    vb::At(s.WindSetImages, column)[0] = image;
    vb::At(s.HonourCount, column) = 1;
}

void HandsModel::AddHonourCopy(int rel, int column, int image)
{
    SeatRecord& s = vb::At(custom, rel);
    int& count = vb::At(s.HonourCount, column);
    vb::At(vb::At(s.WindSetImages, column), count) = image;
    ++count;
}

void HandsModel::AddFourthWind(int rel, int code, int image)
{
    SeatRecord& s = vb::At(custom, rel);
    const int column = tiles::Rank(code) - 1;
    s.WindSlots[3].Code = code;
    vb::At(s.WindSetImages, column)[0] = image;
    vb::At(s.HonourCount, column) = 1;
    s.WindSlotCount = 4;
}

void HandsModel::TakeBackWindEggCopy(int rank)
{
    const std::size_t h = static_cast<std::size_t>(rank - 1);
    for (SeatRecord& seat : custom) {
        const int n = vb::At(seat.HonourCount, static_cast<int>(h));
        if (n > 1 && n <= 4 &&
            seat.WindSetImages[h][static_cast<std::size_t>(n - 1)] == LastTileImage)
            seat.HonourCount[h] = n - 1;
    }
}

int HandsModel::TakeSeatChiPeng(int rel, bool peng, const std::array<std::int16_t, 3>& wire)
{
    SeatRecord& r = vb::At(custom, rel);
    const int m = r.MeldSlot;
    vb::At(r.Tiles, m - 2) = vb::At(r.Tiles, r.First);
    vb::At(r.Tiles, m - 1) = vb::At(r.Tiles, r.First + 1);
    vb::At(r.Tiles, m).Image = LastTileImage;
    const EntryKind kind = peng ? EntryKind::Peng : EntryKind::Chi;
    for (int i = 0; i < 3; ++i) {
        TileEntry& entry = vb::At(r.Tiles, m - i);
        entry.Kind = kind;
        entry.Code = tiles::CodeFromWire(wire[static_cast<std::size_t>(2 - i)]);
    }
    const int claimed = tiles::CodeFromWire(wire[2]);
    const bool honour = tiles::SuitNibble(claimed) == 1;
    if (peng && claimed == (LastTileCode & 0xFF) && honour) {
        // The claimed honour was the newest copy laid in a seat's wind egg: that copy is gone.
        const int h = tiles::Rank(claimed) - 1;
        for (SeatRecord& seat : custom) {
            int& count = vb::At(seat.HonourCount, h);
            if (count >= 2 && vb::At(vb::At(seat.WindSetImages, h), count - 1) == LastTileImage)
                --count;
        }
    }
    vb::At(r.Tiles, r.First + r.sum) = vb::At(r.Tiles, r.First + 2);
    r.sum -= 2;
    r.First += 3;
    if (!peng && honour)
        LogChiHonour(vb::At(r.Tiles, m).Image, claimed);
    r.MeldSlot += 3;
    return m;
}

int HandsModel::TakeSeatKong(int rel, bool concealed)
{
    SeatRecord& r = vb::At(custom, rel);
    const int m = r.MeldSlot;
    vb::At(r.Tiles, m) = vb::At(r.Tiles, r.First);
    vb::At(r.Tiles, m - 1) = vb::At(r.Tiles, r.First + 1);
    vb::At(r.Tiles, m - 2) = vb::At(r.Tiles, r.First + 2);
    if (concealed)
        LastTileImage = vb::At(r.Tiles, r.First + r.sum - 1).Image;
    AdvancePastMeld(rel, concealed ? 4 : 3);
    return m;
}

int HandsModel::TakeSeatAddedTile(int rel, int code)
{
    SeatRecord& r = vb::At(custom, rel);
    TileEntry& spare = vb::At(r.Tiles, r.MeldSlot - 2);
    spare = vb::At(r.Tiles, r.First + r.sum - 1);
    MarkLastTile(spare.Image, code);
    r.sum -= 1;
    return spare.Image;
}

int HandsModel::TakeSeatWindEgg(int rel, const std::array<std::int16_t, 3>& wire)
{
    SeatRecord& r = vb::At(custom, rel);
    const auto code = [&](int n) { return tiles::CodeFromWire(wire[static_cast<std::size_t>(n)]); };
    const int m = r.MeldSlot;
    if (tiles::Rank(code(2)) >= 5) {
        // In this order: with the meld entries just before the hand, the first copy empties the
        // entry that the last one fills.
        for (int i = 2; i >= 0; --i) {
            TileEntry& entry = vb::At(r.Tiles, m - i);
            entry = vb::At(r.Tiles, r.First + 2 - i);
            entry.Kind = EntryKind::WindEgg;
            entry.Code = code(2 - i);
        }
        r.First += 3;
        r.MeldSlot += 3;
    } else {
        for (int k = 0; k < 3; ++k) {
            TileEntry& slot = r.WindSlots[static_cast<std::size_t>(k)];
            slot = vb::At(r.Tiles, r.First + r.sum - 3 + k);
            slot.Kind = EntryKind::WindEgg;
            slot.Code = code(k);
        }
        r.WindSlotCount = 3;
    }
    r.sum -= 3;
    return m;
}

void HandsModel::TakeSideChiPeng(int rel, bool peng, const std::array<std::int16_t, 3>& wire,
                                 bool claimed)
{
    SeatRecord& s = vb::At(custom, rel);
    const int m = s.MeldSlot, f = s.First, n = s.sum;
    vb::At(s.Tiles, m - 2) = vb::At(s.Tiles, f);
    vb::At(s.Tiles, m - 1) = vb::At(s.Tiles, f + 1);
    vb::At(s.Tiles, m).Image = claimed ? LastTileImage : -1;
    if (peng) {
        for (int k = 0; k < 3; ++k) {
            TileEntry& e = vb::At(s.Tiles, m - 2 + k);
            e.Kind = EntryKind::Peng;
            e.Code = tiles::CodeFromWire(wire[static_cast<std::size_t>(k)]);
        }
    }
    // The entry the row's shift would drop goes to its new end.
    vb::At(s.Tiles, f + n) = vb::At(s.Tiles, f + 2);
}

void HandsModel::SetTileApart(int rel, int code, bool fromRowEnd)
{
    SeatRecord& s = vb::At(custom, rel);
    const int m = s.MeldSlot;
    if (fromRowEnd)
        vb::At(s.Tiles, m - 2) = vb::At(s.Tiles, s.First + s.sum - 1);
    s.sum -= 1;
    if (code == tiles::kRedDragon && s.RedDragonCount == 0)
        s.Tiles[0] = vb::At(s.Tiles, m - 2);
}

void HandsModel::AddToPile(int rel, int image, bool marked)
{
    SeatRecord& s = vb::At(custom, rel);
    int& count = marked ? s.MarkedTileCount : s.RedDragonCount;
    if (rel != 2)
        vb::At(vb::At(SpecialTileImages, rel), (marked ? kSpecialTileSlots / 2 : 0) + count) =
            image;
    ++count;
}

bool HandsModel::ReopenLastDiscardPlace()
{
    SeatRecord& from = vb::At(custom, LastDiscardSide);
    from.DiscardX = vb::CInt(LastDiscardLeft);
    from.DiscardY = vb::CInt(LastDiscardTop);
    if (LastDiscardSide != 3)
        return true;
    if (RightDiscardCount <= 0)
        return false;
    --RightDiscardCount;
    return true;
}

void HandsModel::EndSnapshotDiscards()
{
    LastDiscardSide = LastTileImage / 34;
}
