// What the program reads from a console dump the game wrote: the screen size
// of the mode line and the frame-rate results, in the order they stand.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "results/FrameTimeLog.h"

namespace dv {

struct FrameTimes {
    std::string min, avg, max, stddev;  // milliseconds, as the dump gives them
};

struct DumpResult {
    std::string fps;       // the frame-rate text exactly as in the dump ("37.9")
    std::string frames;    // "1260", empty when not found
    std::string seconds;   // "33.2", empty when not found
    std::optional<FrameTimes> frameTimes;  // current engines' "a/b/c/d ms"
    // The run's frame-time log, when Generate Results found one beside the
    // dump (see results/FrameLogs.h); shared, as the run's figures are copied.
    std::shared_ptr<const FrameTimeLog> frameLog = nullptr;
};

struct ConsoleDump {
    bool hasMode = false;
    std::string width, height;   // texts, never converted
    std::vector<DumpResult> results;
    std::string refused;  // why the file was not read (larger than any console dump); empty when read
};

// No console writes a dump this large; a larger file is not read at all.
inline constexpr unsigned long long kLargestDumpBytes = 64ull * 1024 * 1024;

// Parses a whole dump text (CR LF and LF line ends both work).
ConsoleDump parseConsoleDump(const std::string& text);

// Reads the dump named `listName` (an entry of the dump list) in `dataPath`.
// With `txtFallback`, NAME.txt is read when NAME itself does not exist.
// Returns false when neither file exists (or cannot be read). A file larger
// than kLargestDumpBytes is not read: the dump is empty and `refused` says
// why. `fileName`, when
// given, receives the name of the file read (see dumpFileName).
bool readConsoleDump(const std::string& dataPath, const std::string& listName, bool txtFallback, ConsoleDump& out,
                     std::string* fileName = nullptr);

// The name of the file in `dataPath` that holds the dump `listName`: the name
// itself, or with `txtFallback` NAME.txt when only that exists. Empty when
// neither exists, or when the list entry is no plain file name (it holds a
// folder separator or a drive colon).
std::string dumpFileName(const std::string& dataPath, const std::string& listName, bool txtFallback);

} // namespace dv
