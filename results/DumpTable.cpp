/*
 * Turns a finished benchmark's dump list into a DumpTable. Entries are picked per detail preset by
 * their name ending and capped at a limit that extra-size rows widen. They are then cut into rows
 * of one dump or of `runs` dumps, and readDumps fills every listed dump from one folder listing.
 */
#include "results/DumpTable.h"

#include <algorithm>

#include "run/DetailPreset.h"
#include "run/ExtraSizes.h"

namespace dv {

namespace {

// The entries of the list that end in `suffix`, in list order.
std::vector<std::string> entriesOf(const std::vector<std::string>& dumpList, const std::string& suffix) {
    std::vector<std::string> out;
    for (const auto& line : dumpList)
        if (line.size() >= 2 && line.compare(line.size() - 2, 2, suffix) == 0) out.push_back(line);
    return out;
}

} // namespace

std::size_t extraSizeRows(const SetupRecord& setup) {
    std::size_t n = 0;
    for (const std::string& name : setup.resolutions) {
        std::vector<ExtraSize> one;
        std::string error;
        // An entry counts only when it has no comma and parses to exactly one size whose name
        // gives back the same text, so a list of sizes, or text that normalizes to another name,
        // is not counted.
        if (name.find(',') == std::string::npos && parseExtraSizes(name, one, error) && one.size() == 1 &&
            one.front().name() == name)
            ++n;
    }
    return std::min(n, kMostExtraSizes);
}

DumpTable dumpTableOf(const std::vector<std::string>& dumpList, bool grouped, int runs, std::size_t extraRows) {
    DumpTable table;
    table.grouped = grouped;
    table.runs = runs;
    // Per run with two extra sizes the limit is (12 + 2) * 3 = 42; grouped, it is 14. This uses
    // kMostRuns, not `runs`.
    table.limit = (kMostResolutions + extraRows) * (grouped ? 1 : kMostRuns);
    // When runs is zero or less, perRow is 0 and no rows are made, but `listed` still counts the
    // entries.
    const std::size_t perRow = grouped ? 1 : static_cast<std::size_t>(std::max(runs, 0));
    for (const auto& preset : detailPresets()) {
        const std::vector<std::string> entries = entriesOf(dumpList, preset.listSuffix);
        PresetDumps p;
        p.listed = entries.size();
        const std::size_t taken = std::min(entries.size(), table.limit);
        for (std::size_t x = 0; perRow > 0 && x < taken; x += perRow) {
            DumpRow row;
            for (std::size_t y = x; y < x + perRow && y < taken; ++y) row.dumps.push_back(ListedDump{entries[y], {}, false, {}});
            // With runs 3 and 8 entries taken, the rows hold 3, 3 and 2 dumps, and only the last
            // row is marked cut.
            row.cut = row.dumps.size() < perRow;
            p.rows.push_back(std::move(row));
        }
        table.presets.push_back(std::move(p));
    }
    return table;
}

void readDumps(DumpTable& table, const std::string& dataPath) { readDumps(table, FolderIndex(dataPath)); }

void readDumps(DumpTable& table, const FolderIndex& dataFolder) {
    for (auto& preset : table.presets)
        for (auto& row : preset.rows)
            for (auto& d : row.dumps) d.found = readConsoleDump(dataFolder, d.listName, true, d.dump, &d.fileName);
}

DumpTable readDumpTable(const std::vector<std::string>& dumpList, const SetupRecord& setup,
                        const std::string& dataPath) {
    return readDumpTable(dumpList, setup, FolderIndex(dataPath));
}

DumpTable readDumpTable(const std::vector<std::string>& dumpList, const SetupRecord& setup,
                        const FolderIndex& dataFolder) {
    DumpTable table = dumpTableOf(dumpList, setup.grouped, setup.runs, extraSizeRows(setup));
    readDumps(table, dataFolder);
    return table;
}

} // namespace dv
