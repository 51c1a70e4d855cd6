#include "net/frame_numbers.h"

namespace frame {

FieldOutsideFrame::FieldOutsideFrame()
    : vb::Error(vb::kSubscriptOutOfRange, "frame field outside the frame")
{
}

std::int64_t readNumber(std::span<const std::uint8_t> buffer, const NumberField& field)
{
    const auto width = static_cast<std::size_t>(field.width);
    if (field.offset > buffer.size() || width > buffer.size() - field.offset)
        throw FieldOutsideFrame();
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < width; ++i) {
        const std::size_t at =
            field.order == ByteOrder::BigEndian ? field.offset + i : field.offset + width - 1 - i;
        bits = bits << 8 | buffer[at];
    }
    const auto value = static_cast<std::int64_t>(bits);
    if (field.sign == Sign::Signed && (bits >> (8 * width - 1)) != 0)
        return value - (std::int64_t{1} << (8 * width));
    return value;
}

} // namespace frame
