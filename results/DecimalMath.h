// Exact decimal arithmetic on the frame-rate texts of a dump: sums and
// averages never pass through binary floating point.
#pragma once

#include <string>
#include <vector>

namespace dv {

// The average of the decimal texts `values` divided by `divisor`, rounded to
// two decimals with halves to even, in its shortest decimal form with "." as
// the point: "38.07", "25.2", "38". Returns false when a value is not a
// decimal number.
bool averageText(const std::vector<std::string>& values, int divisor, std::string& out);

} // namespace dv
