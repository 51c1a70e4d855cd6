#include "table/table_layout.h"

#include "ui/label.h"

// A row names only what it sets; GCC 12 warns of the members a designated initializer leaves out.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace table {

namespace {

using ui::At;
using ui::Units;

// The seat labels' text, red 128, green 255, blue 255.
constexpr ui::VbColor kLightCyan = 0xFFFF80;

// One row a line or two, as a table reads.
// clang-format off
constexpr ui::Placement kRows[] = {
    // Defined with the window.
    {.control = "Location", .at = At::Definition, .fontSize = 12,
     .backStyle = ui::Label::Transparent},
    // The notice lists stand here until the table layout places them.
    {.control = "Sysmsg", .index = 0, .at = At::Definition, .units = Units::Pixels,
     .left = 784, .top = 612, .width = 232, .height = 72},
    {.control = "Sysmsg", .index = 1, .at = At::Definition, .units = Units::Pixels,
     .left = 784, .top = 688, .width = 232, .height = 72},

    // Start-up, once the scale is known.
    {.control = "ZhiNan", .left = 10, .top = 104, .width = 77, .height = 77},
    {.control = "Host", .at = At::SmallScale, .units = Units::Pixels, .left = 6, .top = 192},
    {.control = "Zhuang", .at = At::SmallScale, .units = Units::Pixels, .left = 45, .top = 192},
    {.control = "Sysmsg", .index = 0, .at = At::SmallScale, .fontSize = 8},
    {.control = "Sysmsg", .index = 1, .at = At::SmallScale, .fontSize = 8},
    {.control = "Time_Img", .at = At::SmallScale, .units = Units::Pixels, .left = 6, .top = 570},
    {.control = "Number", .at = At::SmallScale, .units = Units::Pixels, .left = 53, .top = 224},

    // The seats, by RelSeat: 0 the own seat at the lower left, 1..3 the opponents in the top strip.
    {.control = "img_vip", .index = 0, .at = At::Definition, .units = Units::Pixels, .width = 41,
     .height = 35},
    {.control = "img_vip", .index = 1, .at = At::Definition, .units = Units::Pixels, .width = 41,
     .height = 35},
    {.control = "img_vip", .index = 2, .at = At::Definition, .units = Units::Pixels, .width = 41,
     .height = 35},
    {.control = "img_vip", .index = 3, .at = At::Definition, .units = Units::Pixels, .width = 41,
     .height = 35},
    {.control = "Nid", .index = 0, .at = At::Definition, .units = Units::Pixels, .width = 161,
     .height = 25,
     .foreColor = kLightCyan, .backStyle = ui::Label::Transparent},
    {.control = "Nid", .index = 1, .at = At::Definition, .units = Units::Pixels, .width = 161,
     .height = 25,
     .foreColor = kLightCyan, .backStyle = ui::Label::Transparent},
    {.control = "Nid", .index = 2, .at = At::Definition, .units = Units::Pixels, .width = 161,
     .height = 25,
     .foreColor = kLightCyan, .backStyle = ui::Label::Transparent},
    {.control = "Nid", .index = 3, .at = At::Definition, .units = Units::Pixels, .width = 161,
     .height = 25,
     .foreColor = kLightCyan, .backStyle = ui::Label::Transparent},
    {.control = "Cash", .index = 0, .at = At::Definition, .units = Units::Pixels, .width = 161,
     .height = 17,
     .foreColor = kLightCyan, .backStyle = ui::Label::Transparent},
    {.control = "Cash", .index = 1, .at = At::Definition, .units = Units::Pixels, .width = 161,
     .height = 17,
     .foreColor = kLightCyan, .backStyle = ui::Label::Transparent},
    {.control = "Cash", .index = 2, .at = At::Definition, .units = Units::Pixels, .width = 161,
     .height = 17,
     .foreColor = kLightCyan, .backStyle = ui::Label::Transparent},
    {.control = "Cash", .index = 3, .at = At::Definition, .units = Units::Pixels, .width = 161,
     .height = 17,
     .foreColor = kLightCyan, .backStyle = ui::Label::Transparent},
    {.control = "Level", .index = 0, .at = At::Definition, .units = Units::Pixels, .width = 161,
     .height = 17,
     .fontName = "宋体", .fontSize = 10.5, .foreColor = kLightCyan,
     .backStyle = ui::Label::Transparent},
    {.control = "Level", .index = 1, .at = At::Definition, .units = Units::Pixels, .width = 161,
     .height = 17,
     .fontName = "宋体", .fontSize = 10.5, .foreColor = kLightCyan,
     .backStyle = ui::Label::Transparent},
    {.control = "Level", .index = 2, .at = At::Definition, .units = Units::Pixels, .width = 161,
     .height = 17,
     .fontName = "宋体", .fontSize = 10.5, .foreColor = kLightCyan,
     .backStyle = ui::Label::Transparent},
    {.control = "Level", .index = 3, .at = At::Definition, .units = Units::Pixels, .width = 161,
     .height = 17,
     .fontName = "宋体", .fontSize = 10.5, .foreColor = kLightCyan,
     .backStyle = ui::Label::Transparent},
    {.control = "Tou", .index = 0, .left = 10, .top = 668,
     .width = 85, .height = 90, .visible = true},
    {.control = "Tou", .index = 1, .left = 7, .top = 15,
     .width = 70, .height = 62, .visible = true},
    {.control = "Tou", .index = 2, .left = 350, .top = 15,
     .width = 70, .height = 62, .visible = true},
    {.control = "Tou", .index = 3, .left = 693, .top = 15,
     .width = 70, .height = 62, .visible = true},
    {.control = "img_vip", .index = 0, .left = 68, .top = 730, .visible = false},
    {.control = "img_vip", .index = 1, .left = 50, .top = 60, .visible = false},
    {.control = "img_vip", .index = 2, .left = 394, .top = 60, .visible = false},
    {.control = "img_vip", .index = 3, .left = 740, .top = 60, .visible = false},
    {.control = "Nid", .index = 0, .left = 181, .top = 700, .visible = true},
    {.control = "Cash", .index = 0, .left = 181, .top = 724, .visible = true},
    {.control = "Level", .index = 0, .left = 181, .top = 744, .visible = true},
    {.control = "Nid", .index = 1, .left = 165, .top = 15, .visible = true},
    {.control = "Cash", .index = 1, .left = 165, .top = 40, .visible = true},
    {.control = "Level", .index = 1, .left = 165, .top = 64, .visible = true},
    {.control = "Nid", .index = 2, .left = 509, .top = 15, .visible = true},
    {.control = "Cash", .index = 2, .left = 509, .top = 40, .visible = true},
    {.control = "Level", .index = 2, .left = 509, .top = 64, .visible = true},
    {.control = "Nid", .index = 3, .left = 852, .top = 15, .visible = true},
    {.control = "Cash", .index = 3, .left = 852, .top = 40, .visible = true},
    {.control = "Level", .index = 3, .left = 852, .top = 64, .visible = true},
    {.control = "Cash", .index = 1, .at = At::SmallScale, .fontSize = 8},
    {.control = "Cash", .index = 2, .at = At::SmallScale, .fontSize = 8},
    {.control = "Cash", .index = 3, .at = At::SmallScale, .fontSize = 8},
    {.control = "Level", .index = 0, .at = At::SmallScale, .fontSize = 8},
    {.control = "Level", .index = 1, .at = At::SmallScale, .fontSize = 8},
    {.control = "Level", .index = 2, .at = At::SmallScale, .fontSize = 8},
    {.control = "Level", .index = 3, .at = At::SmallScale, .fontSize = 8},
    {.control = "OK", .index = 0, .left = 460, .top = 560,
     .width = 51, .height = 55, .visible = false},
    {.control = "OK", .index = 1, .left = 110, .top = 280,
     .width = 51, .height = 55, .visible = false},
    {.control = "OK", .index = 2, .left = 460, .top = 130,
     .width = 51, .height = 55, .visible = false},
    {.control = "OK", .index = 3, .left = 865, .top = 280,
     .width = 51, .height = 55, .visible = false},

    // The hand: the bao panel at the upper right and the bao tile inside it.
    {.control = "KaiPo", .at = At::Definition, .units = Units::Pixels, .left = 920, .top = 136,
     .width = 74, .height = 130},
    {.control = "KP_Image", .at = At::Definition, .units = Units::Pixels, .left = 936, .top = 200,
     .width = 41, .height = 57},
    {.control = "KaiPo", .left = 940, .top = 92, .width = 74, .height = 130},
    {.control = "KP_Image", .left = 960, .top = 151, .width = 36, .height = 56},
};
// clang-format on

} // namespace

const std::span<const ui::Placement> kTableLayout{kRows};

} // namespace table
