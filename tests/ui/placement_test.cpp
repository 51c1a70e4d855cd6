// Placement tables: which rows apply at which scale, how design values are scaled, what a row sets
// on windowless and windowed controls, and the faults of a table.

#include "ui/control_array.h"
#include "ui/fonts.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/placement.h"
#include "ui_test_support.h"

#include <QListWidget>
#include <algorithm>
#include <gtest/gtest.h>

// A row names only what it sets; GCC 12 warns of the members a designated initializer leaves out.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using namespace uitest;
using ui::At;
using ui::Units;

namespace {

// A surface with a few controls of each kind.
struct Scene {
    Scene()
    {
        pictures.sizes = {{123, QSize(82, 80)}};
        pic1.setPictureSource(&pictures);
        for (int i = 0; i < 2; ++i) {
            lists[i] = new QListWidget(&pic1);
            lists[i]->setObjectName("Sysmsg");
            lists[i]->setProperty("Index", i);
        }
        tiles.Load(1);
        tiles.Load(2);
    }

    TestPictures pictures;
    ui::Surface pic1{"Pic1"};
    ui::Image compass{pic1, "ZhiNan"};
    ui::Label number{pic1, "Number"};
    ui::ControlArray<ui::Image> tiles{pic1, "MJ_Image"};
    QListWidget* lists[2] = {};
};

// clang-format off
constexpr ui::Placement kRows[] = {
    {.control = "ZhiNan", .left = 10, .top = 104, .width = 77, .height = 77},
    {.control = "Number", .at = At::FullScale, .left = 56, .top = 230},
    {.control = "Number", .at = At::SmallScale, .units = Units::Pixels, .left = 53, .top = 224},
    {.control = "MJ_Image", .index = 1, .left = 136, .top = 120, .width = 41, .height = 57},
    // A later row of the same control changes only what it gives.
    {.control = "MJ_Image", .index = 1, .at = At::SmallScale, .units = Units::Pixels, .top = 1.5},
    {.control = "Sysmsg", .index = 1, .units = Units::Pixels, .left = 312.5, .top = 709.5,
     .width = 281, .height = 13},
    {.control = "Sysmsg", .index = 0, .left = 312, .top = 696, .width = 281, .height = 26},
    {.control = "Number", .at = At::Definition, .units = Units::Pixels, .left = 1, .top = 2},
};
// clang-format on

} // namespace

