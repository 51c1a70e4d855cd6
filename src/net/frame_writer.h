#pragma once
// The one checked writer of sent frames, the reader's counterpart: every number and text the
// client puts into a frame it sends is written through a Writer over the frame's bytes. A field is
// its offset and its width (and, for a number, its byte order). A field that does not lie wholly
// inside the bytes is the named failure FieldOutsideFrame, and nothing of it is written.
//
//     frame::Writer body(frame);
//     body.byte(3, cmd::ChipOrderCommand);
//     body.u32(17, itemId, frame::LittleEndian);
//     body.text(16, 200, line);

#include "net/frame_reader.h"

#include <QStringView>
#include <cstddef>
#include <cstdint>
#include <span>

namespace frame {

class Writer {
public:
    explicit Writer(std::span<std::uint8_t> bytes) : bytes_(bytes) {}

    // Unsigned numbers of 1, 2 and 4 bytes, and two's-complement signed ones of 2 and 4.
    Writer& byte(std::size_t at, std::uint8_t value);
    Writer& u16(std::size_t at, std::uint16_t value, ByteOrder order = BigEndian);
    Writer& i16(std::size_t at, std::int16_t value, ByteOrder order = BigEndian);
    Writer& u32(std::size_t at, std::uint32_t value, ByteOrder order = BigEndian);
    Writer& i32(std::size_t at, std::int32_t value, ByteOrder order = BigEndian);

    // The GBK bytes of `text` from `at` on, in the field of `width` bytes there: bytes past the
    // field's end are dropped (a two-byte character may lose its trail byte), and the field's
    // bytes after the text are left as they are.
    Writer& text(std::size_t at, std::size_t width, QStringView text);

    // Raw bytes, all of them inside.
    Writer& bytes(std::size_t at, std::span<const std::uint8_t> bytes);

private:
    std::span<std::uint8_t> field(std::size_t at, std::size_t width) const;
    Writer& bits(std::size_t at, std::size_t width, std::uint32_t value, ByteOrder order);

    std::span<std::uint8_t> bytes_;
};

} // namespace frame
