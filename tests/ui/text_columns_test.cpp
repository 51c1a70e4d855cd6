// Text by display columns: wrapping, padding and the width of a character.

#include "core/vb.h"
#include "ui/line_list.h"
#include "ui/text_columns.h"

#include <gtest/gtest.h>

namespace {

struct WrapCase {
    const char* what;
    QString text;
    int width;
    QStringList lines;
};

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, Lines)
{
    const WrapCase& row = GetParam();
    EXPECT_EQ(ui::WrapByColumns(row.text, row.width), row.lines) << row.what;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Wrapping,
    ::testing::Values(
        WrapCase{"empty", QString(), 38, {}},
        WrapCase{"starts with NUL", QString(QChar(0)) + QStringLiteral("abc"), 38, {}},
        WrapCase{"ends at the first NUL",
                 QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"),
                 38,
                 {" ab"}},
        WrapCase{"fits one line", QStringLiteral("0123456789"), 38, {" 0123456789"}},
        WrapCase{
            "ten letters at width 4", QStringLiteral("abcdefghij"), 4, {" abcd", " efgh", " ij"}},
        WrapCase{"three double-byte at width 4", QStringLiteral("中文字"), 4, {" 中文", " 字"}},
        WrapCase{
            "closes after passing the width", QStringLiteral("ab中文x"), 5, {" ab中文", " x"}}));

TEST(Padding, RightAligned)
{
    EXPECT_EQ(ui::PadRight(QStringLiteral("12"), 5), QStringLiteral("   12"));
    EXPECT_EQ(ui::PadRight(QStringLiteral("123456"), 5), QStringLiteral("123456"));
    EXPECT_EQ(ui::PadRight(QString(), 2), QStringLiteral("  "));
}

TEST(SingleByteChars, FirstCharacterDecides)
{
    EXPECT_TRUE(ui::IsSingleByteChar(QStringLiteral("a中")));
    EXPECT_FALSE(ui::IsSingleByteChar(QStringLiteral("中a")));
    EXPECT_THROW(ui::IsSingleByteChar(QString()), vb::Error);
}

TEST(WrappedText, AddWrappedTextAppendsTheLines)
{
    ui::LineList list;
    list.addItem(QStringLiteral("old"));
    ui::AddWrappedText(list, QStringLiteral("abcdefghij"), 4);
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(list.text(3), QStringLiteral(" ij"));
}

} // namespace
