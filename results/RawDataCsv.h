// The raw-data file kept beside each archived report: one line per timed run
// with the row's spread, as comma-separated values (RFC 4180: CR LF line ends,
// fields holding a comma, a quote or a line break are quoted with inner quotes
// doubled; "." as the decimal point; one header line).
//
// Columns: edition, preset, resolution (asked for), width and height (as the
// game reported them), run (1, 2, ... within the row), frames, seconds, fps,
// the engine's frame-time figures in ms when its result line carries them,
// then the row's figures: row_fps_sample_stddev (standard deviation with
// divisor n - 1), row_fps_cv_percent (coefficient of variation) and row_noisy
// (1 when the coefficient of variation is 3 % or more). The row's figures are
// blank for a row with fewer than two values.
//
// When the benchmark's dumps named the graphics driver, a block of lines
// "#system,KEY,VALUE" comes before the header line: gl_vendor, gl_renderer,
// gl_version, cpu, cores, memory, os (see SystemInfo). Without it the file is
// as it always was.
#pragma once

#include <string>
#include <vector>

#include "results/TimedRows.h"

namespace dv {

// The header line's column names, in order.
const std::vector<std::string>& rawDataColumns();

// The whole file's bytes.
std::string rawDataCsv(const TimedBenchmark& bench);

// Reads the bytes of a raw-data file back into rows (the row's stored spread
// is not needed: it follows from the runs). Columns are found by their header
// names, so files with extra columns read too; the "#system" block before the
// header, when there is one, fills out.system. Returns false with a short
// reason in `error` when the text is not such a file.
bool readRawDataCsv(const std::string& text, TimedBenchmark& out, std::string& error);

// The raw-data file name for a report name: "dvl_120602_191502.txt" gives
// "dvl_120602_191502.csv"; a name without ".txt" gets ".csv" added.
std::string rawDataFileName(const std::string& reportName);

// Splits CSV text into records of fields (RFC 4180; LF-only line ends and a
// leading UTF-8 byte-order mark are accepted). False on an unterminated quote.
bool splitCsv(const std::string& text, std::vector<std::vector<std::string>>& records, std::string& error);

// One field, quoted when it needs to be.
std::string csvField(const std::string& value);

} // namespace dv
