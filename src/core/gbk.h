#pragma once
// Code page 936 (GBK): text is QString inside the program and GBK bytes on the wire and in files.
// The codec runs over glibc iconv. Characters GBK cannot hold become '?', as the original's
// conversion did; undecodable bytes become U+FFFD.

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

// Bytes the character takes in GBK: 1 for ASCII (and for what cannot be converted, written '?'),
// 2 for a double-byte character.
int byteWidth(char32_t ch);

// The three ways the frame bodies hold text.
enum class ByteRule {
    SingleBytes, // every byte is one character (read as code page 936 of that byte alone)
    BytePairs,   // every two bytes are one character
    Mixed,       // a byte of 0x80 or more starts a two-byte character, others stand alone
};

// Reads a text field of at most `width` bytes from `offset`: it ends at the first zero byte (for
// SingleBytes and Mixed; for BytePairs at the first pair whose both bytes are zero... see
// gbk.cpp) or at the field's end. Bytes beyond the buffer are never read: the field is cut at the
// buffer's end. A Mixed field whose last lead byte has no trail byte inside the field drops it.
QString readField(std::span<const std::uint8_t> buffer, std::size_t offset, std::size_t width,
                  ByteRule rule = ByteRule::Mixed);

// Writes `text` as GBK from `offset`, at most `width` bytes (and never past the buffer's end);
// a double-byte character that does not fit whole is left out, and writing stops there. With
// `nulTerminate` a zero byte follows when there is room inside the field. Returns the bytes written
// (the zero byte not counted). Bytes of the field after the text are left as they were.
std::size_t writeField(std::span<std::uint8_t> buffer, std::size_t offset, std::size_t width,
                       QStringView text, bool nulTerminate = false);

} // namespace gbk
