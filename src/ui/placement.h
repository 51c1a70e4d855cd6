#pragma once
// Layout as data: a window's placement table holds one row per placement of a control (its name and
// index, position, size, font, colour, picture, visibility), and one function applies the rows at a
// scale. Rows apply in table order, so a later row of the same control changes what an earlier one
// set. The table's Definition rows give the state a control is defined with (applied once, when
// the controls are made); the other rows are the layout at the start-up scale.
//
//   constexpr ui::Placement kRows[] = {
//       {.control = "Location", .at = ui::At::Definition, .fontSize = 12},
//       {.control = "ZhiNan", .left = 10, .top = 104, .width = 77, .height = 77},
//       {.control = "Host", .at = ui::At::SmallScale, .units = ui::Units::Pixels, .left = 6,
//        .top = 192},
//   };
//   ui::applyPlacements(kRows, form.Pic1, ScaleX, ScaleY);
//
// A row names a windowless control of the surface (ui::Control) or a windowed control, a child
// widget with that object name (and that "Index" property inside a control array). Left and width
// are multiplied by the horizontal scale, top and height by the vertical one, unless the row's
// units are Pixels; windowless controls keep the result unrounded, windowed controls round it half
// to even. A row with `through` applies to the elements index..through of an array, in order. A row
// that names no control of the surface, or sets what its control does not have (a font on an
// image), is a fault of the table: applying it throws std::logic_error.

#include "ui/colors.h"

#include <optional>
#include <span>

namespace ui {

class Surface;

// When a row applies.
enum class At {
    Definition, // with the window's definition, when the controls are made
    AnyScale,   // in the layout at either scale
    FullScale,  // in the layout at scale 1 only
    SmallScale, // in the layout below scale 1 only
};

enum class Units {
    Design, // design pixels of the 1024 x 768 window, times the scale
    Pixels, // surface pixels, as given
};

struct Placement {
    const char* control = nullptr;
    int index = -1;   // the element of a control array; -1 for a single control
    int through = -1; // with index: the row applies to every element index..through
    At at = At::AnyScale;
    Units units = Units::Design;
    std::optional<double> left;
    std::optional<double> top;
    std::optional<double> width;
    std::optional<double> height;
    const char* fontName = nullptr; // UTF-8, as the table code names fonts ("宋体")
    std::optional<double> fontSize; // points
    std::optional<bool> fontBold;
    std::optional<VbColor> foreColor;
    std::optional<int> backStyle; // a label's ui::Label::Transparent or Opaque
    int picture = 0;              // an image's picture id from the surface's source; 0 leaves it
    const char* form = nullptr;   // or a picture the window carries, by name, from the same source
    std::optional<bool> visible;
    std::optional<VbColor> backColor; // a label's back colour; a windowed control's background
    std::optional<bool> stretch;      // an image's Stretch, set before its picture
    std::optional<bool> enabled;
    bool toFront = false; // brought to the front of the drawing order once the row is applied
};

// Applies the Definition rows.
void applyDefinitions(std::span<const Placement> rows, Surface& surface);
// Applies the layout rows of this scale: AnyScale rows, and FullScale rows when scaleX is 1 or
// SmallScale rows when it is below 1.
void applyPlacements(std::span<const Placement> rows, Surface& surface, double scaleX,
                     double scaleY);

} // namespace ui
