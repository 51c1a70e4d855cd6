#include "media/anigif/lzw_decode.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace media::anigif {

namespace {

constexpr int kMaxBits = 12;
constexpr int kTableSize = 1 << kMaxBits;
constexpr int kStackSize = 2 * kTableSize;
constexpr int kPieceSize = 4096;
constexpr std::uint8_t kTrailer = 0x3B;

// The write position: row by row, or through the four interlace passes.
class Cursor {
public:
    explicit Cursor(const LzwFrame& f) : f_(f), bottom_(f.height - 1), pass_(f.interlaced ? 1 : 0)
    {
        for (int i = 0; i < 256; ++i)
            map_[i] = static_cast<std::uint8_t>(i < f.colors ? i : 255);
        row_ = f.pixels;
    }

    void put(std::uint8_t index)
    {
        if (!outside_)
            row_[x_] = map_[index];
        if (++x_ >= f_.width) {
            x_ = 0;
            outside_ = y_ >= f_.height;
            nextRow();
        }
    }

    // Where n indices go when they fit in what is left of the current row; null otherwise.
    std::uint8_t* room(int n) const
    {
        return !outside_ && x_ + n <= f_.width ? row_ + x_ : nullptr;
    }
    // The n indices were written at room(n): on as after n put() calls.
    void advance(int n)
    {
        x_ += n;
        if (x_ >= f_.width) {
            x_ = 0;
            nextRow();
        }
    }
    const std::array<std::uint8_t, 256>& map() const { return map_; }
    // Row by row: the indices not written yet are set to 0.
    void blankTheRest()
    {
        if (outside_)
            return;
        std::memset(row_ + x_, 0, static_cast<std::size_t>(f_.width - x_));
        for (int y = y_ + 1; y < f_.height; ++y)
            std::memset(f_.pixels + static_cast<std::ptrdiff_t>(y) * f_.stride, 0,
                        static_cast<std::size_t>(f_.width));
    }

private:
    void copyDown(int rows)
    {
        const int n = std::min(rows, bottom_ - y_);
        for (int i = 1; i <= n; ++i)
            std::memcpy(row_ + static_cast<std::ptrdiff_t>(i) * f_.stride, row_, (f_.width));
    }

    void nextRow()
    {
        if (outside_)
            return;
        switch (pass_) {
        case 0:
            ++y_;
            break;
        case 1:
            copyDown(7);
            y_ += 8;
            if (y_ > bottom_) {
                pass_ = 2;
                y_ = 4;
                if (y_ > bottom_) { // pictures of fewer than five rows
                    y_ = 2;
                    if (y_ > bottom_) {
                        pass_ = 0;
                        y_ = 1;
                    }
                }
            }
            break;
        case 2:
            copyDown(3);
            y_ += 8;
            if (y_ > bottom_) {
                pass_ = 3;
                y_ = 2;
                if (y_ > bottom_)
                    y_ = 1;
            }
            break;
        case 3:
            copyDown(1);
            y_ += 4;
            if (y_ > bottom_) {
                pass_ = 4;
                y_ = 1;
            }
            break;
        default:
            y_ += 2;
        }
        outside_ = y_ >= f_.height;
        if (!outside_)
            row_ = f_.pixels + static_cast<std::ptrdiff_t>(y_) * f_.stride;
    }

