// A frame-time log as current engines (ioquake3 and its family) write it at
// the end of a timedemo play when the cvar "cl_timedemoLog" names a file:
//
//   # 398 frames 4.2 seconds 94.7 fps 3.0/10.6/85.0/6.5 ms
//   12
//   9
//   ...
//
// The first line is "# " and the engine's result line; then one line per
// frame time in whole milliseconds. The engine measures no time for a play's
// first frame, so a play of N frames logs N - 1 times; it caps each at 255 ms
// and keeps at most the last 4096 in a ring, which it writes in storage
// order. For a longer play the file's entry (N - 1) mod 4096 is therefore the
// oldest, and the frames before the kept ones are lost.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace dv {

// The engine's ring of frame times.
inline constexpr long kMostLoggedFrameTimes = 4096;

struct LoggedFrame {
    long index = 0;  // the frame time's number in the play, from 1
    int ms = 0;      // whole milliseconds
};

struct FrameTimeLog {
    long playFrames = 0;             // frames of the play, from the first line
    std::string engineAverageMs;     // the engine's average frame time ("10.6"); empty when the line has none
    std::vector<LoggedFrame> frames; // in play order
    std::vector<std::string> notes;  // what was wrong but did not stop the reading, one line each
};

// Reads a log's text (LF or CR LF line ends). A line that is no whole number
// of milliseconds is left out and named in `notes`, as is a count of frame
// times that differs from what the first line announces. Nothing when the
// text is no frame-time log at all: `why` then says what is wrong.
std::optional<FrameTimeLog> parseFrameTimeLog(const std::string& text, std::string& why);

// A whole number of at most nine digits, nothing else: how the logs and the
// frames file write frame times and frame numbers.
bool wholeNumberText(const std::string& text, long& value);

// The frame times alone, in play order.
std::vector<int> frameTimesOf(const FrameTimeLog& log);

} // namespace dv
