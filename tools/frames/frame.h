#pragma once
// The 272-byte game frame as the stand-ins and the tests see it: typed writes and reads of header
// and body fields, a builder that fills one frame, and the header decoder used for logging and
// expectations.
//
// Header layout, both directions: bytes 0-1 zero, 2-3 command (big-endian), 4 zero, 5 spare,
// 6 seat, 7 param, 8-15 four 16-bit big-endian values; bytes 16-271 are the body, in which the
// numbers are little-endian and the text is GBK in fixed-width fields.

#include "commands.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <stdexcept>

namespace frames {

constexpr int kFrameSize = 272;
constexpr int kBodyOffset = 16;
constexpr int kSessionOffset = 260;

using Frame = std::array<std::uint8_t, kFrameSize>;

// A field that does not fit the frame or a value that does not fit its field. Nothing is written
// when this is thrown.
class FrameError : public std::runtime_error {
public:
    explicit FrameError(const QString& what);
};

// Writes. Numbers are accepted in the signed or the unsigned range of their width (for one byte
// -128..255), so that a negative value keeps its two's-complement bit pattern.
void putU8(Frame& frame, int offset, std::int64_t value);
void putLittleEndian(Frame& frame, int offset, int width, std::int64_t value); // width 2, 4 or 8
void putBigEndian(Frame& frame, int offset, int width, std::int64_t value);    // width 2 or 4
// GBK text in a field of `width` bytes: the text, then zeros to the field's end. A text whose
// bytes exceed the field is an error; one that fills it exactly has no terminating zero.
void putGbk(Frame& frame, int offset, int width, QStringView text);
void putBytes(Frame& frame, int offset, QByteArrayView bytes);
void putFill(Frame& frame, int offset, int count, std::uint8_t value);

// Reads; a field outside the frame throws FrameError.
std::uint8_t getU8(const Frame& frame, int offset);
std::int64_t getLittleEndian(const Frame& frame, int offset, int width, bool isSigned);
std::int64_t getBigEndian(const Frame& frame, int offset, int width, bool isSigned);
// The text of a fixed-width field up to its first zero byte; a byte of 0x80 or more starts a
// two-byte character.
QString getGbk(const Frame& frame, int offset, int width);
QByteArray getBytes(const Frame& frame, int offset, int count);

Frame frameFromBytes(QByteArrayView bytes); // exactly kFrameSize bytes, else FrameError
QByteArray toByteArray(const Frame& frame);

// The header of a frame as it travels: the command is bytes 2-3 (a client frame and most server
// frames have 0 in byte 2); the values are signed 16-bit big-endian.
struct Header {
    int command = 0;
    std::uint8_t spare = 0;
    std::uint8_t seat = 0;
    std::uint8_t param = 0;
    std::array<std::int16_t, 4> value{};
    bool reservedClear = true; // bytes 0, 1 and 4 are zero
};

Header decodeHeader(const Frame& frame);

// One line for logs: command and its name, header fields, the two session bytes and the body in
// hex up to its last non-zero byte.
QString describe(const Frame& frame, Direction direction);
QString hex(QByteArrayView bytes);

// Fills one frame field by field. Every setter checks its field and throws FrameError.
class FrameBuilder {
public:
    explicit FrameBuilder(int command); // 0..65535: bytes 2-3
    FrameBuilder& spare(std::int64_t v);
    FrameBuilder& seat(std::int64_t v);
    FrameBuilder& param(std::int64_t v);
    FrameBuilder& value(int index, std::int64_t v); // index 0..3, big-endian at 8 + 2 * index
    FrameBuilder& values(std::int64_t v0, std::int64_t v1, std::int64_t v2, std::int64_t v3);
    FrameBuilder& u8(int offset, std::int64_t v);
    FrameBuilder& le16(int offset, std::int64_t v);
    FrameBuilder& le32(int offset, std::int64_t v);
    FrameBuilder& le64(int offset, std::int64_t v);
    FrameBuilder& be16(int offset, std::int64_t v);
    FrameBuilder& be32(int offset, std::int64_t v);
    FrameBuilder& gbk(int offset, int width, QStringView text);
    FrameBuilder& bytes(int offset, QByteArrayView data);
    FrameBuilder& fill(int offset, int count, std::uint8_t v);
    FrameBuilder& session(std::uint8_t b0, std::uint8_t b1); // bytes 260-261

    const Frame& frame() const { return frame_; }
    QByteArray toBytes() const { return toByteArray(frame_); }
    operator const Frame&() const { return frame_; }

private:
    Frame frame_{};
};

} // namespace frames
