// The frames file kept beside each archived report whose benchmark left
// frame-time logs: every frame time of every run, one line each, as
// comma-separated values like the raw-data file (RFC 4180, CR LF line ends,
// one header line). Columns: preset, resolution (asked for; the reported
// size, or "?", when unknown), run (as in the raw-data file), frame (the frame
// time's number in the play, from 1), frametime_ms (whole milliseconds, the
// engine's resolution). The frame-time view reads it back.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/FileFailure.h"
#include "results/FrameStats.h"
#include "results/FrameTimeLog.h"
#include "results/TimedRows.h"

namespace dv {

// "dvl_120602_191502.txt" gives "dvl_120602_191502.frames.csv"; a name
// without ".txt" gets ".frames.csv" added.
std::string framesFileName(const std::string& reportName);

// True for a frames file's name (ends in ".frames.csv", any case).
bool isFramesFileName(const std::string& name);

// The whole file's bytes: the runs of `bench` that have a log.
std::string framesCsv(const TimedBenchmark& bench);

// Writes framesCsv(bench) to `resultsFolder` + framesFileName(reportName)
// (safely: never half a file). The failure names the file.
std::optional<FileFailure> keepFramesFile(const TimedBenchmark& bench, const std::string& resultsFolder,
                                          const std::string& reportName);

struct FrameRun {
    std::string preset, resolution;
    int run = 0;
    std::vector<LoggedFrame> frames;
    FrameStats stats;
};

struct FrameRow {
    std::string preset, resolution;
    std::vector<std::size_t> runs;  // places in FramesFile::runs
    FrameStats stats;               // over the frame times of all its runs
};

struct FramesFile {
    std::vector<FrameRun> runs;  // in file order
    std::vector<FrameRow> rows;  // consecutive runs of one preset and resolution
};

// Reads a frames file's text and works out the figures. False with a short
// reason in `error` when the text is no such file.
bool readFramesCsv(const std::string& text, FramesFile& out, std::string& error);

// Reads and parses the frames file at `path`.
bool loadFrameTimes(const std::string& path, FramesFile& out, std::string& error);

} // namespace dv
