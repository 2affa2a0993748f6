// Smoothness figures of a set of frame times (one run, or every run of a row
// taken together), from whole-millisecond frame times as the engines log them:
//
// - median: the middle frame time of the sorted times (the mean of the two
//   middle ones for an even count);
// - 95th, 99th, 99.9th percentile: the nearest-rank percentile, the smallest
//   frame time that at least that share of all frame times does not exceed
//   (the time at rank ceil(P / 100 * n) of the sorted times);
// - 1% low and 0.1% low: the frame rate over the slowest 1% (0.1%) of the
//   frames, at least one frame: their number divided by their total time,
//   that is 1000 / their mean frame time in ms; none when that time is 0;
// - stutter frames: the frames that took longer than twice the median.
//
// Figures keep the logs' resolution: times are whole milliseconds, so the
// percentiles are whole numbers and the median is a whole or a half.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace dv {

struct FrameStats {
    std::size_t count = 0;       // frame times taken; every figure below is empty when 0
    std::string medianMs;        // "12", "12.5"
    std::string p95Ms, p99Ms, p999Ms;  // "14"
    std::string low1Fps, low01Fps;     // one decimal, halves up: "62.5"; empty when the slowest took 0 ms
    std::size_t stutterFrames = 0;
    // The same as numbers, for charts.
    double median = 0, p95 = 0, p99 = 0, p999 = 0, low1 = 0, low01 = 0;
};

FrameStats frameStats(std::vector<int> ms);

} // namespace dv
