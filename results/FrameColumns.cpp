/*
 * Turns frame-time logs into raw-data CSV fields. frameColumns names seventeen columns, and
 * frameFields fills them for one run: nine from that run's own log, then eight from the frame
 * times of all the row's runs pooled, each set computed by frameStats.
 */
#include "results/FrameColumns.h"

#include "results/FrameStats.h"

namespace dv {

namespace {

std::vector<std::string> statFields(const FrameStats& s) {
    // Eight blanks, one for each stat column, when there are no frame times.
    if (s.count == 0) return std::vector<std::string>(8, "");
    return {std::to_string(s.count), s.medianMs, s.p95Ms, s.p99Ms, s.p999Ms, s.low1Fps, s.low01Fps,
            std::to_string(s.stutterFrames)};
}

} // namespace

const std::vector<std::string>& frameColumns() {
    static const std::vector<std::string> cols = {
        "log_frame_times",
        "log_resolution_ms",
        "frametime_median_ms",
        "frametime_p95_ms",
        "frametime_p99_ms",
        "frametime_p99_9_ms",
        "fps_1pct_low_slowest_1pct_frames",
        "fps_0_1pct_low_slowest_0_1pct_frames",
        "stutter_frames_over_2x_median",
        "row_log_frame_times",
        "row_frametime_median_ms",
        "row_frametime_p95_ms",
        "row_frametime_p99_ms",
        "row_frametime_p99_9_ms",
        kRowLow1Column,
        "row_fps_0_1pct_low_slowest_0_1pct_frames",
        "row_stutter_frames_over_2x_median"};
    return cols;
}

bool hasFrameLogs(const TimedBenchmark& bench) {
    for (const auto& row : bench.rows)
        for (const auto& run : row.runs)
            if (run.frameLog) return true;
    return false;
}

std::vector<std::string> frameFields(const TimedRow& row, std::size_t run) {
    std::vector<std::string> out;
    const auto& log = row.runs[run].frameLog;
    if (log) {
        FrameStats s = frameStats(frameTimesOf(*log));
        auto f = statFields(s);
        out.push_back(f[0]);
        // log_resolution_ms is "1" only when the log holds at least one frame time.
        out.push_back(s.count ? "1" : "");
        out.insert(out.end(), f.begin() + 1, f.end());
    } else {
        // Nine blanks when this run has no log: its eight stats plus the resolution column.
        out.insert(out.end(), 9, "");
    }
    // Runs without a log add nothing to the row's pooled times.
    std::vector<int> all;
    for (const auto& r : row.runs)
        if (r.frameLog)
            for (const auto& f : r.frameLog->frames) all.push_back(f.ms);
    auto rowFields = statFields(frameStats(all));
    out.insert(out.end(), rowFields.begin(), rowFields.end());
    return out;
}

} // namespace dv
