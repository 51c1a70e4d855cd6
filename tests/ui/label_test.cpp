// Labels: the font table, point sizes at 96 dpi, auto-size with and without word wrap, and the
// colours they paint.

#include "ui/fonts.h"
#include "ui/label.h"
#include "ui_test_support.h"

#include <QFontInfo>
#include <gtest/gtest.h>

using namespace uitest;

TEST(Fonts, NamesMapToInstalledFamilies)
{
    struct Case {
        const char* name;
        const char* family;
    };
    const Case cases[] = {
        {"宋体", "AR PL UMing CN"},      {"楷体_GB2312", "AR PL UKai CN"},
        {"SimSun", "AR PL UMing CN"},    {"Tahoma", "WenQuanYi Micro Hei"},
        {"黑体", "WenQuanYi Micro Hei"}, {"", "WenQuanYi Micro Hei"},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(ui::fontFamily(name), c.family) << c.name;
        // The family is really there: Qt does not fall back to another one.
        ui::FontSpec spec;
        spec.name = name;
        EXPECT_EQ(QFontInfo(ui::toQFont(spec)).family(), c.family) << c.name;
    }
}

TEST(Fonts, PointsToPixelsAt96Dpi)
{
    const std::pair<double, int> cases[] = {{9, 12},     {10, 13}, {10.5, 14}, {12, 16},
                                            {14.25, 19}, {8, 11},  {0, 1},     {-3, 1}};
    for (const auto& [points, pixels] : cases)
        EXPECT_EQ(ui::fontPixelSize(points), pixels) << points;
    ui::FontSpec spec;
    spec.size = 14.25;
    spec.bold = true;
    spec.underline = true;
    const QFont font = ui::toQFont(spec);
    EXPECT_EQ(font.pixelSize(), 19);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.underline());
    EXPECT_FALSE(font.italic());
}

TEST(LabelAutoSize, FitsTheCaptionAndKeepsItsPlace)
{
    ui::Surface s("Pic1");
    ui::Label a(s, "A");
    a.Move(442.5, 10.5, 7, 7);
    a.setCaption("东南西北");
    EXPECT_EQ(a.Width(), 7); // AutoSize off: the caption does not size the label

    a.setAutoSize(true);
    const double fourWide = a.Width();
    const double oneLine = a.Height();
    EXPECT_GT(fourWide, 7);
    EXPECT_GE(oneLine, 12);
    EXPECT_EQ(a.Left(), 442.5);
    EXPECT_EQ(a.Top(), 10.5);

    a.setCaption("东南西北东南西北");
    EXPECT_GT(a.Width(), 1.8 * fourWide);
    EXPECT_EQ(a.Height(), oneLine);

    a.setCaption("东南西北\r\n东");
    EXPECT_EQ(a.Width(), fourWide);
    EXPECT_GT(a.Height(), 1.8 * oneLine);

    a.setCaption("东南西北");
    a.setFontSize(18);
    EXPECT_GT(a.Width(), fourWide);
    EXPECT_GT(a.Height(), oneLine);
}

TEST(LabelAutoSize, WordWrapKeepsTheWidthAndGrowsDown)
{
    ui::Surface s("Pic1");
    ui::Label a(s, "A");
    a.Move(0, 0, 60, 5);
    a.setWordWrap(true);
    a.setAutoSize(true);
    a.setCaption("游戏将在15秒内开始，请做好准备");
    EXPECT_EQ(a.Width(), 60);
    const double wrapped = a.Height();
    a.setCaption("开始");
    const double oneLine = a.Height();
    EXPECT_GT(wrapped, 2 * oneLine);
    // A wider label holds the text in fewer lines.
    a.setCaption("游戏将在15秒内开始，请做好准备");
    a.setWidth(400);
    EXPECT_EQ(a.Height(), oneLine);
}

TEST(LabelAutoSize, EmptyCaptionKeepsOneLine)
{
    ui::Surface s("Pic1");
    ui::Label a(s, "A");
    a.setAutoSize(true);
    a.setCaption("东");
    const double oneLine = a.Height();
    a.setCaption("");
    EXPECT_EQ(a.Width(), 0);
    EXPECT_EQ(a.Height(), oneLine);
}

TEST(LabelPaint, OpaqueTransparentAndDisabled)
{
    ui::Surface s("Pic1");
    s.resize(100, 40);
    s.setBackColor(ui::RGB(0, 0, 255));
    ui::Label opaque(s, "Opaque");
    opaque.Move(0, 0, 40, 40);
    opaque.setBackColor(ui::RGB(255, 255, 255));
    opaque.setForeColor(ui::RGB(255, 0, 0));
    opaque.setFontSize(20);
    opaque.setCaption("■");
    ui::Label clear(s, "Clear");
    clear.Move(50, 0, 40, 40);
    clear.setBackStyle(ui::Label::Transparent);
    clear.setForeColor(ui::RGB(0, 255, 0));
    clear.setFontSize(20);
    clear.setCaption("■");

    const auto colours = [&s](QRect area) {
        const QImage shot = s.grab().toImage();
        QSet<QRgb> seen;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                seen.insert(shot.pixel(x, y) & 0xFFFFFF);
        return seen;
    };
    const QSet<QRgb> left = colours(QRect(0, 0, 40, 40));
    EXPECT_TRUE(left.contains(0xFFFFFF));
    EXPECT_TRUE(left.contains(0xFF0000));
    EXPECT_FALSE(left.contains(0x0000FF));
    const QSet<QRgb> right = colours(QRect(50, 0, 40, 40));
    EXPECT_TRUE(right.contains(0x0000FF)); // the surface shows through
    EXPECT_TRUE(right.contains(0x00FF00));

    opaque.setEnabled(false); // grey text
    const QSet<QRgb> greyed = colours(QRect(0, 0, 40, 40));
    EXPECT_FALSE(greyed.contains(0xFF0000));
    EXPECT_TRUE(greyed.contains(ui::toQColor(ui::kGrayText).rgb() & 0xFFFFFF));
}
