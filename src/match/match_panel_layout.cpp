#include "match/match_panel_layout.h"

#include "ui/label.h"

// A row names only what it sets; GCC 12 warns of the members a designated initializer leaves out.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace match {

namespace {

using ui::At;
using ui::Units;

constexpr ui::VbColor kWhite = ui::RGB(255, 255, 255);
constexpr ui::VbColor kYellow = ui::RGB(255, 255, 0);
constexpr ui::VbColor kRed = ui::RGB(255, 0, 0);
constexpr ui::VbColor kDetailText = ui::RGB(248, 206, 178);
constexpr ui::VbColor kNoteText = ui::RGB(192, 192, 0);
constexpr ui::VbColor kRulesText = ui::RGB(255, 197, 96);
constexpr ui::VbColor kPopupText = ui::RGB(217, 144, 78);
constexpr int kClear = ui::Label::Transparent;

// One list row r: the row picture, the name, the start, the countdown and the count (the last two
// 2 pixels lower on the small screen).
#define MJ_LIST_ROW(r)                                                                             \
    {.control = "ImgMatch",                                                                        \
     .index = r,                                                                                   \
     .units = Units::Pixels,                                                                       \
     .left = 15,                                                                                   \
     .top = kRowTop + kRowStep * (r),                                                              \
     .picture = 522},                                                                              \
        {.control = "LblMathName",                                                                 \
         .index = r,                                                                               \
         .units = Units::Pixels,                                                                   \
         .left = 25,                                                                               \
         .top = 60 + kRowStep * (r),                                                               \
         .width = 175,                                                                             \
         .height = 25},                                                                            \
        {.control = "LblMathStart",                                                                \
         .index = r,                                                                               \
         .units = Units::Pixels,                                                                   \
         .left = 202,                                                                              \
         .top = 66 + kRowStep * (r),                                                               \
         .height = 13},                                                                            \
        {.control = "LblMathLeft",                                                                 \
         .index = r,                                                                               \
         .at = At::FullScale,                                                                      \
         .units = Units::Pixels,                                                                   \
         .left = 25,                                                                               \
         .top = 85 + kRowStep * (r),                                                               \
         .width = 175,                                                                             \
         .height = 16},                                                                            \
        {.control = "LblMathLeft",                                                                 \
         .index = r,                                                                               \
         .at = At::SmallScale,                                                                     \
         .units = Units::Pixels,                                                                   \
         .left = 25,                                                                               \
         .top = 87 + kRowStep * (r),                                                               \
         .width = 175,                                                                             \
         .height = 16},                                                                            \
        {.control = "LblMathNum",                                                                  \
         .index = r,                                                                               \
         .at = At::FullScale,                                                                      \
         .units = Units::Pixels,                                                                   \
         .left = 202,                                                                              \
         .top = 85 + kRowStep * (r),                                                               \
         .width = 96,                                                                              \
         .height = 13},                                                                            \
    {                                                                                              \
        .control = "LblMathNum", .index = r, .at = At::SmallScale, .units = Units::Pixels,         \
        .left = 202, .top = 87 + kRowStep * (r), .width = 96, .height = 13                         \
    }

// clang-format off
constexpr ui::Placement kList[] = {
    // The title, the server clock and the close button.
    {.control = "LblServerTime", .units = Units::Pixels, .left = 128, .top = 16, .fontSize = 13.5,
     .foreColor = kRed, .backStyle = kClear},
    {.control = "ImgCloseList", .index = 0, .units = Units::Pixels, .left = 592, .top = 8,
     .picture = 514},
    {.control = "ImgMatchListName", .units = Units::Pixels, .left = 5, .top = 5},

    // The rows: names yellow and bold, the other lines white.
    {.control = "LblMathName", .index = 0, .through = 4, .fontSize = 13.5, .fontBold = true,
     .foreColor = kYellow, .backStyle = kClear},
    {.control = "LblMathStart", .index = 0, .through = 4, .foreColor = kWhite,
     .backStyle = kClear},
    {.control = "LblMathLeft", .index = 0, .through = 4, .foreColor = kWhite,
     .backStyle = kClear},
    {.control = "LblMathNum", .index = 0, .through = 4, .foreColor = kWhite, .backStyle = kClear},
    MJ_LIST_ROW(0), MJ_LIST_ROW(1), MJ_LIST_ROW(2), MJ_LIST_ROW(3), MJ_LIST_ROW(4),
    {.control = "ImgMatch", .index = 0, .through = 4, .visible = false},

    // The detail of one match; the value lines, the note and the prizes follow their headings
    // (placed where the headings' captions are known).
    {.control = "LblShowName", .units = Units::Pixels, .left = 377, .top = 22, .width = 196,
     .height = 24, .fontSize = 13.5, .fontBold = true, .foreColor = kYellow, .backStyle = kClear},
    {.control = "LblShowTip", .index = 0, .units = Units::Pixels, .left = 377, .top = 53},
    {.control = "LblShowTip", .index = 1, .units = Units::Pixels, .left = 377, .top = 71},
    {.control = "LblShowTip", .index = 2, .units = Units::Pixels, .left = 377, .top = 89},
    {.control = "LblShowTip", .index = 3, .units = Units::Pixels, .left = 377, .top = 107},
    {.control = "LblShowTip", .index = 0, .through = 3, .fontName = "宋体", .fontSize = 10,
     .foreColor = kDetailText, .backStyle = kClear},
    {.control = "LblShowInfo", .index = 0, .through = 3, .fontName = "宋体", .fontSize = 10,
     .foreColor = kDetailText, .backStyle = kClear},
    {.control = "LblNote", .units = Units::Pixels, .left = 380, .width = 196, .height = 78,
     .fontName = "宋体", .fontSize = 10, .foreColor = kNoteText, .backStyle = kClear},
    {.control = "LblPrizeTip", .units = Units::Pixels, .left = 377, .foreColor = kWhite,
     .backStyle = kClear},
    {.control = "LblPrizeInfo", .index = 0, .units = Units::Pixels, .left = 377,
     .fontName = "宋体", .fontSize = 10, .foreColor = kDetailText, .backStyle = kClear},
    {.control = "LblShowLeftTime", .units = Units::Pixels, .left = 352, .top = 326, .width = 265,
     .height = 29, .fontSize = 18, .foreColor = kWhite, .backStyle = kClear},
    {.control = "ImgSign", .units = Units::Pixels, .left = 496, .top = 360, .picture = 527},
    {.control = "ImgShowSign", .units = Units::Pixels, .left = 464, .top = 16, .picture = 526},

    // The list's paging.
    {.control = "ImgUppage", .index = 0, .units = Units::Pixels, .left = 177, .top = 372,
     .picture = 537},
    {.control = "LblshowPage", .index = 0, .units = Units::Pixels, .left = 228, .top = 376,
     .width = 51, .height = 20, .fontSize = 12, .foreColor = kWhite, .backStyle = kClear},
    {.control = "ImgDownpage", .index = 0, .units = Units::Pixels, .left = 280, .top = 372,
     .picture = 540},
};

constexpr ui::Placement kRanking[] = {
    {.control = "ImgCloseList", .index = 1, .units = Units::Pixels, .left = 592, .top = 8,
     .picture = 514},
    {.control = "LblSortTime", .units = Units::Pixels, .left = 344, .top = 16, .fontSize = 13.5,
     .foreColor = kRed, .backStyle = kClear},
    {.control = "ImgUppage", .index = 1, .units = Units::Pixels, .left = 310, .top = 256,
     .picture = 529},
    {.control = "LblshowPage", .index = 1, .units = Units::Pixels, .left = 280, .top = 282,
     .width = 50, .height = 45, .fontSize = 12, .foreColor = kWhite, .backStyle = kClear},
    {.control = "ImgDownpage", .index = 1, .units = Units::Pixels, .left = 310, .top = 310,
     .picture = 532},
    {.control = "ListSort", .units = Units::Pixels, .left = 23, .top = 68, .width = 300,
     .height = 320, .fontSize = 10, .foreColor = kWhite, .backColor = ui::RGB(26, 12, 0)},
    {.control = "LblSortInfo", .index = 0, .through = 4, .fontSize = 12, .foreColor = kRed,
     .backStyle = kClear},
    {.control = "LblSortInfo", .index = 0, .units = Units::Pixels, .left = 486, .top = 80},
    {.control = "LblSortInfo", .index = 1, .units = Units::Pixels, .left = 486, .top = 130},
    {.control = "LblSortInfo", .index = 2, .units = Units::Pixels, .left = 486, .top = 185,
     .width = 58, .height = 20},
    {.control = "LblSortInfo", .index = 4, .units = Units::Pixels, .left = 356, .top = 244,
     .width = 241, .height = 96, .fontName = "宋体", .fontSize = 10, .foreColor = kRulesText},
    {.control = "LblSortInfo", .index = 3, .units = Units::Pixels, .left = 355, .top = 365,
     .width = 240, .height = 45, .foreColor = kWhite},
    {.control = "ImgRefresh", .units = Units::Pixels, .left = 560, .top = 368, .picture = 554},
};

// The pop-up's first three lines are copies of the row labels (made where the rows are known).
constexpr ui::Placement kPopup[] = {
    {.control = "LblInfoLMatch", .index = 3, .units = Units::Pixels, .left = 96, .top = 60},
    {.control = "LblInfoLMatch", .index = 4, .units = Units::Pixels, .left = 96, .top = 87},
    {.control = "LblInfoLMatch", .index = 5, .units = Units::Pixels, .left = 96, .top = 114},
    {.control = "LblInfoLMatch", .index = 6, .units = Units::Pixels, .left = 96, .top = 141},
    {.control = "LblInfoLMatch", .index = 3, .through = 6, .fontName = "宋体", .fontSize = 14,
     .foreColor = kPopupText, .backStyle = kClear},
};
// clang-format on

#undef MJ_LIST_ROW

} // namespace

const std::span<const ui::Placement> kListPanelLayout{kList};
const std::span<const ui::Placement> kRankingPanelLayout{kRanking};
const std::span<const ui::Placement> kRowPopupLayout{kPopup};

} // namespace match
