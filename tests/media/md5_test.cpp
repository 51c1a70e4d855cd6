#include "core/vb.h"
#include "media/md5.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>

namespace {

// Test names from the rows' descriptions.
const auto caseName = [](const auto& info) {
    std::string name;
    for (char ch : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
};

struct DigestCase {
    const char* name;
    QByteArray input;
    const char* digest;
};

void PrintTo(const DigestCase& c, std::ostream* os)
{
    *os << c.name;
}

class Md5Digest : public ::testing::TestWithParam<DigestCase> {};

// The RFC 1321 test suite, then lengths around the block boundary: 55 bytes close in one block,
// 56..63 need a second block for the length, 64 and 65 start a second message block.
INSTANTIATE_TEST_SUITE_P(
    Rfc1321AndBlockBoundaries, Md5Digest,
    ::testing::Values(
        DigestCase{"empty", "", "d41d8cd98f00b204e9800998ecf8427e"},
        DigestCase{"a", "a", "0cc175b9c0f1b6a831c399e269772661"},
        DigestCase{"abc", "abc", "900150983cd24fb0d6963f7d28e17f72"},
        DigestCase{"message digest", "message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        DigestCase{"alphabet", "abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        DigestCase{"alphanumerics",
                   "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
                   "d174ab98d277d9f5a5611c2c9f419d9f"},
        DigestCase{"digits",
                   "1234567890123456789012345678901234567890"
                   "1234567890123456789012345678901234567890",
                   "57edf4a22be3c955ac49da2e2107b67a"},
        DigestCase{"55 bytes", QByteArray(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        DigestCase{"56 bytes", QByteArray(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        DigestCase{"63 bytes", QByteArray(63, 'a'), "b06521f39153d618550606be297466d5"},
        DigestCase{"64 bytes", QByteArray(64, 'a'), "014842d480b571495a4a0363793f7367"},
        DigestCase{"65 bytes", QByteArray(65, 'a'), "c743a45e0d2e6a95cb859adae0248435"},
        DigestCase{"a million a", QByteArray(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"}),
    caseName);

TEST_P(Md5Digest, BytesGiveTheKnownDigest)
{
    EXPECT_EQ(Md5OfBytes(GetParam().input), QLatin1String(GetParam().digest));
}

TEST_P(Md5Digest, TextGivesTheKnownDigestExceptWhenEmpty)
{
    const QString text = QString::fromLatin1(GetParam().input);
    EXPECT_EQ(Md5OfString(text), text.isEmpty() ? QString() : QLatin1String(GetParam().digest));
}

// Feeding the message in uneven pieces must give the same digest as feeding it at once: this
// exercises every path through the partial-block buffer.
TEST_P(Md5Digest, PiecewiseUpdatesGiveTheSameDigest)
{
    const QByteArray& input = GetParam().input;
    for (qsizetype piece : {1, 3, 7, 63, 64, 65, 200}) {
        Md5 md5;
        for (qsizetype pos = 0; pos < input.size(); pos += piece)
            md5.update(QByteArrayView(input).sliced(pos, std::min(piece, input.size() - pos)));
        EXPECT_EQ(Md5::toHex(md5.final()), QLatin1String(GetParam().digest))
            << "pieces of " << piece;
    }
}

TEST(Md5, FinalStartsANewMessage)
{
    Md5 md5;
    md5.update(QByteArrayView("garbage"));
    md5.final();
    md5.update(QByteArrayView("abc"));
    EXPECT_EQ(Md5::toHex(md5.final()), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Md5, StringIsDigestedOverItsGbkBytes)
{
    // printf '沃岚麻将' | iconv -f utf-8 -t gbk | md5sum
    EXPECT_EQ(Md5OfString(QStringLiteral("沃岚麻将")), "04ad4d6a447c5df886877e2a6c369012");
    // Mixed single- and double-byte characters, full-width punctuation included.
    EXPECT_EQ(Md5OfString(QStringLiteral("本游戏需从游戏大厅中启动！abc")),
              "432beb7a80425ccae41b63f92589b071");
}

TEST(Md5, BytesWithACountDigestOnlyThatMany)
{
    const QByteArray bytes = "abcdef";
    EXPECT_EQ(Md5OfBytes(bytes, 3), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Md5OfBytes(bytes, 0), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_THROW(Md5OfBytes(bytes, 7), vb::Error);
    EXPECT_THROW(Md5OfBytes(bytes, -1), vb::Error);
}

class Md5File : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(Md5File, KnownFilesGiveTheirDigest)
{
    EXPECT_EQ(Md5OfFile(write("fox.txt", "The quick brown fox jumps over the lazy dog")),
              "9e107d9d372bb6826bd81d3542a419d6");
    // Larger than the read chunk, and not a whole number of blocks.
    EXPECT_EQ(Md5OfFile(write("big.bin", QByteArray(3 * 1048576 + 7, 'a'))),
              "0f1e73b266306a333f55a71e1fbf5c47");
}

TEST_F(Md5File, EmptyFileGivesTheDigestOfEmptyInput)
{
    EXPECT_EQ(Md5OfFile(write("empty", {})), "d41d8cd98f00b204e9800998ecf8427e");
}

// A file that cannot be read must never match a digest, not even that of empty input.
TEST_F(Md5File, UnreadablePathGivesEmptyText)
{
    EXPECT_EQ(Md5OfFile(dir.filePath("missing.xml")), QString());
    EXPECT_EQ(Md5OfFile(dir.path()), QString()); // a folder
    EXPECT_EQ(Md5OfFile(QString()), QString());
}

} // namespace
