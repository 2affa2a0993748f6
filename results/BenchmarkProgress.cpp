/*
 * Turns a dump list into benchmark steps and measures, from when each step's dump appeared, how
 * far the benchmark has come. benchmarkSteps reads each dump name for its detail preset, taken
 * from the extension, and for its resolution key and run number, then sets each step's run span
 * from grouped or per-run mode. stepText formats those steps. benchmarkProgress takes the steps
 * with their seen times, counts the finished ones, finds the longest gap between appearances and
 * estimates the time left. stuckAfter builds on that longest gap, and durationText formats any of
 * the times.
 */
#include "results/BenchmarkProgress.h"

#include <algorithm>
#include <cmath>

#include "run/DetailPreset.h"
#include "run/ExtraSizes.h"
#include "settings/Choices.h"

namespace dv {

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The resolution's key and the run of "dvl_K.ext" / "dvl_K_R.ext": K a video
// mode or an extra size ("1920x1080"); false for other names.
bool keyAndRun(const std::string& name, std::string& key, int& run) {
    // rfind at position 0 only tests for the "dvl_" prefix.
    if (name.rfind("dvl_", 0) != 0) return false;
    std::size_t dot = name.find('.', 4);
    // The body is the text between "dvl_" and the first dot after it: "dvl_3_1.lo" gives body
    // "3_1", key "3" and run text "1".
    std::string body = name.substr(4, dot == std::string::npos ? std::string::npos : dot - 4);
    std::size_t bar = body.find('_');
    std::string r = bar == std::string::npos ? "" : body.substr(bar + 1);
    // With no underscore, substr(0, npos) makes the whole body the key.
    key = body.substr(0, bar);
    auto number = [](const std::string& t, int& out) {
        // Only one or two digits make a run, so "100" and "1a" are refused and stoi never sees a
        // non-digit or an overflowing value.
        if (t.empty() || t.size() > 2 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        out = std::stoi(t);
        return true;
    };
    run = 0;
    // A name without a run part is accepted with run 0; a run part that is not a number refuses
    // the whole name.
    return r.empty() || number(r, run);
}

// The report name of a key: a video mode's, or the extra size itself; empty
// for any other text.
std::string resolutionOf(const std::string& key) {
    // A mode matches only when its number's decimal text equals the key exactly, so "03" matches
    // no mode.
    for (const Resolution& r : resolutions())
        if (std::to_string(r.mode) == key) return r.reportName;
    std::vector<ExtraSize> sizes;
    std::string error;
    // Keys with a comma or blank are refused before parsing, so a list of sizes is never taken. A
    // key is accepted only as exactly one size whose name gives the key back, e.g. "1920x1080".
    if (key.find_first_of(", ") == std::string::npos && parseExtraSizes(key, sizes, error) && sizes.size() == 1 &&
        sizes.front().name() == key)
        return key;
    return {};
}

} // namespace

std::vector<BenchmarkStep> benchmarkSteps(const std::vector<std::string>& dumpList, bool grouped, int runs) {
    std::vector<BenchmarkStep> steps;
    for (const std::string& name : dumpList) {
        if (name.empty()) continue;
        BenchmarkStep s;
        s.dumpName = name;
        for (const DetailPreset& p : detailPresets())
            if (endsWith(name, p.dumpExtension)) s.preset = p.setupName;
        std::string key;
        int run = 0;
        if (keyAndRun(name, key, run)) {
            s.resolution = resolutionOf(key);
            // The run counts for a video mode number (known or not) and an extra size.
            const bool modeNumber = !key.empty() && key.size() <= 2 &&
                                    key.find_first_not_of("0123456789") == std::string::npos;
            // "dvl_99_2.lo" with unknown mode 99 keeps run 2 and has an empty resolution;
            // "dvl_abc_2.lo" drops its run to 0.
            if (!modeNumber && s.resolution.empty()) run = 0;
        }
        if (grouped) {
            s.firstRun = 1;
            // Grouped mode ignores the parsed run, and a runs value below 1 still gives one run.
            s.lastRun = std::max(runs, 1);
        } else {
            // Run 0, from a name with no run or a refused name, becomes run 1.
            s.firstRun = s.lastRun = std::max(run, 1);
        }
        steps.push_back(s);
    }
    return steps;
}

BenchmarkProgress benchmarkProgress(const std::vector<BenchmarkStep>& steps,
                                    const std::vector<std::optional<double>>& seenAt, double now) {
    BenchmarkProgress p;
    p.total = steps.size();
    // A negative `now` counts as 0.
    p.elapsed = std::max(now, 0.0);
    // Every appearance, in time order: the steps between them.
    std::vector<double> times;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (i < seenAt.size() && seenAt[i]) {
            ++p.done;
            times.push_back(*seenAt[i]);
        } else if (!p.current) {
            // current is the first unseen step in list order, even when later steps have already
            // been seen.
            p.current = i;
        }
    }
    // Dumps can be seen out of list order, so the times are sorted before gaps are measured; the
    // first gap starts at 0, the game's start.
    std::sort(times.begin(), times.end());
    double previous = 0;
    for (double t : times) {
        p.longestStep = std::max(p.longestStep, t - previous);
        previous = t;
    }
    // previous is now the latest appearance, or 0 when nothing has appeared.
    p.sinceLastDump = std::max(p.elapsed - previous, 0.0);
    // Integer division rounds down: 2 of 3 done gives 66.
    p.percent = p.total ? static_cast<int>(p.done * 100 / p.total) : 0;
    if (p.done > 0) {
        // The average is the last appearance over the steps done: 4 done, the last at 120 s, gives
        // 30 s a step.
        double average = previous / static_cast<double>(p.done);
        std::size_t remaining = p.total - p.done;
        double left = 0;
        if (remaining > 0) {
            double inCurrent = p.sinceLastDump;
            // With an average of 30: 10 s in gives 20 left; 60 s in gives 900 / 240 = 3.75. At 15
            // s both forms give 15, so the estimate has no jump.
            double currentLeft = inCurrent <= average / 2 ? average - inCurrent : average * average / (4 * inCurrent);
            // The remaining steps less the one now playing take the full average: with 3
            // remaining, that is 60 plus currentLeft.
            left = average * static_cast<double>(remaining - 1) + currentLeft;
        }
        // left becomes 0 once every step is done; it stays empty while none is.
        p.left = left;
    }
    return p;
}

