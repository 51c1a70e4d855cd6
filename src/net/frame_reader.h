#pragma once
// The one checked reader of received frames: every number and text the client takes from a frame
// is read through a Reader over the frame's bytes. A field is its offset and its width (and, for a
// number, its byte order; for a text, its byte rule). A field that does not lie wholly inside the
// bytes is the named failure FieldOutsideFrame, never a read past the end; a handler that meets it
// ends in the dispatcher's error exit.
//
//     const frame::Reader body(p.Msg);
//     body.byte(15);                                  // 0..255
//     body.u32(234, frame::LittleEndian);             // 0..4294967295
//     body.text(16, 32, gbk::ByteRule::Mixed);

#include "core/gbk.h"
#include "core/vb.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <span>

namespace frame {

// Server frames are big-endian; a few fields (the props and match frames, the profile's numbers)
// are little-endian.
enum class ByteOrder : std::uint8_t { BigEndian, LittleEndian };
inline constexpr ByteOrder BigEndian = ByteOrder::BigEndian;
inline constexpr ByteOrder LittleEndian = ByteOrder::LittleEndian;

// A field reaching past the end of the bytes it is read from (a subscript out of range).
class FieldOutsideFrame : public vb::Error {
public:
    FieldOutsideFrame();
};

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Unsigned numbers of 1, 2, 4 and 8 bytes, and two's-complement signed ones of 2, 4 and 8.
    std::uint8_t byte(std::size_t at) const;
    std::uint16_t u16(std::size_t at, ByteOrder order = BigEndian) const;
    std::int16_t i16(std::size_t at, ByteOrder order = BigEndian) const;
    std::uint32_t u32(std::size_t at, ByteOrder order = BigEndian) const;
    std::int32_t i32(std::size_t at, ByteOrder order = BigEndian) const;
    std::uint64_t u64(std::size_t at, ByteOrder order = BigEndian) const;
    std::int64_t i64(std::size_t at, ByteOrder order = BigEndian) const;

    // The GBK text field of `width` bytes at `at`, read by `rule` (gbk::readField). The field must
    // lie inside the bytes; MixedTrailPastEnd may still take the byte just after it as a trail
    // byte.
    QString text(std::size_t at, std::size_t width, gbk::ByteRule rule) const;

    // The raw bytes of a field, for a field that is changed before it is read.
    std::span<const std::uint8_t> bytes(std::size_t at, std::size_t width) const;

private:
    std::uint64_t bits(std::size_t at, std::size_t width, ByteOrder order) const;

    std::span<const std::uint8_t> bytes_;
};

} // namespace frame
