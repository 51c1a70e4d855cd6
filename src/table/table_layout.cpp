#include "table/table_layout.h"

#include "ui/label.h"

// A row names only what it sets; GCC 12 warns of the members a designated initializer leaves out.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace table {

namespace {

using ui::At;
using ui::Units;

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
};
// clang-format on

} // namespace

const std::span<const ui::Placement> kTableLayout{kRows};

} // namespace table
