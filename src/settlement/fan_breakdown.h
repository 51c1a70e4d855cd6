#pragma once
// The fan lines of the score sheet: why each seat won or lost, written into the four seat lists
// of the sheet from the result table, kept level so that corresponding lines share a row.

#include "settlement/result_table.h"

#include <QStringList>
#include <span>

// Appends the draw mark, the fan lines, the separator and the egg lines to lists[0..3], levelling
// them twice. Each list must already hold at least one line.
void AppendFanBreakdown(const ResultTable& result, std::span<QStringList, 4> lists);
