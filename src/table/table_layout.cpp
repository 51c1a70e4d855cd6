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

    // The chat: the chat box with its tool bar above the notice lists, the emoticon slots by
    // RelSeat (placed again whenever an emoticon arrives).
    {.control = "imgLocation", .left = 782, .top = 583, .width = 236, .height = 27,
     .visible = true},
    {.control = "Chat", .left = 786, .top = 586, .width = 128, .height = 21, .fontName = "宋体",
     .fontSize = 9, .visible = true},
    {.control = "imgword1", .left = 918, .top = 585, .width = 21, .height = 22, .picture = 660,
     .visible = true},
    {.control = "imgword2", .left = 942, .top = 584, .width = 27, .height = 24, .picture = 664,
     .visible = true},
    {.control = "Lbchat", .at = At::Definition, .fontName = "宋体", .fontSize = 9,
     .foreColor = 0xFFFFFF, .backStyle = ui::Label::Transparent},
    {.control = "Lbchat", .left = 972, .top = 590, .width = 44, .height = 14, .visible = true},
    {.control = "Bank", .left = 962, .top = 548, .width = 55, .height = 31, .picture = 450,
     .visible = true},
    // The tool bar's pictures keep their size on a small screen: placed apart there by hand.
    {.control = "imgLocation", .at = At::SmallScale, .units = Units::Pixels, .left = 610,
     .top = 454, .width = 190, .height = 24},
    {.control = "Chat", .at = At::SmallScale, .units = Units::Pixels, .left = 612, .top = 457,
     .width = 96, .height = 19},
    {.control = "imgword1", .at = At::SmallScale, .units = Units::Pixels, .left = 711, .top = 456},
    {.control = "imgword2", .at = At::SmallScale, .units = Units::Pixels, .left = 735, .top = 455},
    {.control = "Lbchat", .at = At::SmallScale, .units = Units::Pixels, .left = 765, .top = 460},
    {.control = "Bank", .at = At::SmallScale, .units = Units::Pixels, .left = 742, .top = 421},
    {.control = "ucAni_BBQS", .index = 0, .left = 510, .top = 441, .width = 65, .height = 65},
    {.control = "ucAni_BBQS", .index = 1, .left = 197, .top = 341, .width = 65, .height = 65},
    {.control = "ucAni_BBQS", .index = 2, .left = 452, .top = 165, .width = 65, .height = 65},
    {.control = "ucAni_BBQS", .index = 3, .left = 752, .top = 262, .width = 65, .height = 65},
};
// clang-format on

} // namespace

const std::span<const ui::Placement> kTableLayout{kRows};

} // namespace table
