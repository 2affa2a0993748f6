// Run-to-run spread of one row's frame rates: the sample standard deviation
// (divisor n - 1, the usual estimate for a handful of repeated measurements)
// and the coefficient of variation. A row is noisy when its coefficient of
// variation is 3 % or more.
#pragma once

#include <string>
#include <vector>

namespace dv {

inline constexpr double kNoisyCvPercent = 3.0;

struct RunSpread {
    bool known = false;   // two or more values, all numbers, with a mean above zero
    double mean = 0;
    double stddev = 0;    // sample standard deviation (n - 1)
    double cvPercent = 0; // stddev / mean * 100
    bool noisy = false;   // cvPercent >= kNoisyCvPercent
};

RunSpread runSpread(const std::vector<std::string>& fpsTexts);

// Reads a plain decimal text ("37.9", " 120 ", "0.5"; "." as the point,
// surrounding blanks allowed). False for anything else, signs and exponents
// included.
bool parseDecimal(const std::string& text, double& out);

// `v` with exactly two decimals and "." as the point, whatever the locale.
std::string fixed2(double v);

} // namespace dv
