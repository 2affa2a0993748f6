// The dump list of a finished benchmark as a table: the list's entries sorted
// into the four detail presets by the last two characters of their names, and
// cut into the rows the results show. Per run, N consecutive entries make a
// row (one dump per run); grouped, each entry is a row of its own (its dump
// holds every run). Each dump is read once, into the table, and both the
// results report and the spreadsheet export take their figures from it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "results/ConsoleDump.h"
#include "results/SetupRecord.h"

namespace dv {

// A benchmark runs at most 12 resolutions per preset, at most 3 times each:
// per run the list names up to 36 dumps for a preset, grouped up to 12. Extra
// sizes (current engines) add their rows to that.
inline constexpr std::size_t kMostResolutions = 12;
inline constexpr std::size_t kMostRuns = 3;
inline constexpr std::size_t kMostPerRunDumps = kMostResolutions * kMostRuns;

struct ListedDump {
    std::string listName;   // the dump-list entry ("dvl_3_1.lo")
    std::string fileName;   // the file read ("dvl_3_1.lo" or "dvl_3_1.lo.txt"); empty when none was
    bool found = false;     // the file was read
    ConsoleDump dump;       // what it holds, when found
};

struct DumpRow {
    std::vector<ListedDump> dumps;  // per run: one per run, in run order; grouped: one
    bool cut = false;               // per run: the list ends before the row's last run
};

struct PresetDumps {
    std::size_t listed = 0;      // how many entries the list names for the preset
    std::vector<DumpRow> rows;   // the rows within the limit, in list order
};

struct DumpTable {
    bool grouped = false;
    int runs = 0;                      // per run: the dumps in a row
    std::size_t limit = 0;             // entries taken per preset: 36 per run, 12 grouped
    std::vector<PresetDumps> presets;  // one per detail preset, in their order
};

// Sorts `dumpList` into the presets and rows, nothing read yet. Per run, a
// row takes `runs` entries; with fewer than one run per row there are no rows.
// `extraRows` extra sizes (see extraSizeRows) raise the limit by as many rows.
DumpTable dumpTableOf(const std::vector<std::string>& dumpList, bool grouped, int runs, std::size_t extraRows = 0);

// How many of the record's resolutions are extra sizes run with "r_mode -1"
// (a size such as "1920x1080" that is none of the twelve modes' names), at
// most kMostExtraSizes. A record of the twelve modes only gives 0.
std::size_t extraSizeRows(const SetupRecord& setup);

// Reads every dump of the table's rows from `dataPath` (NAME.txt when only
// that exists), each once; the folder is listed once for all of them.
void readDumps(DumpTable& table, const std::string& dataPath);

// The same from a folder already listed.
void readDumps(DumpTable& table, const FolderIndex& dataFolder);

// Both steps, with the layout and runs of the setup record.
DumpTable readDumpTable(const std::vector<std::string>& dumpList, const SetupRecord& setup,
                        const std::string& dataPath);
DumpTable readDumpTable(const std::vector<std::string>& dumpList, const SetupRecord& setup,
                        const FolderIndex& dataFolder);

} // namespace dv