    const LzwFrame& f_;
    std::array<std::uint8_t, 256> map_{};
    std::uint8_t* row_ = nullptr;
    int x_ = 0;
    int y_ = 0;
    int bottom_;
    int pass_;
    bool outside_ = false;
};

enum class Outcome { Complete, Cut, Broken };

// The decoder proper; offset is set to the index of the byte being read when the stream breaks.
// The tables need no clearing: an entry is read only once it has been made since the last clear
// code, and the first clear-code entries are set here.
// Mapped: indices go through the cursor's map (a local table of fewer than 256 colours).
template <bool Mapped>
Outcome Decode(std::span<const std::uint8_t> blocks, int codeSize, Cursor& out, bool& anyData,
               std::size_t& offset, std::vector<std::uint16_t>& tables)
{
    tables.resize(3 * kTableSize + kStackSize);
    std::uint16_t* prefix = tables.data();
    std::uint16_t* suffix = prefix + kTableSize;
    // The length of each entry's string; 0 where it is not known, for entries made from a code
    // that was not in the table (a damaged stream), whose strings take the careful way below.
    std::uint16_t* length = suffix + kTableSize;
    std::uint16_t* stack = length + kTableSize;
    const auto& map = out.map();
    const auto index = [&map](int value) {
        if constexpr (Mapped)
            return map[static_cast<std::uint8_t>(value)];
        else
            return static_cast<std::uint8_t>(value);
    };
    const int clear = 1 << codeSize;
    const int end = clear + 1;
    for (int i = 0; i < clear; ++i) {
        suffix[i] = static_cast<std::uint16_t>(i);
        length[i] = 1;
    }
    int bits = codeSize + 1;
    int limit = 2 * clear; // the next code that widens the codes
    int next = clear + 2;  // the next free table entry
    int first = 0;
    int old = 0;
    bool needFirst = true;
    bool ended = false; // the end code was read: the remaining bytes are skipped
    std::uint32_t accum = 0;
    int held = 0;
    // The entry the previous string and the first index of this one make, while there is room.
    const auto addEntry = [&] {
        if (next >= kTableSize)
            return;
        const int entry = next;
        prefix[entry] = static_cast<std::uint16_t>(old);
        suffix[entry] = static_cast<std::uint16_t>(first);
        const int before = old < next ? length[old] : 0;
        length[entry] = static_cast<std::uint16_t>(before > 0 ? before + 1 : 0);
        ++next;
        if (next >= limit && limit < kTableSize) {
            limit *= 2;
            ++bits;
        }
    };

    const std::size_t n = blocks.size() + 1;
    const auto byteAt = [&](std::size_t i) { return i < blocks.size() ? blocks[i] : kTrailer; };
    std::size_t i = 0;
    while (i < n) {
        const int size = byteAt(i++);
        if (size == 0)
            return Outcome::Complete;
        for (int k = 0; k < size; ++k, ++i) {
            if (i >= n)
                return Outcome::Cut;
            if (!ended) {
                accum |= static_cast<std::uint32_t>(byteAt(i)) << held;
                held += 8;
            }
            while (!ended && held >= bits) {
                int code = static_cast<int>(accum & ((1u << bits) - 1));
                accum >>= bits;
                held -= bits;
                if (code == clear) {
                    if (!needFirst) {
                        bits = codeSize + 1;
                        limit = 2 * clear;
                        next = clear + 2;
                    }
                    needFirst = true;
                    continue;
                }
                if (code == end) {
                    ended = true;
                    break;
                }
                if (needFirst) {
                    first = old = code;
                    out.put(static_cast<std::uint8_t>(code));
                    needFirst = false;
                    continue;
                }
                const int in = code;
                // The string of a code in the table, or of the previous code and its first index
                // again: written straight into the row, back to front, when it fits.
                const int base = code < next ? code : old;
                const int extra = code < next ? 0 : 1;
                const int known = base < next ? length[base] : 0;
                if (std::uint8_t* at = known > 0 ? out.room(known + extra) : nullptr) {
                    if (extra)
                        at[known] = index(first);
                    std::uint8_t* p = at + known - 1;
                    int c = base;
                    while (c >= clear + 2) {
                        *p-- = index(suffix[c]);
                        c = prefix[c];
                    }
                    first = suffix[c];
                    *p = index(first);
                    addEntry();
                    old = in;
                    out.advance(known + extra);
                    continue;
                }
                int sp = 0;
                if (code >= next) {
                    stack[sp++] = static_cast<std::uint16_t>(first);
                    code = old;
                }
                while (code >= clear + 2) {
                    if (code >= next || code == prefix[code] || sp + 1 >= kStackSize) {
                        offset = i;
                        return Outcome::Broken;
                    }
                    stack[sp++] = suffix[code];
                    code = prefix[code];
                }
                first = suffix[code];
                stack[sp++] = static_cast<std::uint16_t>(first);
                addEntry();
                old = in;
                while (sp > 0)
                    out.put(static_cast<std::uint8_t>(stack[--sp]));
            }
            anyData = true;
        }
    }
    return Outcome::Cut;
}

} // namespace

bool DecodeLzwFrame(std::span<const std::uint8_t> blocks, int codeSize, const LzwFrame& frame,
                    LzwScratch& scratch)
{
    if (frame.width < 1 || frame.height < 1 || codeSize < 2 || codeSize > 8)
        return false;
    const auto rowAt = [&frame](int y) {
        return frame.pixels + static_cast<std::ptrdiff_t>(y) * frame.stride;
    };
    const auto width = static_cast<std::size_t>(frame.width);
    // The area is kept aside only when it may have to be put back: a frame that breaks before
    // its last piece, or an interlaced one (blanked before it is decoded) that yields nothing.
    const bool keep = frame.interlaced || frame.fileSize > kPieceSize;
    std::vector<std::uint8_t>& saved = scratch.saved;
    if (keep) {
        saved.resize(width * static_cast<std::size_t>(frame.height));
        for (int y = 0; y < frame.height; ++y)
            std::memcpy(saved.data() + static_cast<std::size_t>(y) * width, rowAt(y), width);
    }
    if (frame.interlaced)
        for (int y = 0; y < frame.height; ++y)
            std::memset(rowAt(y), 0, width);
    Cursor out(frame);
    bool anyData = false;
    std::size_t offset = 0;
    const Outcome outcome =
        frame.colors < 256 ? Decode<true>(blocks, codeSize, out, anyData, offset, scratch.tables)
                           : Decode<false>(blocks, codeSize, out, anyData, offset, scratch.tables);
    bool kept = outcome == Outcome::Complete || anyData;
    if (outcome == Outcome::Broken) {
        const std::int64_t at = frame.fileOffset + static_cast<std::int64_t>(offset);
        kept = kept && (at / kPieceSize + 1) * kPieceSize >= frame.fileSize;
    }
    if (kept) {
        if (!frame.interlaced)
            out.blankTheRest();
    } else if (keep) {
        for (int y = 0; y < frame.height; ++y)
            std::memcpy(rowAt(y), saved.data() + static_cast<std::size_t>(y) * width, width);
    }
    return kept;
}

} // namespace media::anigif
