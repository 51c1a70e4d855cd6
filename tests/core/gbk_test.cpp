#include "core/gbk.h"
#include "print.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using gbk::ByteRule;
using Bytes = std::vector<std::uint8_t>;

// "41 B0 A1" -> {0x41, 0xB0, 0xA1}
Bytes Hex(const char* text)
{
    Bytes bytes;
    std::istringstream in(text);
    unsigned value = 0;
    while (in >> std::hex >> value)
        bytes.push_back(static_cast<std::uint8_t>(value));
    return bytes;
}

Bytes ToBytes(const QByteArray& array)
{
    return Bytes(array.begin(), array.end());
}

// Lays the text's GBK bytes into the buffer at offset, a zero byte after them.
void Put(Bytes& buffer, std::size_t offset, const QString& text)
{
    const QByteArray bytes = gbk::encode(text);
    std::copy(bytes.begin(), bytes.end(), buffer.begin() + static_cast<std::ptrdiff_t>(offset));
    buffer[offset + static_cast<std::size_t>(bytes.size())] = 0;
}

const char* RuleName(ByteRule rule)
{
    switch (rule) {
    case ByteRule::SingleBytes:
        return "SingleBytes";
    case ByteRule::BytePairs:
        return "BytePairs";
    case ByteRule::Mixed:
        return "Mixed";
    case ByteRule::MixedTrailPastEnd:
        return "MixedTrailPastEnd";
    }
    return "?";
}

