#include "results/ResolutionCheck.h"

#include "results/TrimBlanks.h"

namespace dv {

namespace {

// Digits without leading zeros, so "0640" and "640" are the same size; other
// texts stay as they are.
std::string sizeKey(const std::string& s) {
    std::string t = trimBlanks(s);
    if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos) return t;
    std::size_t nz = t.find_first_not_of('0');
    return nz == std::string::npos ? "0" : t.substr(nz);
}

bool sameSize(const std::string& requested, const std::string& w, const std::string& h) {
    std::size_t x = requested.find('x');
    if (x == std::string::npos) return false;
    return sizeKey(requested.substr(0, x)) == sizeKey(w) && sizeKey(requested.substr(x + 1)) == sizeKey(h);
}

} // namespace

std::vector<std::string> wrongSizeRows(const std::vector<TimedRow>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) {
        // A dump without a mode line is already listed among the problems
        // Generate Results reports; there is nothing to compare here.
        if (r.resolution.empty() || !r.hasMode) continue;
        if (!sameSize(r.resolution, r.width, r.height))
            out.push_back(r.preset + " " + r.resolution + ": the game ran at " + trimBlanks(r.width) + "x" +
                          trimBlanks(r.height));
    }
    return out;
}

std::string wrongSizeMessage(const std::vector<std::string>& lines) {
    if (lines.empty()) return {};
    std::string text = "These results were not measured at the screen size asked for:\r\n";
    for (const auto& l : lines) text += "\r\n" + l;
    return text;
}

} // namespace dv
