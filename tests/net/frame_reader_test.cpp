// The one checked frame reader: every width, byte order and sign of a number, every byte rule of a
// text, and the bounds of the bytes it reads, as one table.

#include "net/frame_reader.h"
#include "net/game_frame.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using frame::Reader;
using gbk::ByteRule;

constexpr auto LE = frame::LittleEndian;
constexpr std::size_t kLast = kFrameSize - 1;
constexpr std::size_t kFar = std::numeric_limits<std::size_t>::max();

// A 272-byte frame with the given bytes from `at` on, zero elsewhere.
std::vector<std::uint8_t> frameWith(std::size_t at, std::vector<std::uint8_t> bytes)
{
    std::vector<std::uint8_t> f(kFrameSize, 0);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        f[at + i] = bytes[i];
    return f;
}

// Every read gives its value as text, so that numbers of each type and texts share one table.
using Read = std::function<std::string(const Reader&)>;

template <typename Number> std::string str(Number n)
{
    return std::to_string(n);
}

std::string str(const QString& text)
{
    return text.toStdString();
}

#define READ(expr) [](const Reader& r) { return str(r.expr); }

struct ReadCase {
    const char* what;
    std::vector<std::uint8_t> bytes;
    Read read;
    std::optional<std::string> expected; // nothing: FieldOutsideFrame
};

void PrintTo(const ReadCase& row, std::ostream* os)
{
    *os << row.what;
}

class FrameReader : public ::testing::TestWithParam<ReadCase> {};

