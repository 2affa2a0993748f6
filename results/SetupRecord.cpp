/*
 * Parses the setup record's lines in a fixed order: grouping flag, demo, preset count and names,
 * resolution count and names, runs, then the results file name with an optional start time and
 * comment. Counts are read by wholeNumberOf, which rounds a decimal to an integer.
 */
#include "results/SetupRecord.h"

#include <cstddef>

#include "platform/FileSystem.h"
#include "platform/Paths.h"

namespace dv {

// Reads leading digits and an optional fraction after blanks and ignores what follows, so "12
// runs" gives 12; "-3" and "abc" give -1.
int wholeNumberOf(const std::string& text) {
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos) return -1;
    std::string whole, frac;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') whole += text[i++];
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') frac += text[i++];
    }
    if (whole.empty() && frac.empty()) return -1;
    // Capping the digit count also keeps stoi from overflowing.
    if (whole.size() > 6) return -1;  // no count of this record comes near
    int n = whole.empty() ? 0 : std::stoi(whole);
    // Halves go to the even neighbour: "2.5" is 2, "3.5" is 4.
    if (!frac.empty()) {
        char first = frac[0];
        bool restZero = frac.find_first_not_of('0', 1) == std::string::npos;
        // For example, ".5" gives 0 because 0 is even; "2.51" gives 3 because the digits after the
        // 5 are not all zero.
        if (first > '5' || (first == '5' && (!restZero || n % 2 == 1))) ++n;
    }
    return n;
}

bool parseSetupRecord(const std::vector<std::string>& lines, SetupRecord& out, std::string& error) {
    SetupRecord r;
    // need records why the record ends too early and reports whether `index` is still inside the
    // lines.
    auto need = [&](std::size_t index, const char* what) {
        if (index < lines.size()) return true;
        error = std::string("it ends before ") + what;
        return false;
    };
    if (!need(2, "the number of presets")) return false;
    r.grouped = lines[0] == "con3";
    r.demo = lines[1];
    int presets = wholeNumberOf(lines[2]);
    if (presets < 0) {
        error = "the number of presets \"" + lines[2] + "\" is no number";
        return false;
    }
    std::size_t i = 3;
    for (int k = 0; k < presets; ++k, ++i) {
        if (!need(i, "the names of its presets")) return false;
        r.presets.push_back(lines[i]);
    }
    if (!need(i, "the number of resolutions")) return false;
    int resolutions = wholeNumberOf(lines[i]);
    if (resolutions < 0) {
        error = "the number of resolutions \"" + lines[i] + "\" is no number";
        return false;
    }
    ++i;
    for (int k = 0; k < resolutions; ++k, ++i) {
        if (!need(i, "the names of its resolutions")) return false;
        r.resolutions.push_back(lines[i]);
    }
    if (!need(i, "the number of runs")) return false;
    r.runsText = lines[i];
    // runsText keeps the text exactly as written for the report, while a count that cannot be read
    // becomes 0 runs instead of failing the record.
    r.runs = wholeNumberOf(lines[i]);
    if (r.runs < 0) r.runs = 0;
    ++i;
    // The result file name is the first line beginning with "dvl" after the
    // runs; searching only there keeps a demo named "dvl..." from being taken
    // for it.
    while (i < lines.size() && lines[i].compare(0, 3, "dvl") != 0) ++i;
    if (i >= lines.size()) {
        error = "it names no results file";
        return false;
    }
    if (!isPlainFileName(lines[i])) {
        error = "the results file name \"" + lines[i] + "\" is no plain file name";
        return false;
    }
    r.resultFile = lines[i];
    if (i + 1 < lines.size()) r.startTime = lines[i + 1];
    if (i + 2 < lines.size()) r.comment = lines[i + 2];
    // out is assigned only on success, so a failed parse leaves the caller's record unchanged.
    out = r;
    return true;
}

bool readSetupRecord(const std::string& path, SetupRecord& out, std::string& error) {
    std::vector<std::string> lines;
    if (!readLines(path, lines)) {
        error = "it cannot be read";
        return false;
    }
    return parseSetupRecord(lines, out, error);
}

} // namespace dv
