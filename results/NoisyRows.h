// Finds the rows whose runs varied too much from one to the next to trust a
// small difference (see RunSpread), so the user is told after the report.
#pragma once

#include <string>
#include <vector>

#include "results/TimedRows.h"

namespace dv {

// One line per noisy row, in row order: "High 1024x768: 25.2, 28.0, 26.0 fps,
// runs vary by 5.46 %" (the row's frame rates as the dumps gave them, and the
// coefficient of variation with two decimals).
std::vector<std::string> noisyRows(const std::vector<TimedRow>& rows);

// The one message listing those rows; empty when there are none.
std::string noisyRowsMessage(const std::vector<std::string>& lines);

} // namespace dv