TEST(Placements, EachScaleTakesItsRows)
{
    struct Case {
        double scale;
        QRectF compass;
        QPointF number;
        QRectF tile;
        QRect list0;
    };
    const Case cases[] = {
        {1, {10, 104, 77, 77}, {56, 230}, {136, 120, 41, 57}, {312, 696, 281, 26}},
        // Design values times the scale, never rounded on windowless controls; windowed controls
        // round half to even (243.75 to 244, 543.75 to 544, 20.3125 to 20).
        {0.78125,
         {7.8125, 81.25, 60.15625, 60.15625},
         {53, 224},
         {106.25, 1.5, 32.03125, 44.53125},
         {244, 544, 220, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        Scene fresh;
        ui::applyPlacements(kRows, fresh.pic1, c.scale, c.scale);
        const ui::Image& compass = fresh.compass;
        EXPECT_EQ(QRectF(compass.Left(), compass.Top(), compass.Width(), compass.Height()),
                  c.compass);
        EXPECT_EQ(QPointF(fresh.number.Left(), fresh.number.Top()), c.number);
        const ui::Image& tile = fresh.tiles[1];
        EXPECT_EQ(QRectF(tile.Left(), tile.Top(), tile.Width(), tile.Height()), c.tile);
        EXPECT_EQ(fresh.tiles[0].Left(), 0) << "element 0 has no row";
        EXPECT_EQ(fresh.lists[0]->geometry(), c.list0);
        // Pixels are not scaled: 312.5 rounds to 312, 709.5 to 710.
        EXPECT_EQ(fresh.lists[1]->geometry(), QRect(312, 710, 281, 13));
    }
}

TEST(Placements, DefinitionRowsApplyOnlyWithTheDefinition)
{
    Scene s;
    ui::applyDefinitions(kRows, s.pic1);
    EXPECT_EQ(QPointF(s.number.Left(), s.number.Top()), QPointF(1, 2));
    EXPECT_EQ(s.compass.Left(), 0) << "a layout row";
    ui::applyPlacements(kRows, s.pic1, 1, 1);
    EXPECT_EQ(QPointF(s.number.Left(), s.number.Top()), QPointF(56, 230));
}

TEST(Placements, FontsColoursPicturesAndVisibility)
{
    Scene s;
    constexpr ui::Placement rows[] = {
        {.control = "Number",
         .fontName = "楷体_GB2312",
         .fontSize = 18,
         .fontBold = true,
         .foreColor = ui::RGB(0, 255, 0),
         .backStyle = ui::Label::Transparent,
         .visible = false},
        {.control = "ZhiNan", .picture = 123},
        {.control = "Sysmsg", .index = 1, .fontSize = 8, .visible = false},
    };
    const QString family = s.lists[1]->font().family();
    ui::applyPlacements(rows, s.pic1, 1, 1);
    EXPECT_EQ(s.number.Font(), (ui::FontSpec{"楷体_GB2312", 18, true, false, false}));
    EXPECT_EQ(s.number.ForeColor(), ui::RGB(0, 255, 0));
    EXPECT_EQ(s.number.BackStyle(), ui::Label::Transparent);
    EXPECT_FALSE(s.number.Visible());
    EXPECT_EQ(s.compass.PictureId(), 123);
    EXPECT_EQ(s.compass.Width(), 82) << "an image without stretch takes its picture's size";
    EXPECT_EQ(s.lists[1]->font().pixelSize(), ui::fontPixelSize(8));
    EXPECT_EQ(s.lists[1]->font().family(), family) << "only the size changes";
    EXPECT_TRUE(s.lists[1]->isHidden());
    EXPECT_FALSE(s.lists[0]->isHidden());
}

TEST(Placements, ElementRangesStackingStateAndBackColours)
{
    Scene s;
    constexpr ui::Placement rows[] = {
        // Elements 1 and 2 to the front in that order, then the compass above them.
        {.control = "MJ_Image", .index = 1, .through = 2, .left = 5, .toFront = true},
        {.control = "ZhiNan",
         .width = 40,
         .height = 30,
         .picture = 123,
         .stretch = true,
         .enabled = false,
         .toFront = true},
        {.control = "Number", .backColor = ui::RGB(0, 0, 0)},
        {.control = "Sysmsg",
         .index = 0,
         .backColor = ui::RGB(0, 0, 0),
         .enabled = false,
         .toFront = true},
    };
    ui::applyPlacements(rows, s.pic1, 1, 1);
    EXPECT_EQ(s.tiles[0].Left(), 0);
    EXPECT_EQ(s.tiles[1].Left(), 5);
    EXPECT_EQ(s.tiles[2].Left(), 5);
    const std::vector<ui::Control*>& order = s.pic1.controls();
    const auto at = [&](const ui::Control& c) {
        return std::find(order.begin(), order.end(), &c) - order.begin();
    };
    EXPECT_LT(at(s.number), at(s.tiles[1]));
    EXPECT_LT(at(s.tiles[1]), at(s.tiles[2]));
    EXPECT_LT(at(s.tiles[2]), at(s.compass));
    EXPECT_EQ(s.compass.Width(), 40) << "stretch on before the picture keeps the size";
    EXPECT_EQ(s.compass.PictureId(), 123);
    EXPECT_FALSE(s.compass.Enabled());
    EXPECT_EQ(s.number.BackColor(), ui::RGB(0, 0, 0));
    EXPECT_EQ(s.lists[0]->palette().color(QPalette::Base), QColor(0, 0, 0));
    EXPECT_FALSE(s.lists[0]->isEnabled());
    EXPECT_EQ(s.pic1.children().last(), s.lists[0]);
}

TEST(Placements, FaultsOfTheTableThrow)
{
    Scene s;
    const ui::Placement faults[] = {
        {.control = "Nothing", .left = 1},
        {.control = "MJ_Image", .index = 3, .left = 1}, // not loaded
        {.control = "Sysmsg", .index = 2, .left = 1},
        {.control = "ZhiNan", .fontSize = 9},
        {.control = "Number", .picture = 123},
        {.control = "Sysmsg", .index = 0, .picture = 123},
        {.control = "Sysmsg", .index = 0, .backStyle = ui::Label::Opaque},
        {.control = "MJ_Image", .index = 1, .through = 3, .left = 1}, // 3 not loaded
        {.control = "MJ_Image", .index = 2, .through = 1, .left = 1},
        {.control = "Sysmsg", .index = 0, .stretch = true},
    };
    for (const ui::Placement& row : faults) {
        SCOPED_TRACE(row.control);
        EXPECT_THROW(ui::applyPlacements(std::span(&row, 1), s.pic1, 1, 1), std::logic_error);
    }
}
