#pragma once
// The placement table of the main window's table surface Pic1 (ui/placement.h): the state the
// controls are defined with, then their places at the start-up scale, in the order they are made.
// New placements of the table screen are new rows here.

#include "ui/placement.h"

#include <span>

namespace table {

extern const std::span<const ui::Placement> kTableLayout;

} // namespace table
