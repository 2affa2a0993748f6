// Pairs the rows of two raw-data files by preset and resolution: each row's
// average frame rate in both, the difference in percent, and which side is
// noisy. The comparison view and its test commands show these figures.
#pragma once

#include <string>
#include <vector>

#include "results/TimedRows.h"

namespace dv {

struct ComparisonRow {
    std::string preset;       // "High"
    std::string resolution;   // the size asked for, or the reported one when unknown
    std::string fpsA, fpsB;   // average, two decimals at most ("38.07", "40.1"); empty when missing
    std::string diff;         // (B - A) / A in percent: "+5.33%", "-2.10%", "0.00%"; empty when missing
    double valueA = 0, valueB = 0;  // the same averages as numbers (0 when missing)
    bool noisyA = false, noisyB = false;
};

// Rows in preset order (Normal, High, Maximum, Custom), within a preset in the
// order of A, then those only B has.
std::vector<ComparisonRow> compareBenchmarks(const TimedBenchmark& a, const TimedBenchmark& b);

// What the two sides were measured on, for the view's note: a line for each
// side that recorded its system ("A: llvmpipe ... on Intel ... (8 cores,
// 15.6 GB)"), then a line naming what differs, renderer and/or processor.
// Empty when neither side recorded one.
std::vector<std::string> systemNotes(const TimedBenchmark& a, const TimedBenchmark& b);

// Reads and parses one raw-data file. False with a reason in `error`.
bool loadRawData(const std::string& path, TimedBenchmark& out, std::string& error);

// The average of decimal texts rounded to two decimals, halves to even, in
// shortest form ("38.07", "40.1", "38"). False when a text is not a number or
// there is none.
bool averageOfRuns(const std::vector<std::string>& values, std::string& text, double& value);

} // namespace dv
