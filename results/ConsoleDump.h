// What the program reads from a console dump the game wrote: the screen size
// of the mode line and the frame-rate results, in the order they stand.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "results/FrameTimeLog.h"

namespace dv {

class FolderIndex;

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
    // The graphics driver as the dump names it: the first line (lines end at
    // LF, a CR before it left out) that begins "GL_VENDOR:", "GL_RENDERER:"
    // or "GL_VERSION:" with more than blanks after it, that text without the
    // blanks around it; empty when there is none.
    std::string glVendor, glRenderer, glVersion;
    std::string refused;  // why the file was not read (larger than any console dump); empty when read
};

// No console writes a dump this large; a larger file is not read at all.
inline constexpr unsigned long long kLargestDumpBytes = 64ull * 1024 * 1024;

// Parses a whole dump text (CR LF, LF and CR line ends all work).
ConsoleDump parseConsoleDump(std::string_view text);

// Reads and parses the dump file at `path`. Returns false when it cannot be
// read. A file larger than kLargestDumpBytes is not read: the dump is empty
// and `refused` says why.
bool readConsoleDumpFile(const std::string& path, ConsoleDump& out);

// Reads the dump named `listName` (an entry of the dump list) in `dataPath`.
// With `txtFallback`, NAME.txt is read when NAME itself does not exist.
// Returns false when neither file exists (or cannot be read). A file larger
// than kLargestDumpBytes is not read: the dump is empty and `refused` says
// why. `fileName`, when
// given, receives the name of the file read (see dumpFileName).
bool readConsoleDump(const std::string& dataPath, const std::string& listName, bool txtFallback, ConsoleDump& out,
                     std::string* fileName = nullptr);

// The same in a folder listed once (see FolderIndex), for many dumps.
bool readConsoleDump(const FolderIndex& dataFolder, const std::string& listName, bool txtFallback, ConsoleDump& out,
                     std::string* fileName = nullptr);

// The name of the file in `dataPath` that holds the dump `listName`: the name
// itself, or with `txtFallback` NAME.txt when only that exists. Empty when
// neither exists, or when the list entry is no plain file name (it holds a
// folder separator or a drive colon).
std::string dumpFileName(const std::string& dataPath, const std::string& listName, bool txtFallback);

// The same in a folder listed once.
std::string dumpFileName(const FolderIndex& dataFolder, const std::string& listName, bool txtFallback);

} // namespace dv
