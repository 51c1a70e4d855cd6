// The one checked frame writer: every width, byte order and sign of a number, text fields and raw
// bytes, and the bounds of the bytes it writes, as one table. Each row writes into a frame of
// 0xAA bytes, so that a byte written beside the field shows.

#include "net/frame_writer.h"
#include "net/game_frame.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <vector>

namespace {

using frame::Writer;

constexpr auto LE = frame::LittleEndian;
constexpr std::size_t kLast = kFrameSize - 1;
constexpr std::size_t kFar = std::numeric_limits<std::size_t>::max();
constexpr std::uint8_t kUntouched = 0xAA;

using Bytes = std::vector<std::uint8_t>;

// The bytes a row expects: `bytes` from `at` on, kUntouched elsewhere.
struct Expected {
    std::size_t at;
    Bytes bytes;
};

struct WriteCase {
    const char* what;
    std::function<void(Writer&)> write;
    std::optional<Expected> expected; // nothing: FieldOutsideFrame, and the frame unchanged
    std::size_t size = kFrameSize;
};

void PrintTo(const WriteCase& row, std::ostream* os)
{
    *os << row.what;
}

#define WRITE(expr) [](Writer& w) { w.expr; }

class FrameWriter : public ::testing::TestWithParam<WriteCase> {};

TEST_P(FrameWriter, WritesTheFieldOrFailsByName)
{
    const WriteCase& row = GetParam();
    Bytes bytes(row.size, kUntouched);
    Writer writer(bytes);
    Bytes expected(row.size, kUntouched);
    if (row.expected) {
        std::copy(row.expected->bytes.begin(), row.expected->bytes.end(),
                  expected.begin() + static_cast<std::ptrdiff_t>(row.expected->at));
        row.write(writer);
    } else {
        try {
            row.write(writer);
            ADD_FAILURE() << "wrote a field outside the bytes";
        } catch (const frame::FieldOutsideFrame& e) {
            EXPECT_EQ(e.number(), vb::kSubscriptOutOfRange);
        }
    }
    EXPECT_EQ(bytes, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, FrameWriter,
    ::testing::Values(
        WriteCase{"byte", WRITE(byte(15, 0xFF)), Expected{15, {0xFF}}},
        WriteCase{"u16 big-endian", WRITE(u16(20, 0x1234)), Expected{20, {0x12, 0x34}}},
        WriteCase{"u16 little-endian", WRITE(u16(20, 0x1234, LE)), Expected{20, {0x34, 0x12}}},
        WriteCase{"i16 lowest", WRITE(i16(8, -32768)), Expected{8, {0x80, 0x00}}},
        WriteCase{"i16 -2 little-endian", WRITE(i16(20, -2, LE)), Expected{20, {0xFE, 0xFF}}},
        WriteCase{"u32 big-endian", WRITE(u32(40, 0x12345678)),
                  Expected{40, {0x12, 0x34, 0x56, 0x78}}},
        WriteCase{"u32 little-endian", WRITE(u32(40, 0x12345678, LE)),
                  Expected{40, {0x78, 0x56, 0x34, 0x12}}},
        WriteCase{"u32 all ones", WRITE(u32(40, 0xFFFFFFFF)),
                  Expected{40, {0xFF, 0xFF, 0xFF, 0xFF}}},
        WriteCase{"i32 -1 little-endian", WRITE(i32(40, -1, LE)),
                  Expected{40, {0xFF, 0xFF, 0xFF, 0xFF}}},
        WriteCase{"i32 lowest little-endian", WRITE(i32(40, -2147483647 - 1, LE)),
                  Expected{40, {0, 0, 0, 0x80}}},
        WriteCase{"calls chain", WRITE(byte(3, 93).byte(16, 2).i32(17, 3, LE)),
                  Expected{3,
                           {93, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA,
                            0xAA, 2, 3, 0, 0, 0}}}));

INSTANTIATE_TEST_SUITE_P(
    Texts, FrameWriter,
    ::testing::Values(
        // 你好 is C4E3 BAC3 in GBK.
        WriteCase{"text shorter than its field leaves the rest of the field",
                  WRITE(text(16, 6, u"你A")), Expected{16, {0xC4, 0xE3, 'A'}}},
        WriteCase{"text filling its field", WRITE(text(16, 4, u"你好")),
                  Expected{16, {0xC4, 0xE3, 0xBA, 0xC3}}},
        WriteCase{"text longer than its field is cut at the field's end",
                  WRITE(text(16, 3, u"你好")), Expected{16, {0xC4, 0xE3, 0xBA}}},
        WriteCase{"empty text writes nothing", WRITE(text(16, 4, u"")), Expected{16, {}}},
        WriteCase{"raw bytes", WRITE(bytes(260, Bytes{7, 8})), Expected{260, {7, 8}}}));

INSTANTIATE_TEST_SUITE_P(
    Bounds, FrameWriter,
    ::testing::Values(
        WriteCase{"first byte", WRITE(byte(0, 7)), Expected{0, {7}}},
        WriteCase{"last byte", WRITE(byte(kLast, 9)), Expected{kLast, {9}}},
        WriteCase{"byte just past the end", WRITE(byte(kFrameSize, 1)), std::nullopt},
        WriteCase{"u16 ending on the last byte", WRITE(u16(kLast - 1, 0x0102)),
                  Expected{kLast - 1, {1, 2}}},
        WriteCase{"u16 one byte past the end", WRITE(i16(kLast, -1)), std::nullopt},
        WriteCase{"u32 ending on the last byte", WRITE(u32(kLast - 3, 0x04030201, LE)),
                  Expected{kLast - 3, {1, 2, 3, 4}}},
        WriteCase{"u32 one byte past the end", WRITE(i32(kLast - 2, 1, LE)), std::nullopt},
        WriteCase{"text field ending on the last byte", WRITE(text(kLast - 1, 2, u"OK")),
                  Expected{kLast - 1, {'O', 'K'}}},
        WriteCase{"text field one byte past the end, however short the text",
                  WRITE(text(kLast - 1, 3, u"O")), std::nullopt},
        WriteCase{"raw bytes ending on the last byte", WRITE(bytes(kLast - 1, Bytes{5, 6})),
                  Expected{kLast - 1, {5, 6}}},
        WriteCase{"raw bytes one byte past the end", WRITE(bytes(kLast, Bytes{5, 6})),
                  std::nullopt},
        WriteCase{"offset whose sum with the width wraps", WRITE(u32(kFar, 1)), std::nullopt},
        WriteCase{"empty bytes", WRITE(byte(0, 1)), std::nullopt, 0},
        WriteCase{"short bytes, u16 fits", WRITE(u16(0, 0xABCD)), Expected{0, {0xAB, 0xCD}}, 2},
        WriteCase{"short bytes, u32 does not", WRITE(u32(0, 1)), std::nullopt, 3}));

} // namespace
