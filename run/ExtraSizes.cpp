/*
 * Parses a comma-separated list of extra screen sizes such as "1920x1080, 2560x1440" into width
 * and height pairs. Each entry is checked in turn, and parsing stops at the first bad one with a
 * message naming it. Entries are trimmed of spaces and tabs; a blank text gives no sizes and no
 * error.
 */
#include "run/ExtraSizes.h"

#include "settings/Choices.h"

namespace dv {

namespace {

std::string trimmed(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// A side of a size: 1 to 5 digits; -1 otherwise.
int sideOf(const std::string& text) {
    std::string t = trimmed(text);
    // Five digits at most keeps stoi within int range; a sign such as "+5" or "-5" fails as a
    // non-digit.
    if (t.empty() || t.size() > 5 || t.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoi(t);
}

} // namespace

std::string ExtraSize::name() const { return std::to_string(width) + "x" + std::to_string(height); }

bool parseExtraSizes(const std::string& text, std::vector<ExtraSize>& out, std::string& error) {
    // Cleared first, so on failure `out` holds only the sizes accepted before the bad entry.
    out.clear();
    if (trimmed(text).empty()) return true;
    std::size_t start = 0;
    // Uses <= so the part after the last comma is read too; "800x600," ends with an empty entry
    // and fails.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        const std::string entry = trimmed(text.substr(start, comma - start));
        start = comma + 1;
        if (entry.empty()) {
            error = "The extra screen sizes hold an empty entry between commas.";
            return false;
        }
        // Either case splits: "1920X1080" reads as 1920 by 1080.
        std::size_t x = entry.find_first_of("xX");
        ExtraSize size;
        if (x != std::string::npos) {
            size.width = sideOf(entry.substr(0, x));
            size.height = sideOf(entry.substr(x + 1));
        }
        if (x == std::string::npos || size.width < 0 || size.height < 0) {
            error = "The extra screen size \"" + entry + "\" is not WIDTHxHEIGHT (for example 1920x1080).";
            return false;
        }
        if (size.width < kSmallestSide || size.height < kSmallestSide || size.width > kLargestSide ||
            size.height > kLargestSide) {
            error = "The extra screen size \"" + entry + "\" is outside " + std::to_string(kSmallestSide) + " to " +
                    std::to_string(kLargestSide) + ".";
            return false;
        }
        for (const Resolution& r : resolutions())
            if (r.reportName == size.name()) {
                error = "The extra screen size " + size.name() + " is one of the resolution boxes (\"" + r.caption +
                        "\"): check that box instead.";
                return false;
            }
        for (const ExtraSize& earlier : out)
            if (earlier.name() == size.name()) {
                error = "The extra screen size " + size.name() + " is listed twice.";
                return false;
            }
        // Checked after the duplicate test, so the limit only fails on one more distinct, valid
        // size.
        if (out.size() == kMostExtraSizes) {
            error = "At most " + std::to_string(kMostExtraSizes) + " extra screen sizes can be run.";
            return false;
        }
        out.push_back(size);
    }
    return true;
}

} // namespace dv