// A user limit of 60 with a longest step of 50 gives 100.
double stuckAfter(double userLimitSeconds, double longestStep) { return std::max(userLimitSeconds, 2 * longestStep); }

std::string stepText(const BenchmarkStep& step, int runs) {
    if (step.preset.empty() || step.resolution.empty()) return step.dumpName;
    std::string text = step.preset + ", " + step.resolution + ", ";
    if (step.firstRun != step.lastRun)
        return text + "runs " + std::to_string(step.firstRun) + " to " + std::to_string(step.lastRun);
    // The larger of runs and lastRun is shown, so run 3 with runs set to 2 reads "run 3 of 3".
    return text + "run " + std::to_string(step.firstRun) + " of " + std::to_string(std::max(runs, step.lastRun));
}

std::string durationText(double seconds) {
    // llround rounds halves away from zero; zero, negative and NaN seconds all give 0.
    long long s = seconds > 0 ? static_cast<long long>(std::llround(seconds)) : 0;
    long long h = s / 3600, m = s / 60 % 60, sec = s % 60;
    auto two = [](long long v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    // 3725 s gives h 1, m 2, sec 5, so "1:02:05"; 125 s gives "2:05".
    if (h > 0) return std::to_string(h) + ":" + two(m) + ":" + two(sec);
    return std::to_string(m) + ":" + two(sec);
}

} // namespace dv
