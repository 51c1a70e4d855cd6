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
constexpr ui::VbColor kLightGreen = ui::RGB(128, 255, 128);
constexpr ui::VbColor kGreen = ui::RGB(0, 255, 0);
constexpr ui::VbColor kYellow = ui::RGB(255, 255, 0);
constexpr ui::VbColor kBlack = ui::RGB(0, 0, 0);
constexpr ui::VbColor kDarkRed = ui::RGB(150, 20, 10);
constexpr ui::VbColor kNoticePlate = ui::RGB(36, 22, 12);

// The small screen's scale, for the few places given in surface pixels below.
constexpr double kSmall = 0.78125;

// The dice and wealth panel's origin (table/table_layout.h), and its places: design values, or at
// the small scale the design offset from an origin that is already scaled, times the scale again.
constexpr int kPanelX = kPanelBaseX;
constexpr int kPanelY = kPanelBaseYFull;
constexpr int kPanelYSmall = kPanelBaseYSmall;
constexpr double kPanelTextSmallLeft = (kPanelX + 56) * kSmall + 8;

// Tool-bar pictures: send, chat, start, settings, hide, record, history, rules, exit.
constexpr int kToolPictures[] = {101, 103, 105, 109, 111, 113, 115, 117, 119};
constexpr int kSmallToolPictures[] = {101, 381, 383, 387, 389, 391, 393, 395, 397};

