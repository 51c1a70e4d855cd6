#pragma once
// Numbers in frame bodies, read through one checked reader: a field is its offset, its width, its
// byte order and whether it is signed. A field that does not lie wholly inside the buffer is the
// named failure FieldOutsideFrame, never a read past the end; a handler that meets it ends in the
// dispatcher's error exit.

#include "core/vb.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace frame {

enum class Width : std::size_t { Byte = 1, Word = 2, Long = 4 };
enum class ByteOrder : std::uint8_t { BigEndian, LittleEndian };
enum class Sign : std::uint8_t { Unsigned, Signed };

// Where a number lies in a frame and how its bytes make it. Server frames are big-endian.
struct NumberField {
    std::size_t offset = 0;
    Width width = Width::Byte;
    ByteOrder order = ByteOrder::BigEndian;
    Sign sign = Sign::Unsigned;
};

// A field reaching past the end of the buffer it is read from (a subscript out of range).
class FieldOutsideFrame : public vb::Error {
public:
    FieldOutsideFrame();
};

// The field's value: 0..255, 0..65535 or 0..4294967295 unsigned, two's complement when signed.
// Throws FieldOutsideFrame when the field does not fit in the buffer.
std::int64_t readNumber(std::span<const std::uint8_t> buffer, const NumberField& field);

} // namespace frame
