/*
 * Parses a row's frame-rate texts strictly and computes their mean, sample standard deviation and
 * coefficient of variation, flagging the row as noisy at 3 % or more.
 */
#include "results/RunSpread.h"

#include <charconv>
#include <cmath>

namespace dv {

bool parseDecimal(const std::string& text, double& out) {
    // Only spaces are trimmed, so a tab anywhere makes the text fail the character check below.
    std::size_t b = text.find_first_not_of(' ');
    std::size_t e = text.find_last_not_of(' ');
    if (b == std::string::npos) return false;
    std::string t = text.substr(b, e - b + 1);
    int digits = 0, points = 0;
    for (char c : t) {
        if (c >= '0' && c <= '9') ++digits;
        else if (c == '.') ++points;
        else return false;
    }
    // "." on its own, or "1.2.3", is rejected here before from_chars sees it.
    if (digits == 0 || points > 1) return false;
    auto r = std::from_chars(t.data(), t.data() + t.size(), out, std::chars_format::fixed);
    return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

std::string fixed2(double v) {
    if (std::fabs(v) < 0.005) v = 0;  // never "-0.00"
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    return std::string(buf, r.ptr);
}

RunSpread runSpread(const std::vector<std::string>& fpsTexts) {
    RunSpread s;
    // With fewer than two values, or any value that is not a plain decimal, the spread stays
    // unknown and nothing is flagged.
    if (fpsTexts.size() < 2) return s;
    std::vector<double> v;
    for (const auto& t : fpsTexts) {
        double x = 0;
        if (!parseDecimal(t, x)) return s;
        v.push_back(x);
    }
    double sum = 0;
    for (double x : v) sum += x;
    double n = static_cast<double>(v.size());
    double mean = sum / n;
    // A mean of zero would divide by zero in the coefficient of variation.
    if (!(mean > 0)) return s;
    double sq = 0;
    for (double x : v) sq += (x - mean) * (x - mean);
    s.known = true;
    s.mean = mean;
    // For example, 40 and 44 give a mean of 42, a squared sum of 8, and a stddev of sqrt(8 / 1) ≈
    // 2.83, which is a coefficient of variation of ≈ 6.73 %, so the row is noisy.
    s.stddev = std::sqrt(sq / (n - 1));
    s.cvPercent = s.stddev / mean * 100.0;
    // A tiny tolerance keeps a spread of exactly 3 % (97, 100, 103) noisy
    // despite binary rounding in the sums.
    s.noisy = s.cvPercent >= kNoisyCvPercent - 1e-9;
    return s;
}

} // namespace dv
