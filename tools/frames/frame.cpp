#include "frame.h"

#include "core/gbk.h"

#include <cstring>

namespace frames {

FrameError::FrameError(const QString& what) : std::runtime_error(what.toStdString()) {}

namespace {

void checkField(int offset, int width)
{
    if (offset < 0 || width < 0 || offset > kFrameSize - width)
        throw FrameError(QStringLiteral("field of %1 bytes at offset %2 does not fit the frame")
                             .arg(width)
                             .arg(offset));
}

// A value fits a field of `width` bytes when it lies in the signed or the unsigned range.
void checkValue(std::int64_t value, int width)
{
    if (width >= 8)
        return;
    const std::int64_t low = -(std::int64_t{1} << (8 * width - 1));
    const std::int64_t high = (std::int64_t{1} << (8 * width)) - 1;
    if (value < low || value > high)
        throw FrameError(QStringLiteral("value %1 does not fit %2 bytes").arg(value).arg(width));
}

std::int64_t signExtend(std::uint64_t raw, int width, bool isSigned)
{
    if (width >= 8 || !isSigned)
        return static_cast<std::int64_t>(raw);
    const std::uint64_t signBit = std::uint64_t{1} << (8 * width - 1);
    if (raw & signBit)
        return static_cast<std::int64_t>(raw) - static_cast<std::int64_t>(signBit << 1);
    return static_cast<std::int64_t>(raw);
}

void checkWidth(int width, std::initializer_list<int> allowed)
{
    for (int w : allowed)
        if (w == width)
            return;
    throw FrameError(QStringLiteral("unsupported number width %1").arg(width));
}

} // namespace

void putU8(Frame& frame, int offset, std::int64_t value)
{
    checkField(offset, 1);
    checkValue(value, 1);
    frame[offset] = static_cast<std::uint8_t>(value & 0xFF);
}

void putLittleEndian(Frame& frame, int offset, int width, std::int64_t value)
{
    checkWidth(width, {2, 4, 8});
    checkField(offset, width);
    checkValue(value, width);
    const auto raw = static_cast<std::uint64_t>(value);
    for (int i = 0; i < width; ++i)
        frame[offset + i] = static_cast<std::uint8_t>(raw >> (8 * i));
}

void putBigEndian(Frame& frame, int offset, int width, std::int64_t value)
{
    checkWidth(width, {2, 4});
    checkField(offset, width);
    checkValue(value, width);
    const auto raw = static_cast<std::uint64_t>(value);
    for (int i = 0; i < width; ++i)
        frame[offset + i] = static_cast<std::uint8_t>(raw >> (8 * (width - 1 - i)));
}

void putGbk(Frame& frame, int offset, int width, QStringView text)
{
    checkField(offset, width);
    const QByteArray bytes = gbk::encode(text);
    if (bytes.size() > width)
        throw FrameError(QStringLiteral("text \"%1\" takes %2 bytes, the field only %3")
                             .arg(text)
                             .arg(bytes.size())
                             .arg(width));
    std::memset(frame.data() + offset, 0, static_cast<std::size_t>(width));
    std::memcpy(frame.data() + offset, bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void putBytes(Frame& frame, int offset, QByteArrayView bytes)
{
    if (bytes.size() > kFrameSize)
        throw FrameError(QStringLiteral("%1 bytes do not fit the frame").arg(bytes.size()));
    checkField(offset, static_cast<int>(bytes.size()));
    std::memcpy(frame.data() + offset, bytes.data(), static_cast<std::size_t>(bytes.size()));
}

void putFill(Frame& frame, int offset, int count, std::uint8_t value)
{
    checkField(offset, count);
    std::memset(frame.data() + offset, value, static_cast<std::size_t>(count));
}

std::uint8_t getU8(const Frame& frame, int offset)
{
    checkField(offset, 1);
    return frame[offset];
}

std::int64_t getLittleEndian(const Frame& frame, int offset, int width, bool isSigned)
{
    checkWidth(width, {2, 4, 8});
    checkField(offset, width);
    std::uint64_t raw = 0;
    for (int i = width - 1; i >= 0; --i)
        raw = (raw << 8) | frame[offset + i];
    return signExtend(raw, width, isSigned);
}

std::int64_t getBigEndian(const Frame& frame, int offset, int width, bool isSigned)
{
    checkWidth(width, {2, 4});
    checkField(offset, width);
    std::uint64_t raw = 0;
    for (int i = 0; i < width; ++i)
        raw = (raw << 8) | frame[offset + i];
    return signExtend(raw, width, isSigned);
}

QString getGbk(const Frame& frame, int offset, int width)
{
    checkField(offset, width);
    return gbk::readField(frame, static_cast<std::size_t>(offset), static_cast<std::size_t>(width),
                          gbk::ByteRule::Mixed);
}

QByteArray getBytes(const Frame& frame, int offset, int count)
{
    checkField(offset, count);
    return QByteArray(reinterpret_cast<const char*>(frame.data()) + offset, count);
}

Frame frameFromBytes(QByteArrayView bytes)
{
    if (bytes.size() != kFrameSize)
        throw FrameError(
            QStringLiteral("a frame has %1 bytes, not %2").arg(kFrameSize).arg(bytes.size()));
    Frame frame;
    std::memcpy(frame.data(), bytes.data(), kFrameSize);
    return frame;
}

QByteArray toByteArray(const Frame& frame)
{
    return QByteArray(reinterpret_cast<const char*>(frame.data()), kFrameSize);
}

Header decodeHeader(const Frame& frame)
{
    Header h;
    h.command = frame[2] * 256 + frame[3];
    h.spare = frame[5];
    h.seat = frame[6];
    h.param = frame[7];
    for (int i = 0; i < 4; ++i)
        h.value[i] = static_cast<std::int16_t>(getBigEndian(frame, 8 + 2 * i, 2, true));
    h.reservedClear = frame[0] == 0 && frame[1] == 0 && frame[4] == 0;
    return h;
}

QString hex(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes.toByteArray().toHex());
}

QString describe(const Frame& frame, Direction direction)
{
    const Header h = decodeHeader(frame);
    const QString name = commandName(h.command, direction);
    QString line = QString::number(h.command);
    if (!name.isEmpty())
        line += QStringLiteral(" (%1)").arg(name);
    line += QStringLiteral(" spare %1 seat %2 param %3 value %4 %5 %6 %7")
                .arg(h.spare)
                .arg(h.seat)
                .arg(h.param)
                .arg(h.value[0])
                .arg(h.value[1])
                .arg(h.value[2])
                .arg(h.value[3]);
    if (!h.reservedClear)
        line += QStringLiteral(" reserved %1 %2 %3").arg(frame[0]).arg(frame[1]).arg(frame[4]);
    line += QStringLiteral(" session %1").arg(hex(getBytes(frame, kSessionOffset, 2)));
    int end = kFrameSize;
    while (end > kBodyOffset && frame[end - 1] == 0)
        --end;
    if (end == kBodyOffset)
        line += QStringLiteral(" body zero");
    else
        line += QStringLiteral(" body[16..%1] %2")
                    .arg(end - 1)
                    .arg(hex(getBytes(frame, kBodyOffset, end - kBodyOffset)));
    return line;
}

FrameBuilder::FrameBuilder(int command)
{
    if (command < 0 || command > 0xFFFF)
        throw FrameError(QStringLiteral("there is no command %1").arg(command));
    putBigEndian(frame_, 2, 2, command);
}

FrameBuilder& FrameBuilder::spare(std::int64_t v)
{
    putU8(frame_, 5, v);
    return *this;
}

FrameBuilder& FrameBuilder::seat(std::int64_t v)
{
    putU8(frame_, 6, v);
    return *this;
}

FrameBuilder& FrameBuilder::param(std::int64_t v)
{
    putU8(frame_, 7, v);
    return *this;
}

FrameBuilder& FrameBuilder::value(int index, std::int64_t v)
{
    if (index < 0 || index > 3)
        throw FrameError(QStringLiteral("there is no header value %1").arg(index));
    putBigEndian(frame_, 8 + 2 * index, 2, v);
    return *this;
}

FrameBuilder& FrameBuilder::values(std::int64_t v0, std::int64_t v1, std::int64_t v2,
                                   std::int64_t v3)
{
    return value(0, v0).value(1, v1).value(2, v2).value(3, v3);
}

FrameBuilder& FrameBuilder::u8(int offset, std::int64_t v)
{
    putU8(frame_, offset, v);
    return *this;
}

FrameBuilder& FrameBuilder::le16(int offset, std::int64_t v)
{
    putLittleEndian(frame_, offset, 2, v);
    return *this;
}

FrameBuilder& FrameBuilder::le32(int offset, std::int64_t v)
{
    putLittleEndian(frame_, offset, 4, v);
    return *this;
}

FrameBuilder& FrameBuilder::le64(int offset, std::int64_t v)
{
    putLittleEndian(frame_, offset, 8, v);
    return *this;
}

FrameBuilder& FrameBuilder::be16(int offset, std::int64_t v)
{
    putBigEndian(frame_, offset, 2, v);
    return *this;
}

FrameBuilder& FrameBuilder::be32(int offset, std::int64_t v)
{
    putBigEndian(frame_, offset, 4, v);
    return *this;
}

FrameBuilder& FrameBuilder::gbk(int offset, int width, QStringView text)
{
    putGbk(frame_, offset, width, text);
    return *this;
}

FrameBuilder& FrameBuilder::bytes(int offset, QByteArrayView data)
{
    putBytes(frame_, offset, data);
    return *this;
}

FrameBuilder& FrameBuilder::fill(int offset, int count, std::uint8_t v)
{
    putFill(frame_, offset, count, v);
    return *this;
}

FrameBuilder& FrameBuilder::session(std::uint8_t b0, std::uint8_t b1)
{
    frame_[kSessionOffset] = b0;
    frame_[kSessionOffset + 1] = b1;
    return *this;
}

} // namespace frames
