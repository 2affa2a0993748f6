/*
 * Lists the archived results a comparison can offer and labels each one. A raw-data file is kept
 * only when it loads, its edition matches exactly, and at least one run has a frame rate that
 * parses as a number. defaultPair then chooses the two starting indices from the length of that
 * list alone.
 */
#include "results/ComparisonChoices.h"

#include <cctype>

#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "results/Comparison.h"
#include "results/RawDataArchive.h"
#include "results/RunSpread.h"

namespace dv {

namespace {

// True only when all n characters from `at` exist and are digits, so a run that would pass the end
// fails instead of reading out of range.
bool digits(const std::string& s, std::size_t at, std::size_t n) {
    if (at + n > s.size()) return false;
    for (std::size_t i = at; i < at + n; ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

// "2002-12-06 19:15" from a name holding "dvl_MMDDYY_HHMMSS"; empty otherwise.
std::string dateInName(const std::string& name) {
    // The last "dvl_" in the name is used: six digits, "_" and six more digits must follow it, the
    // seconds are dropped, and the year goes into the 2000s, so "dvl_010203_040506" gives
    // "2003-01-02 04:05".
    std::size_t at = name.rfind("dvl_");
    if (at == std::string::npos || !digits(name, at + 4, 6) || name.size() <= at + 10 || name[at + 10] != '_' ||
        !digits(name, at + 11, 6))
        return {};
    const std::string d = name.substr(at + 4, 6), t = name.substr(at + 11, 6);
    return "20" + d.substr(4, 2) + "-" + d.substr(0, 2) + "-" + d.substr(2, 2) + " " + t.substr(0, 2) + ":" +
           t.substr(2, 2);
}

// The comment line of the report `base` + ".txt", trimmed; empty when none.
std::string reportComment(const std::string& base) {
    std::vector<std::string> lines;
    if (!readLines(base + ".txt", lines)) return {};
    const std::string key = "COMMENT:";
    for (const auto& line : lines) {
        std::size_t first = line.find_first_not_of(' ');
        // Only the first line whose first non-space text is "COMMENT:" counts, and leading tabs
        // are not skipped; if that comment is blank, the result is empty even when a later line
        // holds one.
        if (first == std::string::npos || line.compare(first, key.size(), key) != 0) continue;
        std::string c = line.substr(first + key.size());
        std::size_t b = c.find_first_not_of(" \t"), e = c.find_last_not_of(" \t");
        return b == std::string::npos ? std::string() : c.substr(b, e - b + 1);
    }
    return {};
}

bool hasMeasuredRun(const TimedBenchmark& bench) {
    for (const auto& row : bench.rows)
        for (const auto& run : row.runs) {
            double v = 0;
            if (parseDecimal(run.fps, v)) return true;
        }
    return false;
}

} // namespace

std::string resultLabel(const std::string& rawDataPath) {
    std::string name = fileNameOf(rawDataPath);
    std::string base = rawDataPath;
    // Only a lowercase ".csv" ending is stripped, and `base` keeps its folder, so "r/x.csv" reads
    // its comment from "r/x.txt".
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".csv") == 0) {
        name.resize(name.size() - 4);
        base.resize(base.size() - 4);
    }
    std::string date = dateInName(name);
    std::string label = date.empty() ? name : date;
    std::string comment = reportComment(base);
    if (!comment.empty()) label += " - " + comment;
    return label;
}

std::vector<ResultChoice> comparableResults(const std::string& resultsFolder, const std::string& edition) {
    std::vector<ResultChoice> out;
    for (const auto& path : archivedRawDataFiles(resultsFolder)) {
        TimedBenchmark bench;
        std::string error;
        if (!loadRawData(path, bench, error) || bench.edition != edition || !hasMeasuredRun(bench)) continue;
        out.push_back({path, resultLabel(path)});
    }
    return out;
}

DefaultPair defaultPair(const std::vector<ResultChoice>& choices) {
    if (choices.empty()) return {};
    // One choice is compared with itself; otherwise `a` is index 1 and `b` is index 0.
    if (choices.size() == 1) return {0, 0};
    return {1, 0};
}

} // namespace dv
