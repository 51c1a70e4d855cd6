// The model of a control: geometry kept unrounded, Move keeping what it is not given, invalid
// sizes, and the picture of an Image (by id from the picture source, stretched or natural size).

#include "core/vb.h"
#include "ui/colors.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui_test_support.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace uitest;

TEST(ControlGeometry, ValuesAreNeverRounded)
{
    ui::Surface s("Pic1");
    ui::Image a(s, "A");
    a.Move(442.5, 120.25, 40.75, 57.5);
    EXPECT_EQ(a.Left(), 442.5);
    EXPECT_EQ(a.Top(), 120.25);
    EXPECT_EQ(a.Width(), 40.75);
    EXPECT_EQ(a.Height(), 57.5);
    a.setLeft(a.Left() + 0.5);
    EXPECT_EQ(a.Left(), 443.0);
    a.setTop(-3.5); // off the surface is allowed
    EXPECT_EQ(a.Top(), -3.5);
}

TEST(ControlGeometry, PaintRectRoundsHalfToEven)
{
    struct Case {
        double left, top, width, height;
        QRect painted;
    };
    const Case cases[] = {
        {442.5, 120.5, 40.5, 57.5, QRect(442, 120, 40, 58)},
        {443.5, 121.5, 41.5, 56.5, QRect(444, 122, 42, 56)},
        {-2.5, -0.4, 0.6, 0, QRect(-2, 0, 1, 0)},
        {10.49, 10.51, 1e12, 3, QRect(10, 11, 1 << 24, 3)},
    };
    ui::Surface s("Pic1");
    ui::Image a(s, "A");
    for (const Case& c : cases) {
        a.Move(c.left, c.top, c.width, c.height);
        EXPECT_EQ(a.paintRect(), c.painted) << c.left;
    }
}

TEST(ControlGeometry, MoveKeepsWhatItIsNotGiven)
{
    ui::Surface s("Pic1");
    ui::Label a(s, "A");
    a.Move(1, 2, 3, 4);
    a.Move(10);
    EXPECT_EQ(a.paintRect(), QRect(10, 2, 3, 4));
    a.Move(11, 12);
    EXPECT_EQ(a.paintRect(), QRect(11, 12, 3, 4));
    a.Move(13, 14, 15);
    EXPECT_EQ(a.paintRect(), QRect(13, 14, 15, 4));
    a.Move(13, std::nullopt, std::nullopt, 16.5);
    EXPECT_EQ(a.Height(), 16.5);
    EXPECT_EQ(a.Top(), 14);
}

TEST(ControlGeometry, InvalidValuesRaiseInvalidPropertyValue)
{
    ui::Surface s("Pic1");
    ui::Image a(s, "A");
    a.Move(1, 2, 3, 4);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<std::function<void()>> calls = {
        [&] { a.setWidth(-1); }, [&] { a.setHeight(-0.5); },   [&] { a.setLeft(nan); },
        [&] { a.setTop(inf); },  [&] { a.Move(0, 0, -2, 5); }, [&] { a.Move(0, 0, 5, nan); },
        [&] { a.Move(nan); },
    };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        try {
            calls[i]();
            ADD_FAILURE() << "call " << i << " did not raise";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), ui::kInvalidPropertyValue) << i;
        }
        // Nothing of a refused Move is applied.
        EXPECT_EQ(a.paintRect(), QRect(1, 2, 3, 4)) << i;
    }
}

TEST(ControlProperties, TagToolTipAndEnabled)
{
    ui::Surface s("Pic1");
    ui::Label a(s, "A");
    EXPECT_TRUE(a.Visible());
    EXPECT_TRUE(a.Enabled());
    a.Tag = "12";
    a.setToolTipText("提示");
    a.setEnabled(false);
    EXPECT_EQ(a.Tag, "12");
    EXPECT_EQ(a.ToolTipText(), "提示");
    EXPECT_FALSE(a.Enabled());
}

class ImagePicture : public ::testing::Test {
protected:
    void SetUp() override
    {
        pictures.sizes = {{201, QSize(52, 59)}, {202, QSize(36, 50)}};
        s.setPictureSource(&pictures);
    }
    TestPictures pictures;
    ui::Surface s{"Pic1"};
};

