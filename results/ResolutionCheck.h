// Compares, row by row, the screen size the game reported in its dump with
// the size that row was asked for, so results measured at the wrong size do
// not pass unnoticed.
#pragma once

#include <string>
#include <vector>

#include "results/TimedRows.h"

namespace dv {

// One line per row that ran at another size than asked for, in row order:
// "High 1600x1200: the game ran at 1280x1024". Rows whose requested size is
// unknown, or whose dump named no size, are not judged.
std::vector<std::string> wrongSizeRows(const std::vector<TimedRow>& rows);

// The one message listing those rows; empty when there are none.
std::string wrongSizeMessage(const std::vector<std::string>& lines);

} // namespace dv
