#pragma once
// Code page 936 (GBK): text is QString inside the program and GBK bytes on the wire and in files.
// The codec runs over glibc iconv, with one pair of conversion handles per thread.
//
// Bytes: 0x00..0x7F are ASCII, 0x80 is the single-byte euro sign, a lead byte 0x81..0xFE takes the
// byte after it as its trail byte (0x40..0x7E, 0x80..0xFE), and 0xFF stands for nothing.
// Encoding writes '?' for every character GBK cannot hold (one '?' for a character outside the
// Basic Multilingual Plane, and one for a lone surrogate). Decoding writes U+FFFD for every byte
// sequence that is no character: a lead byte with the byte after it when that is no trail byte or
// the pair is unassigned (both bytes are consumed, as the frame readers consume them), a lead byte
// with nothing after it, and 0xFF.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <cstddef>
#include <cstdint>
#include <span>

namespace gbk {

QByteArray encode(QStringView text);
QString decode(QByteArrayView bytes);

// Bytes the character takes in GBK: 1 for ASCII, the euro sign and what cannot be converted
// (written '?'), 2 for a double-byte character.
int byteWidth(char32_t ch);

// The ways the frame bodies hold text.
enum class ByteRule {
    // One character per byte, read as that byte alone: below 0x80 itself, 0x80 the euro sign,
    // any other byte (a lead byte without its trail, 0xFF) U+FFFD. Ends at the first zero byte.
    SingleBytes,
    // Two bytes per character from the field's first byte on: (lead, trail) is one double-byte
    // character. Ends at the first pair whose first byte is zero; a last odd byte of the field is
    // not read. A pair that is not a double-byte character reads as the text of its bytes, the
    // second dropped when zero: 41 42 gives "AB", 41 00 gives "A", B0 00 gives U+FFFD.
    BytePairs,
    // A lead byte (0x81..0xFE) and the byte after it are one character, any other byte is one
    // character; ends at a zero byte where a character starts (a zero trail byte belongs to its
    // lead). A lead byte on the field's last byte is taken alone, as U+FFFD.
    Mixed,
    // As Mixed, except that a lead byte on the field's last byte takes the byte just after the
    // field as its trail byte (when the buffer holds it): the fields whose reader runs on to
    // finish a character started on the field's last byte.
    MixedTrailPastEnd,
};

// Reads the text field of `width` bytes at `offset` by `rule`. The field ends as the rule says or
// at the field's end. Bytes beyond the buffer are never read: a field reaching past the buffer is
// cut at the buffer's end, and a character whose bytes are not all inside it is not read.
QString readField(std::span<const std::uint8_t> buffer, std::size_t offset, std::size_t width,
                  ByteRule rule = ByteRule::Mixed);

} // namespace gbk
