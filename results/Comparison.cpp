#include "results/Comparison.h"

#include <cmath>
#include <cstdint>
#include <map>

#include "platform/FileSystem.h"
#include "results/RawDataCsv.h"
#include "results/RunSpread.h"

namespace dv {

namespace {

constexpr int kScaleDigits = 6;
constexpr std::int64_t kScale = 1000000;

// A plain decimal text as a whole number of millionths; false for anything
// else or more than six decimals or absurdly large values.
bool toMillionths(const std::string& text, std::int64_t& out) {
    std::size_t b = text.find_first_not_of(' ');
    if (b == std::string::npos) return false;
    std::string t = text.substr(b, text.find_last_not_of(' ') - b + 1);
    std::size_t dot = t.find('.');
    std::string whole = t.substr(0, dot);
    std::string frac = dot == std::string::npos ? "" : t.substr(dot + 1);
    if ((whole.empty() && frac.empty()) || frac.size() > kScaleDigits || whole.size() > 9) return false;
    for (char c : whole + frac)
        if (c < '0' || c > '9') return false;
    frac.resize(kScaleDigits, '0');
    out = (whole.empty() ? 0 : std::stoll(whole)) * kScale + std::stoll(frac);
    return true;
}

int presetOrder(const std::string& p) {
    static const char* order[] = {"Normal", "High", "Maximum", "Custom"};
    for (int i = 0; i < 4; ++i)
        if (p == order[i]) return i;
    return 4;
}

std::string rowResolution(const TimedRow& r) {
    if (!r.resolution.empty()) return r.resolution;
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
    s.present = averageOfRuns(fps, s.text, s.value);
    s.noisy = runSpread(fps).noisy;
    return s;
}

std::string percentText(double a, double b) {
    double d = (b - a) / a * 100.0;
    std::string t = fixed2(d);
    if (t == "0.00") return "0.00%";
    return (d > 0 ? "+" : "") + t + "%";
}

} // namespace

bool averageOfRuns(const std::vector<std::string>& values, std::string& text, double& value) {
    if (values.empty()) return false;
    std::int64_t sum = 0;
    for (const auto& v : values) {
        std::int64_t m = 0;
        if (!toMillionths(v, m)) return false;
        sum += m;
    }
    // Hundredths, rounded half to even: sum / (n * 10000).
    std::int64_t den = static_cast<std::int64_t>(values.size()) * (kScale / 100);
    std::int64_t q = sum / den, r = sum % den;
    if (2 * r > den || (2 * r == den && (q % 2) == 1)) ++q;
    std::string whole = std::to_string(q / 100);
    int cents = static_cast<int>(q % 100);
    text = whole;
    if (cents != 0) {
        text += '.';
        text += static_cast<char>('0' + cents / 10);
        if (cents % 10) text += static_cast<char>('0' + cents % 10);
    }
    value = static_cast<double>(q) / 100.0;
    return true;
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
            key += "\n" + std::to_string(seen[key]++);
            auto it = index.find(key);
            if (it == index.end()) {
                it = index.emplace(key, entries.size()).first;
                entries.push_back({r.preset, res, {}, {}});
            }
            (isA ? entries[it->second].sa : entries[it->second].sb) = sideOf(r);
        }
    };
    add(a, true);
    add(b, false);

    std::vector<ComparisonRow> out;
    for (int p = 0; p <= 4; ++p)
        for (const auto& e : entries) {
            if (presetOrder(e.preset) != p) continue;
            ComparisonRow row;
            row.preset = e.preset;
            row.resolution = e.resolution;
            if (e.sa.present) row.fpsA = e.sa.text, row.valueA = e.sa.value;
            if (e.sb.present) row.fpsB = e.sb.text, row.valueB = e.sb.value;
            row.noisyA = e.sa.noisy;
            row.noisyB = e.sb.noisy;
            if (e.sa.present && e.sb.present && e.sa.value > 0) row.diff = percentText(e.sa.value, e.sb.value);
            out.push_back(row);
        }
    return out;
}

bool loadRawData(const std::string& path, TimedBenchmark& out, std::string& error) {
    std::string text;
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