TEST_F(ImagePicture, NaturalSizeTakesThePicturesSize)
{
    ui::Image a(s, "A");
    a.Move(10.5, 20, 5, 5);
    ASSERT_TRUE(a.setPicture(201));
    EXPECT_EQ(a.PictureId(), 201);
    EXPECT_EQ(a.Left(), 10.5);
    EXPECT_EQ(a.Width(), 52);
    EXPECT_EQ(a.Height(), 59);
    // A size set afterwards holds until the next picture.
    a.setWidth(20);
    EXPECT_EQ(a.Width(), 20);
    ASSERT_TRUE(a.setPicture(202));
    EXPECT_EQ(a.Width(), 36);
    EXPECT_EQ(a.Height(), 50);
}

TEST_F(ImagePicture, StretchKeepsTheControlsSize)
{
    ui::Image a(s, "A");
    a.setStretch(true);
    a.Move(0, 0, 41, 57);
    ASSERT_TRUE(a.setPicture(201));
    EXPECT_EQ(a.Width(), 41);
    EXPECT_EQ(a.Height(), 57);
    // Switching stretch off gives the control the picture's size, as VB does.
    a.setStretch(false);
    EXPECT_EQ(a.Width(), 52);
    EXPECT_EQ(a.Height(), 59);
}

TEST_F(ImagePicture, MissingPictureKeepsTheOldOne)
{
    ui::Image a(s, "A");
    ASSERT_TRUE(a.setPicture(201));
    EXPECT_FALSE(a.setPicture(999));
    EXPECT_EQ(a.PictureId(), 201);
    EXPECT_FALSE(a.picture().isNull());

    ui::Surface bare("Bare"); // no picture source at all
    ui::Image b(bare, "B");
    EXPECT_FALSE(b.setPicture(201));
    EXPECT_EQ(b.PictureId(), 0);
}

TEST_F(ImagePicture, SurfacePictureTakenFromAControlAndCleared)
{
    ui::Image a(s, "A");
    ASSERT_TRUE(a.setPicture(202));
    s.setPicture(a.picture());
    EXPECT_EQ(s.picture().id, 202);
    s.clearPicture();
    EXPECT_TRUE(s.picture().isNull());
}

TEST_F(ImagePicture, PictureCopiedFromAnotherControlKeepsItsId)
{
    ui::Image a(s, "A"), b(s, "B");
    ASSERT_TRUE(a.setPicture(202));
    b.setPicture(a.picture());
    EXPECT_EQ(b.PictureId(), 202);
    EXPECT_EQ(b.Width(), 36);
    b.clearPicture();
    EXPECT_EQ(b.PictureId(), 0);
    EXPECT_TRUE(b.picture().isNull());
    EXPECT_EQ(b.Width(), 36); // no picture: the size stays
}

TEST_F(ImagePicture, PaintsStretchedOrAtNaturalSize)
{
    s.resize(120, 80);
    s.setBackColor(ui::RGB(0, 0, 0));
    ui::Image stretched(s, "Stretched");
    stretched.setStretch(true);
    stretched.Move(0, 0, 100, 10);
    stretched.setPicture(201);
    ui::Image natural(s, "Natural");
    natural.Move(0, 20);
    natural.setPicture(202);
    const QImage shot = s.grab().toImage();
    const QRgb c201 = QColor::fromHsv((201 * 37) % 360, 200, 200).rgb();
    const QRgb c202 = QColor::fromHsv((202 * 37) % 360, 200, 200).rgb();
    EXPECT_EQ(shot.pixel(99, 9), c201);
    EXPECT_EQ(shot.pixel(50, 10), qRgb(0, 0, 0));
    EXPECT_EQ(shot.pixel(35, 69), c202);
    EXPECT_EQ(shot.pixel(36, 20), qRgb(0, 0, 0));
}

TEST(Colors, VbLongsAndSystemColours)
{
    EXPECT_EQ(ui::toQColor(255), QColor(255, 0, 0));
    EXPECT_EQ(ui::toQColor(0xFF00), QColor(0, 255, 0));
    EXPECT_EQ(ui::toQColor(0xC0FFFF), QColor(255, 255, 192));
    EXPECT_EQ(ui::RGB(255, 255, 192), 0xC0FFFFu);
    EXPECT_EQ(ui::toQColor(ui::kButtonFace), QColor(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(ui::toQColor(0x80000005), QColor(Qt::white)); // window background
    EXPECT_EQ(ui::toQColor(0x800000FF), QColor(Qt::black)); // no such system colour
}