// One row a line or two, as a table reads.
// clang-format off
constexpr ui::Placement kRows[] = {
    // Defined with the window.
    {.control = "Location", .at = At::Definition, .units = Units::Pixels, .left = 760, .top = 664,
     .width = 161, .height = 25, .fontName = "宋体", .fontSize = 12, .foreColor = kGreen,
     .backStyle = ui::Label::Transparent},
    // The dealer mark, and the dealer's wind in the mark's window, 39 right of its left.
    {.control = "Host", .at = At::Definition, .units = Units::Pixels, .left = 16, .top = 192,
     .width = 70, .height = 25, .form = "dealer_mark"},
    {.control = "Zhuang", .at = At::Definition, .units = Units::Pixels, .left = 16 + 39,
     .top = 192, .width = 27, .height = 25, .fontName = "楷体_GB2312", .fontSize = 14,
     .fontBold = true, .foreColor = kDarkRed, .backStyle = ui::Label::Transparent},

    // Start-up, once the scale is known.
    {.control = "ZhiNan", .left = 10, .top = 104, .width = 77, .height = 77},
    {.control = "Host", .at = At::SmallScale, .units = Units::Pixels, .left = 6, .top = 192},
    {.control = "Zhuang", .at = At::SmallScale, .units = Units::Pixels, .left = 45, .top = 192},
    {.control = "Sysmsg", .index = 0, .at = At::SmallScale, .fontSize = 8},
    {.control = "Sysmsg", .index = 1, .at = At::SmallScale, .fontSize = 8},

    // The seats, by RelSeat: 0 the own seat at the lower left, 1..3 the opponents in the top strip.
    // Avatars and ready marks scale their pictures to their places.
    {.control = "Tou", .index = 0, .through = 3, .at = At::Definition, .stretch = true},
    {.control = "OK", .index = 0, .through = 3, .at = At::Definition, .form = "ready_mark",
     .stretch = true},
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

    // The hand: the picture behind the bao change animation scales to its place.
    {.control = "Img_bg", .at = At::Definition, .stretch = true},

    // The compass and the tiles scale their pictures to their places.
    {.control = "ZhiNan", .at = At::Definition, .stretch = true},
    {.control = "MJ_Image", .index = 0, .through = 135, .at = At::Definition, .stretch = true},

    // The bao panel, upper right, and the bao tile inside it.
    {.control = "KaiPo", .at = At::Definition, .units = Units::Pixels, .left = 920, .top = 136,
     .width = 74, .height = 130, .form = "bao_panel", .stretch = true},
    {.control = "KP_Image", .at = At::Definition, .units = Units::Pixels, .left = 936, .top = 200,
     .width = 41, .height = 57, .stretch = true},
    {.control = "KaiPo", .left = 940, .top = 92, .width = 74, .height = 130, .toFront = true},
    {.control = "KP_Image", .left = 940 + 20, .top = 92 + 59, .width = 36, .height = 56,
     .visible = false, .toFront = true},

    // The countdown clock, below the compass; its seconds stand in the clock's dark window.
    {.control = "Time_Img", .at = At::Definition, .units = Units::Pixels, .left = 8, .top = 224,
     .width = 81, .height = 38, .form = "countdown_clock", .stretch = true},
    {.control = "Number", .at = At::Definition, .units = Units::Pixels, .left = 56, .top = 230,
     .width = 24, .height = 24, .fontName = "宋体", .fontSize = 18, .foreColor = kGreen,
     .backStyle = ui::Label::Transparent},
    {.control = "ZhiNan", .visible = false},
    // Ten left of the dealer mark at scale 1; at the compass's left on a small screen.
    {.control = "Time_Img", .top = 570, .width = 81, .height = 38},
    {.control = "Time_Img", .at = At::FullScale, .left = 16 - 10},
    {.control = "Time_Img", .at = At::SmallScale, .left = 10},
    {.control = "Number", .width = 24, .height = 24},
    {.control = "Number", .at = At::FullScale, .left = 6 + 48, .top = 570 + 5},
    {.control = "Number", .at = At::SmallScale, .units = Units::Pixels,
     .left = (10 + 48) * kSmall + 2, .top = (570 + 5) * kSmall, .fontSize = 12},

    // The bag button, with its normal face from the start (the hover face comes and goes).
    {.control = "Bank", .at = At::Definition, .units = Units::Pixels, .left = 696, .top = 656,
     .width = 54, .height = 31, .picture = 450, .stretch = true},
    {.control = "Bank", .at = At::SmallScale, .width = 54, .height = 31},
    {.control = "Bank", .left = 699, .top = 658, .visible = true, .toFront = true},
    // On a small screen right of the bet strip, with the chat tool bar's buttons.
    {.control = "Bank", .at = At::SmallScale, .units = Units::Pixels, .left = 670},

    // The tile images, each in front of the one before; the wall build-up places them.
    {.control = "MJ_Image", .index = 1, .through = 135, .toFront = true},
    {.control = "MJ_Image", .index = 0, .toFront = true},

    // The dice and wealth panel at the lower left, hidden until a hand shows it.
    {.control = "imgBeishu", .at = At::Definition, .units = Units::Pixels, .left = 4, .top = 585,
     .width = 80, .height = 29, .form = "dice_multiple"},
    {.control = "Imgwealth", .at = At::Definition, .units = Units::Pixels, .left = 4, .top = 616,
     .width = 80, .height = 29, .form = "wealth_multiple"},
    {.control = "lblDifen", .at = At::Definition, .units = Units::Pixels, .left = 56, .top = 585,
     .width = 60, .height = 28, .fontName = "宋体", .fontSize = 18, .foreColor = kGreen,
     .backStyle = ui::Label::Transparent},
    {.control = "lbwealth", .at = At::Definition, .units = Units::Pixels, .left = 56, .top = 616,
     .width = 60, .height = 28, .fontName = "宋体", .fontSize = 18, .foreColor = kGreen,
     .backStyle = ui::Label::Transparent},
    {.control = "imgsezi", .index = 0, .at = At::Definition, .units = Units::Pixels, .left = 16,
     .top = 559, .width = 24, .height = 24},
    {.control = "imgsezi", .index = 1, .at = At::Definition, .units = Units::Pixels, .left = 48,
     .top = 559, .width = 24, .height = 24},
    {.control = "imgBeishu", .left = kPanelX + 4, .visible = false, .toFront = true},
    {.control = "imgBeishu", .at = At::FullScale, .top = 566 - kPanelY},
    {.control = "imgBeishu", .at = At::SmallScale, .top = 562 - kPanelYSmall},
    {.control = "lblDifen", .visible = false, .toFront = true},
    {.control = "lblDifen", .at = At::FullScale, .left = kPanelX + 56, .top = 567 - kPanelY},
    {.control = "lblDifen", .at = At::SmallScale, .top = 564 - kPanelYSmall},
    {.control = "lblDifen", .at = At::SmallScale, .units = Units::Pixels,
     .left = kPanelTextSmallLeft},
    {.control = "Imgwealth", .left = kPanelX + 4, .visible = false, .toFront = true},
    {.control = "Imgwealth", .at = At::FullScale, .top = 608 - kPanelY + 80},
    {.control = "Imgwealth", .at = At::SmallScale, .units = Units::Pixels,
     .top = (608 - kPanelYSmall + 80) * kSmall + kWealthDropSmall},
    {.control = "lbwealth", .fontSize = 18, .visible = false, .toFront = true},
    {.control = "lbwealth", .at = At::FullScale, .left = kPanelX + 56, .top = 608 - kPanelY + 80},
    {.control = "lbwealth", .at = At::SmallScale, .units = Units::Pixels,
     .left = kPanelTextSmallLeft, .top = (608 - kPanelYSmall + 80) * kSmall + kWealthDropSmall},
    {.control = "imgsezi", .index = 0, .left = kPanelX + 18, .visible = false, .toFront = true},
    {.control = "imgsezi", .index = 0, .at = At::FullScale, .top = 540 - kPanelY},
    {.control = "imgsezi", .index = 0, .at = At::SmallScale, .units = Units::Pixels,
     .top = (536 - kPanelYSmall) * kSmall - 4},
    {.control = "imgsezi", .index = 1, .visible = false, .toFront = true},
    {.control = "imgsezi", .index = 1, .at = At::FullScale, .left = kPanelX + 48,
     .top = 540 - kPanelY},
    {.control = "imgsezi", .index = 1, .at = At::SmallScale, .units = Units::Pixels,
     .left = (kPanelX + 51) * kSmall + 3, .top = (532 - kPanelYSmall) * kSmall - 4},
    {.control = "lblDifen", .fontSize = 18},

    // The rule lines in the middle of the table.
    {.control = "lbfont", .index = 0, .through = 2, .at = At::Definition, .units = Units::Pixels,
     .left = 424, .width = 179, .height = 27, .fontName = "楷体_GB2312", .fontSize = 14.25,
     .fontBold = true, .foreColor = kYellow, .backStyle = ui::Label::Transparent},
    {.control = "lbfont", .index = 0, .top = 280, .visible = false},
    {.control = "lbfont", .index = 1, .top = 312, .visible = false},
    {.control = "lbfont", .index = 2, .top = 344, .visible = false},
    {.control = "lbfont", .index = 0, .through = 2, .at = At::FullScale, .left = 424},
    {.control = "lbfont", .index = 0, .through = 2, .at = At::SmallScale, .units = Units::Pixels,
     .left = 424 * kSmall - 10},

    // The tool bar: the send button beside the chat line, and two rows of four.
    {.control = "AnNiu", .index = 0, .left = 573, .top = 730, .width = 50, .height = 30,
     .visible = true},
    {.control = "AnNiu", .index = 1, .left = 648, .top = 699, .width = 60, .height = 30},
    {.control = "AnNiu", .index = 2, .left = 648 + 70, .top = 699, .width = 60, .height = 30},
    {.control = "AnNiu", .index = 3, .left = 648 + 140, .top = 699, .width = 60, .height = 30},
    {.control = "AnNiu", .index = 4, .left = 648 + 210, .top = 699, .width = 60, .height = 30},
    {.control = "AnNiu", .index = 5, .left = 648, .top = 699 + 32, .width = 60, .height = 30},
    {.control = "AnNiu", .index = 6, .left = 648 + 70, .top = 699 + 32, .width = 60, .height = 30},
    {.control = "AnNiu", .index = 7, .left = 648 + 140, .top = 699 + 32, .width = 60, .height = 30},
    {.control = "AnNiu", .index = 8, .left = 648 + 210, .top = 699 + 32, .width = 60, .height = 30},
    {.control = "AnNiu", .index = 1, .through = 8, .visible = true, .toFront = true},
    {.control = "AnNiu", .index = 0, .at = At::FullScale, .picture = kToolPictures[0]},
    {.control = "AnNiu", .index = 0, .at = At::SmallScale, .picture = kSmallToolPictures[0]},
    {.control = "AnNiu", .index = 1, .at = At::FullScale, .picture = kToolPictures[1]},
    {.control = "AnNiu", .index = 1, .at = At::SmallScale, .picture = kSmallToolPictures[1]},
    {.control = "AnNiu", .index = 2, .at = At::FullScale, .picture = kToolPictures[2]},
    {.control = "AnNiu", .index = 2, .at = At::SmallScale, .picture = kSmallToolPictures[2]},
    {.control = "AnNiu", .index = 3, .at = At::FullScale, .picture = kToolPictures[3]},
    {.control = "AnNiu", .index = 3, .at = At::SmallScale, .picture = kSmallToolPictures[3]},
    {.control = "AnNiu", .index = 4, .at = At::FullScale, .picture = kToolPictures[4]},
    {.control = "AnNiu", .index = 4, .at = At::SmallScale, .picture = kSmallToolPictures[4]},
    {.control = "AnNiu", .index = 5, .at = At::FullScale, .picture = kToolPictures[5]},
    {.control = "AnNiu", .index = 5, .at = At::SmallScale, .picture = kSmallToolPictures[5]},
    {.control = "AnNiu", .index = 6, .at = At::FullScale, .picture = kToolPictures[6]},
    {.control = "AnNiu", .index = 6, .at = At::SmallScale, .picture = kSmallToolPictures[6]},
    {.control = "AnNiu", .index = 7, .at = At::FullScale, .picture = kToolPictures[7]},
    {.control = "AnNiu", .index = 7, .at = At::SmallScale, .picture = kSmallToolPictures[7]},
    {.control = "AnNiu", .index = 8, .at = At::FullScale, .picture = kToolPictures[8]},
    {.control = "AnNiu", .index = 8, .at = At::SmallScale, .picture = kSmallToolPictures[8]},

    // The web panel's picture, lower right: below the chat tool-bar strip (at 680 it lay 13 over
    // the strip's end, which reaches 693) and 7 shorter, so that it ends with the table.
    {.control = "Bird", .left = 936, .top = 693, .width = 82, .height = 73, .picture = 123,
     .visible = true, .stretch = true, .toFront = true},
    // The ad page 2 units inside it, hidden until the login reply names one.
    {.control = "WebBrowser1", .left = 936 + 2, .top = 693 + 2, .width = 82, .height = 73,
     .visible = false},
    // The seat-shuffle picture keeps its own size wherever the continue prompt places it; the
    // shuffle page below it takes its width and twice its height.
    {.control = "ImgShuffle", .at = At::Definition, .units = Units::Pixels, .width = 200,
     .height = 30},
    // Its caption, placed over it by the continue prompt, takes its width: the longest of the
    // turning texts ("正在随机换座中.....") fits at either scale.
    {.control = "LblShuffle", .at = At::Definition, .units = Units::Pixels, .width = 200,
     .height = 18, .fontName = "宋体", .fontSize = 10.5, .fontBold = true, .foreColor = 0x0000FFFF,
     .backStyle = ui::Label::Transparent},
    // The pages of the count to a hand's start, 3, 2 and 1; the countdown places and stretches
    // them.
    {.control = "Picture_ani1", .at = At::Definition, .form = "countdown_3"},
    {.control = "Picture_ani2", .at = At::Definition, .form = "countdown_2"},
    {.control = "Picture_ani3", .at = At::Definition, .form = "countdown_1"},

    // The claim buttons side by side from the middle left, hidden and disabled until an offer;
    // just below the own discard row (438 to 488), which they covered from 461.
    {.control = "Operation", .index = 0, .at = At::Definition, .units = Units::Pixels, .left = 320,
     .top = 256, .width = 65, .height = 33},
    {.control = "Operation", .index = 0, .left = 358, .top = 488, .width = 50, .height = 71,
     .picture = 141, .visible = false, .stretch = true, .enabled = false},
    {.control = "Operation", .index = 1, .left = 408, .top = 488, .width = 50, .height = 71,
     .picture = 144, .visible = false, .stretch = true, .enabled = false},
    {.control = "Operation", .index = 2, .left = 458, .top = 488, .width = 50, .height = 71,
     .picture = 147, .visible = false, .stretch = true, .enabled = false},
    {.control = "Operation", .index = 3, .left = 508, .top = 488, .width = 50, .height = 71,
     .picture = 138, .visible = false, .stretch = true, .enabled = false},
    {.control = "Operation", .index = 4, .left = 558, .top = 488, .width = 50, .height = 71,
     .picture = 159, .visible = false, .stretch = true, .enabled = false},
    {.control = "Operation", .index = 5, .left = 608, .top = 488, .width = 50, .height = 71,
     .picture = 150, .visible = false, .stretch = true, .enabled = false},
    {.control = "Operation", .index = 6, .left = 658, .top = 488, .width = 50, .height = 71,
     .picture = 153, .visible = false, .stretch = true, .enabled = false},

    // The choice pictures of the chi, kong and wind-egg choosers scale their tile faces; the
    // choosers place them above the claim buttons.
    {.control = "Chi", .index = 0, .through = 5, .at = At::Definition, .stretch = true},
    {.control = "Gang", .index = 0, .through = 4, .at = At::Definition, .stretch = true},
    {.control = "FGang", .index = 0, .through = 14, .at = At::Definition, .stretch = true},

    // The speech bubbles of the left, across and right seats (the second set, 3..5), and the
    // action word.
    {.control = "Speak", .index = 3, .through = 5, .width = 81, .height = 81, .visible = false,
     .stretch = true},
    {.control = "Speak", .index = 3, .left = 8, .top = 280},
    // Across: from the avatar's place (350, 15; 70 x 62), four fifths in, 60 back and 65 down.
    {.control = "Speak", .index = 4, .left = 350 + 0.8 * 70 - 60, .top = 15 + 0.8 * 62 + 65},
    {.control = "Speak", .index = 5, .left = 936, .top = 280},
    {.control = "Words", .at = At::Definition, .units = Units::Pixels, .left = 400, .top = 80,
     .width = 49, .height = 49, .stretch = true},
    {.control = "Words", .visible = false},
    // The ting marks scale their picture to their size; the hand reset places them.
    {.control = "imgTing", .index = 0, .through = 3, .at = At::Definition, .form = "ting_mark",
     .stretch = true},
    {.control = "imgTing", .index = 0, .through = 3, .width = 40, .height = 22, .visible = false},

    // The VIP panel, the jade buttons.
    {.control = "img_vipshow", .at = At::Definition, .units = Units::Pixels, .width = 73,
     .height = 49},
    {.control = "img_buyvip", .at = At::Definition, .units = Units::Pixels, .width = 25,
     .height = 9},
    {.control = "img_vipclose", .at = At::Definition, .units = Units::Pixels, .width = 9,
     .height = 9},
    {.control = "ImgJadeExch", .at = At::Definition, .units = Units::Pixels, .width = 137,
     .height = 69},
    {.control = "ImgJadeTask", .at = At::Definition, .units = Units::Pixels, .width = 137,
     .height = 37},
    {.control = "img_vipshow", .left = 360, .top = 140, .width = 308, .height = 292,
     .visible = false},
    {.control = "img_buyvip", .left = 400, .top = 390, .width = 223, .height = 32,
     .visible = false},
    {.control = "img_vipclose", .left = 635, .top = 150, .width = 25, .height = 25,
     .visible = false},
    {.control = "ImgJadeExch", .left = 3, .top = 623, .picture = 560, .visible = true},
    // The props plug-in's notice and the chests' texts, over the table: on a dark plate of their
    // own, so that the red chest prompt reads on the green table and over tiles.
    {.control = "LbProp", .at = At::Definition, .units = Units::Pixels, .fontName = "宋体",
     .fontSize = 14, .fontBold = true, .foreColor = 65535, .backStyle = ui::Label::Opaque,
     .backColor = kNoticePlate},
    {.control = "ImgJadeTask", .left = 3, .top = 450, .picture = 501, .visible = false,
     .toFront = true},
    // At 3, 450 the left seat's hand, running down to the left, covers the button: it stands in
    // the free place below the dice picture and the match ranking button, above the wealth
    // picture, instead (on a small screen at the panel's scale, so that it fits there).
    {.control = "ImgJadeTask", .at = At::FullScale, .top = 310},
    {.control = "ImgJadeTask", .at = At::SmallScale, .units = Units::Pixels, .left = 2,
     .top = 282, .width = 72, .height = 23, .stretch = true},

    // The match score and ranking of each seat, empty until a match fills them.
    {.control = "lbl_score", .index = 0, .through = 3, .at = At::Definition,
     .units = Units::Pixels, .left = 888, .top = 576, .width = 81, .height = 17,
     .foreColor = kLightCyan, .backStyle = ui::Label::Transparent},
    {.control = "lbl_sort", .index = 0, .through = 3, .at = At::Definition, .units = Units::Pixels,
     .left = 824, .top = 592, .width = 161, .height = 17, .foreColor = kLightCyan,
     .backStyle = ui::Label::Transparent},
    {.control = "lbl_score", .index = 0, .through = 3, .visible = true},
    {.control = "lbl_sort", .index = 0, .through = 3, .visible = true},
    {.control = "lbl_score", .index = 1, .through = 3, .at = At::SmallScale, .fontSize = 8},
    {.control = "lbl_sort", .index = 1, .through = 3, .at = At::SmallScale, .fontSize = 8},

    // The notice lists at the bottom centre, one above the other.
    {.control = "Sysmsg", .index = 0, .through = 1, .at = At::Definition, .units = Units::Pixels,
     .width = 281, .height = 14, .fontName = "宋体", .fontSize = 9, .foreColor = kLightGreen,
     .backColor = kBlack},
    {.control = "Sysmsg", .index = 0, .at = At::Definition, .units = Units::Pixels, .left = 312,
     .top = 696},
    {.control = "Sysmsg", .index = 1, .at = At::Definition, .units = Units::Pixels, .left = 312,
     .top = 712},
    {.control = "Sysmsg", .index = 0, .through = 1, .left = 312, .width = 281, .visible = true},
    {.control = "Sysmsg", .index = 0, .at = At::FullScale, .units = Units::Pixels, .top = 696,
     .height = 13},
    {.control = "Sysmsg", .index = 1, .at = At::FullScale, .units = Units::Pixels, .top = 696 + 13,
     .height = 13},
    {.control = "Sysmsg", .index = 0, .at = At::SmallScale, .units = Units::Pixels,
     .top = 696 * kSmall - 2, .height = (26 * kSmall + 4) / 2},
    {.control = "Sysmsg", .index = 1, .at = At::SmallScale, .units = Units::Pixels,
     .top = 696 * kSmall - 2 + (26 * kSmall + 4) / 2, .height = (26 * kSmall + 4) / 2},

    // The chat: the chat line beside the send button; the chat tool-bar strip right of the bet
    // strip, with the emoticon and phrase buttons, the bag button and the room title on it; the
    // history label right of the notice lists; and the emoticon slots by RelSeat (placed again
    // whenever an emoticon arrives).
    {.control = "Chat", .left = 312, .top = 734, .width = 256, .height = 22, .fontName = "宋体",
     .fontSize = 9, .visible = true},
    {.control = "imgLocation", .at = At::Definition, .units = Units::Pixels, .left = 630,
     .top = 654, .width = 394, .height = 39, .form = "chat_strip", .stretch = true},
    {.control = "imgLocation", .left = 631, .top = 654, .width = 394, .height = 39,
     .visible = true},
    {.control = "imgword1", .left = 640, .top = 660, .width = 29, .height = 27, .picture = 660,
     .visible = true},
    {.control = "imgword2", .left = 668, .top = 660, .width = 29, .height = 27, .picture = 664,
     .visible = true},
    {.control = "Location", .left = 760, .top = 668, .toFront = true},
    {.control = "Lbchat", .at = At::Definition, .fontName = "宋体", .fontSize = 9,
     .foreColor = 0xFFFFFF, .backStyle = ui::Label::Transparent},
    {.control = "Lbchat", .at = At::FullScale, .units = Units::Pixels, .left = 594, .top = 694,
     .width = 25, .height = 33},
    {.control = "Lbchat", .at = At::SmallScale, .left = 594, .top = 694, .width = 25,
     .height = 33},
    {.control = "Lbchat", .visible = true},
    // On a small screen the bet strip keeps its size and reaches x 608 over the strip's left part:
    // the buttons and the room title move right of it, on a strip drawn for that width with the
    // title's inset from 716 on, and the history label below it (a line wide, as at scale 1).
    {.control = "imgLocation", .at = At::SmallScale, .units = Units::Pixels, .left = 610,
     .width = 190, .form = "chat_strip_small"},
    {.control = "imgword1", .at = At::SmallScale, .units = Units::Pixels, .left = 616},
    {.control = "imgword2", .at = At::SmallScale, .units = Units::Pixels, .left = 640},
    // The title 3 pixels inside its box (at 515 its text stood on the box's top edge).
    {.control = "Location", .at = At::SmallScale, .units = Units::Pixels, .left = 718,
     .top = 518, .width = 78, .height = 20, .fontSize = 10.5},
    {.control = "Lbchat", .at = At::SmallScale, .units = Units::Pixels, .top = 546, .width = 25},
    {.control = "ucAni_BBQS", .index = 0, .left = 510, .top = 441, .width = 65, .height = 65},
    {.control = "ucAni_BBQS", .index = 1, .left = 197, .top = 341, .width = 65, .height = 65},
    {.control = "ucAni_BBQS", .index = 2, .left = 452, .top = 165, .width = 65, .height = 65},
    {.control = "ucAni_BBQS", .index = 3, .left = 752, .top = 262, .width = 65, .height = 65},
};
// clang-format on

} // namespace

const std::span<const ui::Placement> kTableLayout{kRows};

} // namespace table
