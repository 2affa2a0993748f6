// The frame-time columns of the raw-data file (results/RawDataCsv.h), added
// after its other columns when at least one run has a frame-time log, so a
// benchmark without logs keeps its file exactly as before.
//
// Per run, from its log (blank for a run without one): log_frame_times (how
// many frame times the log holds), log_resolution_ms (1: the logs hold whole
// milliseconds), frametime_median_ms, frametime_p95_ms, frametime_p99_ms,
// frametime_p99_9_ms (nearest-rank percentiles), fps_1pct_low_slowest_1pct_frames
// and fps_0_1pct_low_slowest_0_1pct_frames (the frame rate over the slowest 1%
// or 0.1% of the frames: their number divided by their total time),
// stutter_frames_over_2x_median. Then the same figures of the row, over the
// frame times of all its runs together, with "row_" in front (no resolution
// column). See results/FrameStats.h for the exact rules.
#pragma once

#include <string>
#include <vector>

#include "results/TimedRows.h"

namespace dv {

// The column names, in order.
const std::vector<std::string>& frameColumns();

// True when any run of `bench` has a frame-time log.
bool hasFrameLogs(const TimedBenchmark& bench);

// The frame-time fields of run `run` (from 0) of `row`, in column order.
std::vector<std::string> frameFields(const TimedRow& row, std::size_t run);

// The row's 1% low as a raw-data file's record states it, or "" when the file
// has no such column or the field is blank.
inline constexpr const char* kRowLow1Column = "row_fps_1pct_low_slowest_1pct_frames";

} // namespace dv
