#pragma once
// The layout of the two match panels and the row pop-up, in panel pixels (the panels are 620 x 400
// at every scale and never scaled). Applied once, when the panels are first laid out; the rows of
// FullScale and SmallScale differ by the table's vertical scale (the second line of every list row
// and the first prize line lie 2 pixels lower on the small screen).

#include "ui/placement.h"

#include <span>

namespace match {

extern const std::span<const ui::Placement> kListPanelLayout;    // on Pic_matchDetail
extern const std::span<const ui::Placement> kRankingPanelLayout; // on Pic_sortDetail
extern const std::span<const ui::Placement> kRowPopupLayout;     // on LMatchShow

// The panels' size.
inline constexpr int kPanelWidth = 620;
inline constexpr int kPanelHeight = 400;
// The list rows: the first row's top and the distance from one row to the next.
inline constexpr int kRowTop = 55;
inline constexpr int kRowStep = 65;

} // namespace match
