#pragma once
// The placement table of the main window's table surface Pic1 (ui/placement.h): the state the
// controls are defined with, then their places at the start-up scale, in the order they are made.
// New placements of the table screen are new rows here.

#include "ui/placement.h"

#include <span>

namespace table {

extern const std::span<const ui::Placement> kTableLayout;

// The origin of the dice and wealth panel, in design units: 2 x ScaleX and 310 x ScaleY, rounded
// half to even (2 at either scale; 310 at scale 1, 242 on a small screen).
constexpr int kPanelBaseX = 2;
constexpr int kPanelBaseYFull = 310;
constexpr int kPanelBaseYSmall = 242;
// On a small screen the panel's doubly scaled tops put the wealth multiple where the left seat's
// hand, running down and left, lies over its digit; it stands this many pixels lower, below that
// hand laid open and above the countdown clock.
constexpr double kWealthDropSmall = 57;

} // namespace table
