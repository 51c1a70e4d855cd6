// The checked reader of numbers in frame bodies: widths, byte orders, signs and the bounds of the
// buffer, as one table.

#include "net/frame_numbers.h"
#include "net/game_frame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <vector>

namespace {

using frame::ByteOrder;
using frame::NumberField;
using frame::Sign;
using frame::Width;

constexpr auto BE = ByteOrder::BigEndian;
constexpr auto LE = ByteOrder::LittleEndian;
constexpr auto U = Sign::Unsigned;
constexpr auto S = Sign::Signed;

// A 272-byte frame with the given bytes from `at` on, zero elsewhere.
std::vector<std::uint8_t> frameWith(std::size_t at, std::vector<std::uint8_t> bytes)
{
    std::vector<std::uint8_t> f(kFrameSize, 0);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        f[at + i] = bytes[i];
    return f;
}

struct ReadCase {
    const char* what;
    std::vector<std::uint8_t> buffer;
    NumberField field;
    std::optional<std::int64_t> expected; // nothing: FieldOutsideFrame
};

void PrintTo(const ReadCase& row, std::ostream* os)
{
    *os << row.what;
}

class FrameNumbers : public ::testing::TestWithParam<ReadCase> {};

TEST_P(FrameNumbers, ReadsTheFieldOrFailsByName)
{
    const ReadCase& row = GetParam();
    if (row.expected) {
        EXPECT_EQ(frame::readNumber(row.buffer, row.field), *row.expected);
        return;
    }
    try {
        frame::readNumber(row.buffer, row.field);
        ADD_FAILURE() << "read a field outside the buffer";
    } catch (const frame::FieldOutsideFrame& e) {
        EXPECT_EQ(e.number(), vb::kSubscriptOutOfRange);
    }
}

constexpr auto kLast = kFrameSize - 1;
constexpr auto kFar = std::numeric_limits<std::size_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Table, FrameNumbers,
    ::testing::Values(
        // Widths and signs.
        ReadCase{"byte unsigned", frameWith(15, {0xFF}), {15, Width::Byte, BE, U}, 255},
        ReadCase{"byte signed, top bit set", frameWith(15, {0xFF}), {15, Width::Byte, BE, S}, -1},
        ReadCase{"byte signed, lowest", frameWith(15, {0x80}), {15, Width::Byte, BE, S}, -128},
        ReadCase{"byte signed, highest", frameWith(15, {0x7F}), {15, Width::Byte, BE, S}, 127},
        ReadCase{"word big-endian", frameWith(20, {0x12, 0x34}), {20, Width::Word, BE, U}, 0x1234},
        ReadCase{
            "word little-endian", frameWith(20, {0x12, 0x34}), {20, Width::Word, LE, U}, 0x3412},
        ReadCase{"word unsigned, top bit set",
                 frameWith(20, {0x80, 0x00}),
                 {20, Width::Word, BE, U},
                 32768},
        ReadCase{
            "word signed, lowest", frameWith(20, {0x80, 0x00}), {20, Width::Word, BE, S}, -32768},
        ReadCase{
            "word signed little-endian", frameWith(20, {0xFE, 0xFF}), {20, Width::Word, LE, S}, -2},
        ReadCase{"word signed, high byte alone decides the sign",
                 frameWith(20, {0x00, 0xFF}),
                 {20, Width::Word, BE, S},
                 255},
        ReadCase{"long big-endian",
                 frameWith(40, {0x12, 0x34, 0x56, 0x78}),
                 {40, Width::Long, BE, U},
                 0x12345678},
        ReadCase{"long little-endian",
                 frameWith(40, {0x12, 0x34, 0x56, 0x78}),
                 {40, Width::Long, LE, U},
                 0x78563412},
        ReadCase{"long unsigned, all ones",
                 frameWith(40, {0xFF, 0xFF, 0xFF, 0xFF}),
                 {40, Width::Long, BE, U},
                 4294967295LL},
        ReadCase{"long signed, all ones",
                 frameWith(40, {0xFF, 0xFF, 0xFF, 0xFF}),
                 {40, Width::Long, LE, S},
                 -1},
        ReadCase{"long signed, lowest",
                 frameWith(40, {0x80, 0, 0, 0}),
                 {40, Width::Long, BE, S},
                 -2147483648LL},
        ReadCase{"long signed little-endian, lowest",
                 frameWith(40, {0, 0, 0, 0x80}),
                 {40, Width::Long, LE, S},
                 -2147483648LL},
        // Bounds.
        ReadCase{"first byte", frameWith(0, {7}), {0, Width::Byte, BE, U}, 7},
        ReadCase{"last byte", frameWith(kLast, {9}), {kLast, Width::Byte, BE, U}, 9},
        ReadCase{"word ending on the last byte",
                 frameWith(kLast - 1, {1, 2}),
                 {kLast - 1, Width::Word, BE, U},
                 0x0102},
        ReadCase{"long ending on the last byte",
                 frameWith(kLast - 3, {1, 2, 3, 4}),
                 {kLast - 3, Width::Long, LE, U},
                 0x04030201},
        ReadCase{"byte just past the end",
                 frameWith(0, {}),
                 {kFrameSize, Width::Byte, BE, U},
                 std::nullopt},
        ReadCase{
            "word across the end", frameWith(0, {}), {kLast, Width::Word, BE, U}, std::nullopt},
        ReadCase{
            "long across the end", frameWith(0, {}), {kLast - 2, Width::Long, BE, S}, std::nullopt},
        ReadCase{"offset whose sum with the width wraps",
                 frameWith(0, {}),
                 {kFar, Width::Long, BE, U},
                 std::nullopt},
        ReadCase{"empty buffer", {}, {0, Width::Byte, BE, U}, std::nullopt},
        ReadCase{"short buffer, word fits", {0xAB, 0xCD}, {0, Width::Word, BE, U}, 0xABCD},
        ReadCase{"short buffer, long does not",
                 {0xAB, 0xCD, 0xEF},
                 {0, Width::Long, BE, U},
                 std::nullopt}));

} // namespace