TEST(GbkCodec, EncodesAndDecodesMixedText)
{
    struct Case {
        const char16_t* text;
        const char* bytes;
    };
    const Case cases[] = {
        {u"", ""},
        {u"abc", "61 62 63"},
        {u"啊", "B0 A1"},
        {u"A啊b", "41 B0 A1 62"},
        {u"中文", "D6 D0 CE C4"},
        {u"沃岚麻将", "CE D6 E1 B0 C2 E9 BD AB"},
        {u"游戏将在15秒内开始", "D3 CE CF B7 BD AB D4 DA 31 35 C3 EB C4 DA BF AA CA BC"},
        {u"说道： hi", "CB B5 B5 C0 A3 BA 20 68 69"},
        {u"€5", "80 35"},
        {u"\u3000", "A1 A1"},
        {u"é", "A8 A6"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(ToBytes(gbk::encode(text)), Hex(c.bytes));
        const Bytes bytes = Hex(c.bytes);
        EXPECT_EQ(gbk::decode(QByteArrayView(bytes.data(), bytes.size())), text);
    }
}

TEST(GbkCodec, WritesAQuestionMarkForWhatGbkCannotHold)
{
    struct Case {
        const char16_t* text;
        const char* bytes;
    };
    const Case cases[] = {
        {u"\U0001F600", "3F"}, // one '?' for a character beyond the BMP
        {u"a\U0001F600b", "61 3F 62"},
        {u"\xD800", "3F"},         // a lone high surrogate at the end
        {u"\xD800x", "3F 78"},     // ... and before another character
        {u"\xDC00", "3F"},         // a lone low surrogate
        {u"한국", "3F 3F"},        // Hangul syllables
        {u"\uE000中", "3F D6 D0"}, // private use
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(ToBytes(gbk::encode(QStringView(c.text))), Hex(c.bytes));
    }
}

TEST(GbkCodec, DecodesBrokenBytesAsReplacementCharacters)
{
    struct Case {
        const char* bytes;
        std::u16string_view text;
    };
    using namespace std::string_view_literals;
    const Case cases[] = {
        {"FF", u"\uFFFD"sv},
        {"41 FF 42", u"A\uFFFDB"},
        {"B0", u"\uFFFD"}, // a lead byte with nothing after it
        {"41 B0", u"A\uFFFD"},
        {"81 30 41", u"\uFFFDA"}, // a lead byte swallows the byte after it
        {"A1 40 41", u"\uFFFDA"}, // a well-formed but unassigned pair
        {"B0 00 41", u"\uFFFDA"},
        {"00 41", u"\0A"sv},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const Bytes bytes = Hex(c.bytes);
        EXPECT_EQ(gbk::decode(QByteArrayView(bytes.data(), bytes.size())),
                  QString::fromUtf16(c.text.data(), c.text.size()));
    }
}

TEST(GbkCodec, ByteWidth)
{
    struct Case {
        char32_t ch;
        int width;
    };
    const Case cases[] = {
        {U'A', 1},  {U'\0', 1},  {U'~', 1},      {U'中', 2},         {U'，', 2},
        {U'é', 2},  {U'€', 1},   {U'\u3000', 2}, {U'\U0001F600', 1}, {U'\uE000', 1},
        {U'한', 1}, {0xD800, 1}, {0x110000, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << unsigned(c.ch));
        EXPECT_EQ(gbk::byteWidth(c.ch), c.width);
    }
}

TEST(GbkCodec, ConvertsOnSeveralThreadsAtOnce)
{
    const QString text = QStringLiteral("沃岚麻将 mahjong 东南西北 ").repeated(20);
    const QByteArray bytes = gbk::encode(text);
    std::vector<std::thread> threads;
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 500; ++i) {
                if (gbk::encode(text) != bytes || gbk::decode(bytes) != text)
                    ++failures[t];
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(failures, std::vector<int>(4, 0));
}

struct FieldCase {
    const char* name;
    const char* buffer; // the whole buffer, in hex
    std::size_t offset;
    std::size_t width;
    ByteRule rule;
    const char16_t* expected;
};

TEST(GbkField, ReadsEachByteRule)
{
    const FieldCase cases[] = {
        // One character per byte.
        {"single: ends at zero", "61 62 63 00 64", 0, 5, ByteRule::SingleBytes, u"abc"},
        {"single: full field", "61 62 63 64 65", 1, 3, ByteRule::SingleBytes, u"bcd"},
        {"single: high bytes alone", "41 B0 A1 80 FF", 0, 5, ByteRule::SingleBytes,
         u"A\uFFFD\uFFFD€\uFFFD"},
        {"single: cut at buffer end", "61 62", 0, 16, ByteRule::SingleBytes, u"ab"},
        {"single: offset past buffer", "61 62", 2, 4, ByteRule::SingleBytes, u""},

        // Byte pairs.
        {"pairs: two characters then zeros", "B0 A1 D6 D0 00 00 00 00", 0, 8, ByteRule::BytePairs,
         u"啊中"},
        {"pairs: zero first byte ends", "B0 A1 00 41 42 43 00 00", 0, 8, ByteRule::BytePairs,
         u"啊"},
        {"pairs: full field", "B0 A1 D6 D0 CE C4 B0 A1 D6 D0", 2, 6, ByteRule::BytePairs,
         u"中文啊"},
        {"pairs: single-byte pairs", "41 42 41 00 43 44", 0, 6, ByteRule::BytePairs, u"ABACD"},
        {"pairs: lead with zero trail", "B0 00 B0 A1", 0, 4, ByteRule::BytePairs, u"\uFFFD啊"},
        {"pairs: lead with bad trail", "B0 20 41 42", 0, 4, ByteRule::BytePairs, u"\uFFFDAB"},
        {"pairs: odd width drops last byte", "B0 A1 B0 A1", 0, 3, ByteRule::BytePairs, u"啊"},
        {"pairs: cut at buffer end", "B0 A1 B0", 0, 8, ByteRule::BytePairs, u"啊"},
        {"pairs: trailing zero pair only", "00 00", 0, 2, ByteRule::BytePairs, u""},

        // Mixed.
        {"mixed: nick example", "41 B0 A1 62 00 63", 0, 6, ByteRule::Mixed, u"A啊b"},
        {"mixed: full field", "41 B0 A1 62 63", 0, 4, ByteRule::Mixed, u"A啊b"},
        {"mixed: zero ends", "41 00 42", 0, 3, ByteRule::Mixed, u"A"},
        {"mixed: zero trail belongs to lead", "B0 00 41 00", 0, 4, ByteRule::Mixed, u"\uFFFDA"},
        {"mixed: bad trail consumed", "81 30 41", 0, 3, ByteRule::Mixed, u"\uFFFDA"},
        {"mixed: euro is single", "80 41", 0, 2, ByteRule::Mixed, u"€A"},
        {"mixed: lead on last byte alone", "41 42 B0 A1", 0, 3, ByteRule::Mixed, u"AB\uFFFD"},
        {"mixed: lead on buffer's last byte", "41 B0", 0, 16, ByteRule::Mixed, u"A"},
        {"mixed: offset at buffer end", "41 42", 2, 4, ByteRule::Mixed, u""},
        {"mixed: width zero", "41 42", 0, 0, ByteRule::Mixed, u""},

        // Mixed, finishing a character started on the field's last byte.
        {"past end: takes next byte", "41 42 B0 A1", 0, 3, ByteRule::MixedTrailPastEnd, u"AB啊"},
        {"past end: zero trail", "41 B0 00", 0, 2, ByteRule::MixedTrailPastEnd, u"A\uFFFD"},
        {"past end: field ends with buffer", "41 42 B0", 0, 3, ByteRule::MixedTrailPastEnd,
         u"AB\uFFFD"},
        {"past end: cut at buffer end", "41 B0", 0, 16, ByteRule::MixedTrailPastEnd, u"A"},
        {"past end: whole pair inside", "41 B0 A1 62", 0, 3, ByteRule::MixedTrailPastEnd, u"A啊"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " (" << RuleName(c.rule) << ")");
        const Bytes buffer = Hex(c.buffer);
        EXPECT_EQ(gbk::readField(buffer, c.offset, c.width, c.rule),
                  QString::fromUtf16(c.expected));
    }
}

TEST(GbkField, ReadsAFieldFilledWithDoubleByteCharacters)
{
    // 100 double-byte characters fill a 200-byte field in a frame and are read complete.
    Bytes frame(272, 0xEE);
    const QString text = QString(100, QChar(u'麻'));
    Put(frame, 16, text);
    EXPECT_EQ(gbk::readField(frame, 16, 200), text);
    EXPECT_EQ(gbk::readField(frame, 16, 200, ByteRule::BytePairs), text);
}

TEST(GbkField, ReadsBackWhatItWrites)
{
    const QStringList texts = {
        "", "abc", "麻将", "A中b文c", "系统提示：欢迎", "你对张三说 ：你好", "€€", "0123456789",
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        Bytes frame(64, 0xEE);
        Put(frame, 16, text);
        EXPECT_EQ(gbk::readField(frame, 16, 32), text);
        EXPECT_EQ(gbk::readField(frame, 16, 32, ByteRule::MixedTrailPastEnd), text);
    }
}

} // namespace
