#pragma once
// The four ways the match, prop, gold and notice frames hold their body fields, read through the
// frame's reader. A field that does not lie in the frame, a Long whose top byte is 0x80 or more and
// a Word going into a 16-bit number whose high byte is 0x80 or more are faults (the dispatcher's
// error exit).

#include "net/frame_reader.h"

#include <QString>
#include <cstddef>
#include <cstdint>

namespace matchfields {

// 4 bytes little-endian, 0..2147483647.
std::int32_t Long(const frame::Reader& body, std::size_t offset);
// 2 bytes little-endian, 0..65535.
std::int32_t WordLong(const frame::Reader& body, std::size_t offset);
// 2 bytes little-endian going into a 16-bit number, 0..32767.
std::int16_t WordInt(const frame::Reader& body, std::size_t offset);
// 8 bytes little-endian, unsigned, in double precision.
double Big(const frame::Reader& body, std::size_t offset);
// GBK text from `offset` to a NUL or past byte `last` (a double-byte character that starts on
// `last` still takes the byte after it).
QString Text(const frame::Reader& body, std::size_t offset, std::size_t last = 255);

} // namespace matchfields