TEST_P(FrameReader, ReadsTheFieldOrFailsByName)
{
    const ReadCase& row = GetParam();
    const Reader reader(row.bytes);
    if (row.expected) {
        EXPECT_EQ(row.read(reader), *row.expected);
        return;
    }
    try {
        const std::string got = row.read(reader);
        ADD_FAILURE() << "read a field outside the bytes: " << got;
    } catch (const frame::FieldOutsideFrame& e) {
        EXPECT_EQ(e.number(), vb::kSubscriptOutOfRange);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, FrameReader,
    ::testing::Values(
        ReadCase{"byte", frameWith(15, {0xFF}), READ(byte(15)), "255"},
        ReadCase{"u16 big-endian", frameWith(20, {0x12, 0x34}), READ(u16(20)), "4660"},
        ReadCase{"u16 little-endian", frameWith(20, {0x12, 0x34}), READ(u16(20, LE)), "13330"},
        ReadCase{"u16 top bit set", frameWith(20, {0x80, 0x00}), READ(u16(20)), "32768"},
        ReadCase{"i16 lowest", frameWith(20, {0x80, 0x00}), READ(i16(20)), "-32768"},
        ReadCase{"i16 little-endian", frameWith(20, {0xFE, 0xFF}), READ(i16(20, LE)), "-2"},
        ReadCase{"i16 high byte alone decides the sign", frameWith(20, {0x00, 0xFF}), READ(i16(20)),
                 "255"},
        ReadCase{"u32 big-endian", frameWith(40, {0x12, 0x34, 0x56, 0x78}), READ(u32(40)),
                 "305419896"},
        ReadCase{"u32 little-endian", frameWith(40, {0x12, 0x34, 0x56, 0x78}), READ(u32(40, LE)),
                 "2018915346"},
        ReadCase{"u32 all ones", frameWith(40, {0xFF, 0xFF, 0xFF, 0xFF}), READ(u32(40)),
                 "4294967295"},
        ReadCase{"i32 all ones", frameWith(40, {0xFF, 0xFF, 0xFF, 0xFF}), READ(i32(40, LE)), "-1"},
        ReadCase{"i32 lowest", frameWith(40, {0x80, 0, 0, 0}), READ(i32(40)), "-2147483648"},
        ReadCase{"i32 little-endian lowest", frameWith(40, {0, 0, 0, 0x80}), READ(i32(40, LE)),
                 "-2147483648"},
        ReadCase{"u64 big-endian", frameWith(16, {1, 2, 3, 4, 5, 6, 7, 8}), READ(u64(16)),
                 "72623859790382856"},
        ReadCase{"u64 little-endian", frameWith(16, {1, 2, 3, 4, 5, 6, 7, 8}), READ(u64(16, LE)),
                 "578437695752307201"},
        ReadCase{"u64 all ones", frameWith(16, std::vector<std::uint8_t>(8, 0xFF)), READ(u64(16)),
                 "18446744073709551615"},
        ReadCase{"i64 all ones", frameWith(16, std::vector<std::uint8_t>(8, 0xFF)),
                 READ(i64(16, LE)), "-1"},
        ReadCase{"i64 little-endian lowest", frameWith(16, {0, 0, 0, 0, 0, 0, 0, 0x80}),
                 READ(i64(16, LE)), "-9223372036854775808"},
        ReadCase{"i64 signed high half, unsigned low half",
                 frameWith(16, {0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF}), READ(i64(16, LE)),
                 "-4294967297"}));

INSTANTIATE_TEST_SUITE_P(
    Texts, FrameReader,
    ::testing::Values(
        // 你好 is C4E3 BAC3 in GBK.
        ReadCase{"single bytes: a lead byte alone is no character",
                 frameWith(16, {0xC4, 0xE3, 'A'}), READ(text(16, 8, ByteRule::SingleBytes)),
                 "\uFFFD\uFFFDA"},
        ReadCase{"byte pairs end at a pair starting with zero",
                 frameWith(16, {'A', 'B', 'C', 0, 0, 'E'}), READ(text(16, 6, ByteRule::BytePairs)),
                 "ABC"},
        ReadCase{"mixed", frameWith(16, {0xC4, 0xE3, 0xBA, 0xC3, 'A'}),
                 READ(text(16, 5, ByteRule::Mixed)), "你好A"},
        ReadCase{"mixed: a lead byte on the field's last byte stands alone",
                 frameWith(16, {0xC4, 0xE3, 0xBA, 0xC3}), READ(text(16, 3, ByteRule::Mixed)),
                 "你\uFFFD"},
        ReadCase{"trail past the end: the lead byte takes the byte after the field",
                 frameWith(16, {0xC4, 0xE3, 0xBA, 0xC3}),
                 READ(text(16, 3, ByteRule::MixedTrailPastEnd)), "你好"},
        ReadCase{"trail past the end on the frame's last byte: nothing after it",
                 frameWith(kLast - 2, {0xC4, 0xE3, 0xBA}),
                 READ(text(kLast - 2, 3, ByteRule::MixedTrailPastEnd)), "你\uFFFD"}));

INSTANTIATE_TEST_SUITE_P(
    Bounds, FrameReader,
    ::testing::Values(
        ReadCase{"first byte", frameWith(0, {7}), READ(byte(0)), "7"},
        ReadCase{"last byte", frameWith(kLast, {9}), READ(byte(kLast)), "9"},
        ReadCase{"byte just past the end", frameWith(0, {}), READ(byte(kFrameSize)), std::nullopt},
        ReadCase{"u16 ending on the last byte", frameWith(kLast - 1, {1, 2}), READ(u16(kLast - 1)),
                 "258"},
        ReadCase{"u16 one byte past the end", frameWith(0, {}), READ(i16(kLast)), std::nullopt},
        ReadCase{"u32 ending on the last byte", frameWith(kLast - 3, {1, 2, 3, 4}),
                 READ(u32(kLast - 3, LE)), "67305985"},
        ReadCase{"u32 one byte past the end", frameWith(0, {}), READ(i32(kLast - 2)), std::nullopt},
        ReadCase{"u64 ending on the last byte", frameWith(kLast - 7, {1, 0, 0, 0, 0, 0, 0, 0}),
                 READ(u64(kLast - 7, LE)), "1"},
        ReadCase{"u64 one byte past the end", frameWith(0, {}), READ(i64(kLast - 6)), std::nullopt},
        ReadCase{"text ending on the last byte", frameWith(kLast - 1, {'O', 'K'}),
                 READ(text(kLast - 1, 2, ByteRule::SingleBytes)), "OK"},
        ReadCase{"text one byte past the end", frameWith(kLast - 1, {'O', 'K'}),
                 READ(text(kLast - 1, 3, ByteRule::SingleBytes)), std::nullopt},
        ReadCase{"raw bytes ending on the last byte", frameWith(kLast - 1, {5, 6}),
                 [](const Reader& r) { return str(r.bytes(kLast - 1, 2)[1]); }, "6"},
        ReadCase{"raw bytes one byte past the end", frameWith(0, {}),
                 [](const Reader& r) { return str(r.bytes(kLast, 2).size()); }, std::nullopt},
        ReadCase{"offset whose sum with the width wraps", frameWith(0, {}), READ(u32(kFar)),
                 std::nullopt},
        ReadCase{"empty bytes", {}, READ(byte(0)), std::nullopt},
        ReadCase{"short bytes, u16 fits", {0xAB, 0xCD}, READ(u16(0)), "43981"},
        ReadCase{"short bytes, u32 does not", {0xAB, 0xCD, 0xEF}, READ(u32(0)), std::nullopt}));

} // namespace
