#include "results/ResultsReport.h"

#include <cstddef>

#include "run/DetailPreset.h"

namespace dv {

namespace {

constexpr const char* kEol = "\r\n";

// Shown in place of a run whose dump gave no frame rate, and as the size of
// a row whose dump has no mode line.
constexpr const char* kNoValue = "--";
constexpr const char* kNoModeLabel = "      (?x?) ";

class ReportText {
public:
    void line(const std::string& s = {}) {
        text_ += s;
        text_ += kEol;
    }
    void put(const std::string& s) { text_ += s; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

void writeHead(ReportText& r, const GameProfile& profile, const std::string& reportName, const SetupRecord& s) {
    r.line(profile.resultsTitle);
    r.line();
    r.line("      FILE:  " + reportName);
    r.line("START TIME:  " + s.startTime);
    r.line("   COMMENT:  " + s.comment);
    r.line(" ");
    r.line("BENCHMARK SETUP:  ");
    r.line("----------------");
    r.line("           DEMO:  " + s.demo);
    std::string cfg = "  CFG FILES RUN:  ";
    for (const auto& name : s.presets) cfg += name + " ";
    r.line(cfg + " ");
    // Five resolution names fit on the first line; the rest follow on one
    // more line.
    std::string res = "RESOLUTIONS RUN:  ";
    for (std::size_t i = 0; i < s.resolutions.size(); ++i) {
        res += s.resolutions[i] + " ";
        if (i == 4) {
            r.line(res);
            res.clear();
        }
    }
    r.line(res);
    r.line(" NUMBER OF RUNS:  " + s.runsText + " times.");
    r.line();
}

void writeRow(ReportText& r, const ResultRow& row) {
    r.put(row.hasMode ? rowLabel(row.width, row.height) : kNoModeLabel);
    for (const auto& run : row.runs) r.put(valueCell(run.hasValue ? run.result.fps : kNoValue));
    if (row.cut) return;
    if (row.hasAverage) r.put(averageCell(row.average));
    r.line();
}

} // namespace

std::string rowLabel(const std::string& width, const std::string& height) {
    std::size_t k = width.size() + height.size();
    std::string pad = k == 5 ? "   " : k == 6 ? "  " : k == 7 ? " " : "";
    return pad + "(" + width + "x" + height + ") ";
}

std::string valueCell(const std::string& value) {
    std::size_t n = value.size();
    std::string pad = (n >= 1 && n <= 4) ? std::string(5 - n, ' ') : std::string();
    return pad + value + ", ";
}

std::string averageCell(const std::string& t) {
    // The integer width: where the point stands, looked for from the end down
    // to the fourth character; without one there, 2 for longer texts.
    const std::size_t len = t.size();
    std::size_t intWidth = 0;
    bool found = false;
    for (std::size_t pos = len; pos >= 4; --pos) {
        if (t[pos - 1] == '.') {
            intWidth = pos - 1;
            found = true;
            break;
        }
    }
    if (!found) intWidth = len >= 4 ? 2 : (len == 0 ? 0 : len - 1);
    std::string pad = intWidth == 2 ? " " : intWidth == 1 ? "  " : "";
    std::string out = "  AVERAGE FPS: " + pad;
    // One decimal: written as text with a "0" added; otherwise as a number,
    // which prints with a blank on either side.
    if (len >= 2 && t[len - 2] == '.') return out + " " + t + "0";
    return out + " " + t + " ";
}

std::string renderResultsReport(const GameProfile& profile, const std::string& reportName,
                                const BenchmarkResults& results) {
    ReportText r;
    writeHead(r, profile, reportName, results.setup);
    bool open = false;
    for (const auto& section : results.presets) {
        r.line();
        r.line(detailPresets()[static_cast<std::size_t>(section.preset)].reportHeading);
        for (const auto& row : section.rows) {
            writeRow(r, row);
            open = row.cut;
        }
    }
    if (!results.problems.empty()) {
        if (open) r.line();
        r.line();
        r.line("PROBLEMS FOUND:");
        for (const auto& p : results.problems) r.line("  " + p);
    }
    return r.text();
}

} // namespace dv
