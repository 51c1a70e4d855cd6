#include "net/frame_reader.h"

namespace frame {

FieldOutsideFrame::FieldOutsideFrame()
    : vb::Error(vb::kSubscriptOutOfRange, "frame field outside the frame")
{
}

std::span<const std::uint8_t> Reader::bytes(std::size_t at, std::size_t width) const
{
    if (at > bytes_.size() || width > bytes_.size() - at)
        throw FieldOutsideFrame();
    return bytes_.subspan(at, width);
}

std::uint64_t Reader::bits(std::size_t at, std::size_t width, ByteOrder order) const
{
    const std::span<const std::uint8_t> field = bytes(at, width);
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < width; ++i)
        v = v << 8 | field[order == BigEndian ? i : width - 1 - i];
    return v;
}

std::uint8_t Reader::byte(std::size_t at) const
{
    return static_cast<std::uint8_t>(bits(at, 1, BigEndian));
}

std::uint16_t Reader::u16(std::size_t at, ByteOrder order) const
{
    return static_cast<std::uint16_t>(bits(at, 2, order));
}

std::int16_t Reader::i16(std::size_t at, ByteOrder order) const
{
    return static_cast<std::int16_t>(u16(at, order));
}

std::uint32_t Reader::u32(std::size_t at, ByteOrder order) const
{
    return static_cast<std::uint32_t>(bits(at, 4, order));
}

std::int32_t Reader::i32(std::size_t at, ByteOrder order) const
{
    return static_cast<std::int32_t>(u32(at, order));
}

std::uint64_t Reader::u64(std::size_t at, ByteOrder order) const
{
    return bits(at, 8, order);
}

std::int64_t Reader::i64(std::size_t at, ByteOrder order) const
{
    return static_cast<std::int64_t>(u64(at, order));
}

QString Reader::text(std::size_t at, std::size_t width, gbk::ByteRule rule) const
{
    bytes(at, width);
    return gbk::readField(bytes_, at, width, rule);
}

} // namespace frame
