/*
 * Compares two parsed raw-data benchmarks row by row. compareBenchmarks keys each row by preset,
 * resolution and repeat count, then fills the A and B side of each key through sideOf. sideOf
 * averages the runs with averageOfRuns and flags a wide spread with runSpread. The rows come out
 * in detailPresets order, with percentText giving the difference. systemNotes describes the two
 * recorded systems, and loadRawData reads a file and hands its text to readRawDataCsv.
 */
#include "results/Comparison.h"

#include <map>

#include "platform/FileSystem.h"
#include "results/DecimalMath.h"
#include "results/RawDataCsv.h"
#include "results/RunSpread.h"
#include "results/TrimBlanks.h"
#include "run/DetailPreset.h"

namespace dv {

namespace {

// A raw-data frame rate as the comparison takes it: the text without the
// blanks around it, refused (false) with more than nine whole digits or more
// than six decimals. Whether it is a decimal number at all is averageText's
// check.
bool comparableText(const std::string& text, std::string& out) {
    out = trimBlanks(text);
    // Text made only of blanks is refused.
    if (out.empty()) return false;
    std::size_t dot = out.find('.');
    std::size_t whole = dot == std::string::npos ? out.size() : dot;
    std::size_t decimals = dot == std::string::npos ? 0 : out.size() - dot - 1;
    // "123.4567" has 3 whole digits and 4 decimals and is accepted; "1234567890" has 10 and is
    // refused. A sign counts as a whole character.
    return whole <= 9 && decimals <= 6;
}

// The preset's place in the fixed order; unknown names come last.
int presetOrder(const std::string& p) {
    const auto& presets = detailPresets();
    for (std::size_t i = 0; i < presets.size(); ++i)
        if (p == presets[i].setupName) return static_cast<int>(i);
    // All unknown names share the order equal to the preset count, so they come after every known
    // preset.
    return static_cast<int>(presets.size());
}

std::string rowResolution(const TimedRow& r) {
    if (!r.resolution.empty()) return r.resolution;
    // A row without a requested name shows its reported size, such as "1024x768".
    if (r.hasMode) return r.width + "x" + r.height;
    return "?";
}

struct Side {
    std::string text;
    double value = 0;
    bool noisy = false;
    bool present = false;
};

Side sideOf(const TimedRow& r) {
    Side s;
    std::vector<std::string> fps;
    for (const auto& run : r.runs) fps.push_back(run.fps);
    // present is false when any run's text is refused or there are no runs.
    s.present = averageOfRuns(fps, s.text, s.value);
    // The noisy flag is worked out even when there is no average.
    s.noisy = runSpread(fps).noisy;
    return s;
}

std::string percentText(double a, double b) {
    double d = (b - a) / a * 100.0;
    std::string t = fixed2(d);
    // A difference that rounds to "0.00" is shown without a sign.
    if (t == "0.00") return "0.00%";
    return (d > 0 ? "+" : "") + t + "%";
}

} // namespace

bool averageOfRuns(const std::vector<std::string>& values, std::string& text, double& value) {
    std::vector<std::string> plain;
    for (const auto& v : values) {
        std::string t;
        // A single refused text refuses the whole average.
        if (!comparableText(v, t)) return false;
        plain.push_back(t);
    }
    if (!averageText(plain, static_cast<int>(plain.size()), text)) return false;
    // The value is parsed from the rounded text, so it matches what is shown.
    return parseDecimal(text, value);
}

std::vector<ComparisonRow> compareBenchmarks(const TimedBenchmark& a, const TimedBenchmark& b) {
    // Rows are matched by preset, resolution and how often that pair came
    // before in the same file, so repeated rows pair up in order.
    struct Entry {
        std::string preset, resolution;
        Side sa, sb;
    };
    std::vector<Entry> entries;
    std::map<std::string, std::size_t> index;
    auto add = [&](const TimedBenchmark& bench, bool isA) {
        std::map<std::string, int> seen;
        for (const auto& r : bench.rows) {
            std::string res = rowResolution(r);
            std::string key = r.preset + "\n" + res;
            // Newlines separate the parts; a second identical row in the same file gets count 1,
            // e.g. "High\n640x480\n1", and so pairs with the other file's second such row.
            key += "\n" + std::to_string(seen[key]++);
            auto it = index.find(key);
            if (it == index.end()) {
                // New keys are appended in order of first appearance, so A's rows come first and
                // then the rows only B has.
                it = index.emplace(key, entries.size()).first;
                entries.push_back({r.preset, res, {}, {}});
            }
            (isA ? entries[it->second].sa : entries[it->second].sb) = sideOf(r);
        }
    };
    add(a, true);
    add(b, false);

    std::vector<ComparisonRow> out;
    // p runs up to the preset count inclusive, so rows of unknown presets are emitted last.
    for (int p = 0; p <= static_cast<int>(detailPresets().size()); ++p)
        for (const auto& e : entries) {
            if (presetOrder(e.preset) != p) continue;
            ComparisonRow row;
            row.preset = e.preset;
            row.resolution = e.resolution;
            if (e.sa.present) row.fpsA = e.sa.text, row.valueA = e.sa.value;
            if (e.sb.present) row.fpsB = e.sb.text, row.valueB = e.sb.value;
            row.noisyA = e.sa.noisy;
            row.noisyB = e.sb.noisy;
            // A difference is given only when both sides have an average and A's is positive,
            // which keeps the division off zero.
            if (e.sa.present && e.sb.present && e.sa.value > 0) row.diff = percentText(e.sa.value, e.sb.value);
            out.push_back(row);
        }
    return out;
}

std::vector<std::string> systemNotes(const TimedBenchmark& a, const TimedBenchmark& b) {
    std::vector<std::string> out;
    const SystemInfo& sa = a.system;
    const SystemInfo& sb = b.system;
    if (!sa.recorded() && !sb.recorded()) return out;
    auto side = [](const char* name, const SystemInfo& s) {
        return std::string(name) + ": " + (s.recorded() ? systemSummary(s) : std::string("system not recorded"));
    };
    out.push_back(side("A", sa));
    out.push_back(side("B", sb));
    // When only one side was recorded, just the two side lines are returned.
    if (!sa.recorded() || !sb.recorded()) return out;
    std::vector<std::string> differs;
    if (sa.glRenderer != sb.glRenderer || sa.glVendor != sb.glVendor) differs.push_back("graphics renderer");
    if (sa.glVersion != sb.glVersion) differs.push_back("driver version");
    if (sa.cpu != sb.cpu || sa.cores != sb.cores) differs.push_back("processor");
    if (!differs.empty()) {
        std::string text = "Note: A and B differ in ";
        for (std::size_t i = 0; i < differs.size(); ++i)
            text += (i == 0 ? "" : i + 1 == differs.size() ? " and " : ", ") + differs[i];
        out.push_back(text + ".");
    }
    return out;
}

bool loadRawData(const std::string& path, TimedBenchmark& out, std::string& error) {
    std::string text;
    // A file that cannot be read is reported by its path.
    if (!readFile(path, text)) {
        error = "cannot read " + path;
        return false;
    }
    std::string why;
    if (!readRawDataCsv(text, out, why)) {
        error = path + ": " + why;
        return false;
    }
    return true;
}

} // namespace dv
