#include "core/gbk.h"

#include <QtEndian>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace gbk {
namespace {

constexpr const char* kCodePage = "GBK";
constexpr const char* kUtf16 = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? "UTF-16LE" : "UTF-16BE";

bool IsLead(std::uint8_t byte)
{
    return byte >= 0x81 && byte <= 0xFE;
}

// One iconv conversion, opened once per thread and kept: opening costs far more than converting
// the few bytes of a frame field.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from))
    {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("iconv cannot convert between GBK and UTF-16");
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts until the input is used up (returns 0) or a sequence cannot be converted (returns
    // EILSEQ, or EINVAL for an incomplete one at the end); `in` and `out` then point at it.
    int convert(const char*& in, std::size_t& inLeft, char*& out, std::size_t& outLeft)
    {
        const std::size_t result = iconv(cd_, const_cast<char**>(&in), &inLeft, &out, &outLeft);
        return result == static_cast<std::size_t>(-1) ? errno : 0;
    }

private:
    iconv_t cd_;
};

Converter& Encoder()
{
    thread_local Converter converter(kCodePage, kUtf16);
    return converter;
}

Converter& Decoder()
{
    thread_local Converter converter(kUtf16, kCodePage);
    return converter;
}

// Appends the text of `size` bytes: every byte yields at most one UTF-16 unit.
void AppendDecoded(QString& out, const std::uint8_t* bytes, std::size_t size)
{
    const qsizetype start = out.size();
    out.resize(start + static_cast<qsizetype>(size));
    char16_t* const begin = reinterpret_cast<char16_t*>(out.data()) + start;
    char16_t* dst = begin;
    std::size_t i = 0;
    while (i < size) {
        if (bytes[i] < 0x80) { // ASCII needs no conversion
            *dst++ = bytes[i++];
            continue;
        }
        const char* in = reinterpret_cast<const char*>(bytes + i);
        std::size_t inLeft = size - i;
        char* to = reinterpret_cast<char*>(dst);
        std::size_t toLeft = inLeft * sizeof(char16_t);
        const int error = Decoder().convert(in, inLeft, to, toLeft);
        dst = reinterpret_cast<char16_t*>(to);
        i = size - inLeft;
        if (error == 0)
            break;
        // No character here: a lead byte swallows the byte after it, as the frame readers do.
        *dst++ = u'\uFFFD';
        i += IsLead(bytes[i]) && i + 1 < size ? 2 : 1;
    }
    out.resize(start + (dst - begin));
}

bool IsHighSurrogate(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

// Writes the GBK bytes of `text` to `dst`, which holds two bytes per UTF-16 unit; returns the end.
char* EncodeTo(char* dst, const char16_t* text, std::size_t size)
{
    std::size_t i = 0;
    while (i < size) {
        if (text[i] < 0x80) { // ASCII needs no conversion
            *dst++ = static_cast<char>(text[i++]);
            continue;
        }
        const char* in = reinterpret_cast<const char*>(text + i);
        std::size_t inLeft = (size - i) * sizeof(char16_t);
        std::size_t toLeft = (size - i) * 2;
        const int error = Encoder().convert(in, inLeft, dst, toLeft);
        i = size - inLeft / sizeof(char16_t);
        if (error == 0)
            break;
        // A character GBK cannot hold, or a lone surrogate: one '?' per character.
        *dst++ = '?';
        i += IsHighSurrogate(text[i]) && i + 1 < size && IsLowSurrogate(text[i + 1]) ? 2 : 1;
    }
    return dst;
}

QString ReadSingleBytes(std::span<const std::uint8_t> field)
{
    QString text;
    for (const std::uint8_t byte : field) {
        if (byte == 0)
            break;
        AppendDecoded(text, &byte, 1);
    }
    return text;
}

QString ReadBytePairs(std::span<const std::uint8_t> field)
{
    QString text;
    for (std::size_t i = 0; i + 1 < field.size(); i += 2) {
        if (field[i] == 0)
            break;
        AppendDecoded(text, &field[i], field[i + 1] == 0 ? 1 : 2);
    }
    return text;
}

// `field` holds the field's bytes, `reach` the bytes readable from its start: the field's size, or
// one more when a lead byte on the field's last byte may take its trail from past the field.
// `cut` tells that the buffer ended inside the field.
QString ReadMixed(const std::uint8_t* field, std::size_t size, std::size_t reach, bool cut)
{
    std::size_t end = 0;
    while (end < size && field[end] != 0)
        end += IsLead(field[end]) ? 2 : 1;
    if (end > reach) {
        // A lead byte at the end without its trail: a character the buffer cut is not read; a
        // lead byte on the field's own last byte stands alone and decodes as U+FFFD.
        end = cut ? end - 2 : reach;
    }
    QString text;
    AppendDecoded(text, field, end);
    return text;
}

} // namespace

QByteArray encode(QStringView text)
{
    const auto size = static_cast<std::size_t>(text.size());
    QByteArray bytes(static_cast<qsizetype>(size * 2), Qt::Uninitialized);
    const char* end = EncodeTo(bytes.data(), reinterpret_cast<const char16_t*>(text.utf16()), size);
    bytes.truncate(end - bytes.data());
    return bytes;
}

QString decode(QByteArrayView bytes)
{
    QString text;
    AppendDecoded(text, reinterpret_cast<const std::uint8_t*>(bytes.data()),
                  static_cast<std::size_t>(bytes.size()));
    return text;
}

int byteWidth(char32_t ch)
{
    if (ch < 0x80 || ch > 0xFFFF)
        return 1; // ASCII, or '?' for what lies beyond the Basic Multilingual Plane
    const char16_t unit = static_cast<char16_t>(ch);
    char bytes[2];
    return static_cast<int>(EncodeTo(bytes, &unit, 1) - bytes);
}

QString readField(std::span<const std::uint8_t> buffer, std::size_t offset, std::size_t width,
                  ByteRule rule)
{
    if (offset >= buffer.size())
        return {};
    const std::size_t available = buffer.size() - offset;
    const bool cut = width > available;
    const std::size_t size = cut ? available : width;
    const std::uint8_t* field = buffer.data() + offset;
    switch (rule) {
    case ByteRule::SingleBytes:
        return ReadSingleBytes({field, size});
    case ByteRule::BytePairs:
        return ReadBytePairs({field, size});
    case ByteRule::Mixed:
        return ReadMixed(field, size, size, cut);
    case ByteRule::MixedTrailPastEnd:
        return ReadMixed(field, size, size < available ? size + 1 : size, cut);
    }
    return {};
}

} // namespace gbk
