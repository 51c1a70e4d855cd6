#include "net/frame_writer.h"

#include "core/gbk.h"

#include <QByteArray>
#include <algorithm>

namespace frame {

std::span<std::uint8_t> Writer::field(std::size_t at, std::size_t width) const
{
    if (at > bytes_.size() || width > bytes_.size() - at)
        throw FieldOutsideFrame();
    return bytes_.subspan(at, width);
}

Writer& Writer::bits(std::size_t at, std::size_t width, std::uint32_t value, ByteOrder order)
{
    const std::span<std::uint8_t> out = field(at, width);
    for (std::size_t i = 0; i < width; ++i)
        out[order == BigEndian ? width - 1 - i : i] = static_cast<std::uint8_t>(value >> (8 * i));
    return *this;
}

Writer& Writer::byte(std::size_t at, std::uint8_t value)
{
    return bits(at, 1, value, BigEndian);
}

Writer& Writer::u16(std::size_t at, std::uint16_t value, ByteOrder order)
{
    return bits(at, 2, value, order);
}

Writer& Writer::i16(std::size_t at, std::int16_t value, ByteOrder order)
{
    return u16(at, static_cast<std::uint16_t>(value), order);
}

Writer& Writer::u32(std::size_t at, std::uint32_t value, ByteOrder order)
{
    return bits(at, 4, value, order);
}

Writer& Writer::i32(std::size_t at, std::int32_t value, ByteOrder order)
{
    return u32(at, static_cast<std::uint32_t>(value), order);
}

Writer& Writer::text(std::size_t at, std::size_t width, QStringView text)
{
    const std::span<std::uint8_t> out = field(at, width);
    const QByteArray encoded = gbk::encode(text);
    const auto n = std::min(out.size(), static_cast<std::size_t>(encoded.size()));
    std::copy_n(reinterpret_cast<const std::uint8_t*>(encoded.constData()), n, out.begin());
    return *this;
}

Writer& Writer::bytes(std::size_t at, std::span<const std::uint8_t> bytes)
{
    std::ranges::copy(bytes, field(at, bytes.size()).begin());
    return *this;
}

} // namespace frame
