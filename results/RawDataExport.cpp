/*
 * Turns the parsed benchmark results into timed rows, writes them as the raw-data CSV beside the
 * archived report, and runs the wrong-size and noisy-row checks on those same rows. The system
 * block for that file comes from benchmarkSystem: it starts from the machine details, then takes
 * the driver lines from the first row's dump that can be looked at. One overload reads that dump
 * from the data path; the other first reuses a dump the table has already read. Call
 * benchmarkSystem first and pass its result to keepRawData.
 */
#include "results/RawDataExport.h"

#include "platform/FileSystem.h"
#include "results/ConsoleDump.h"
#include "results/NoisyRows.h"
#include "results/RawDataCsv.h"
#include "results/ResolutionCheck.h"
#include "run/DetailPreset.h"

namespace dv {

TimedBenchmark timedBenchmarkOf(const BenchmarkResults& results, const std::string& edition) {
    TimedBenchmark bench;
    bench.edition = edition;
    const auto& presets = detailPresets();
    for (const auto& p : results.presets) {
        // A preset index outside the detail-preset table drops that whole section, so its rows
        // appear neither in the file nor in either check.
        if (p.preset < 0 || p.preset >= static_cast<int>(presets.size())) continue;
        for (const auto& r : p.rows) {
            TimedRow row;
            row.preset = presets[static_cast<std::size_t>(p.preset)].setupName;
            row.resolution = r.requested;
            row.hasMode = r.hasMode;
            row.width = r.width;
            row.height = r.height;
            // Only runs with a value are kept, so three runs with the middle one missing leave two
            // entries in row.runs.
            for (const auto& run : r.runs)
                if (run.hasValue) row.runs.push_back(run.result);
            bench.rows.push_back(std::move(row));
        }
    }
    return bench;
}

namespace {

// The driver lines of the first row's dump: `driverOf(listName, system)`
// fills them and says whether that dump could be looked at.
template <class DriverOf>
SystemInfo firstRowSystem(const BenchmarkResults& results, const MachineInfo& machine, DriverOf driverOf) {
    SystemInfo system;
    // The machine details go in first, so they are returned even when no dump gives driver lines.
    takeMachine(machine, system);
    for (const auto& p : results.presets)
        for (const auto& r : p.rows) {
            if (r.modeDump.empty()) continue;
            // The search stops at the first dump that driverOf could look at, even if that dump
            // held no driver lines; a later row is tried only when this one could not be found or
            // read.
            if (driverOf(r.modeDump, system)) return system;
        }
    return system;
}

// Reads the driver lines from the file that holds the dump `listName`.
template <class Folder>
bool readDriverLines(const Folder& folder, const std::string& folderPath, const std::string& listName,
                     SystemInfo& system) {
    std::string name = dumpFileName(folder, listName, true), text;
    // An empty name or a failed read returns false, so firstRowSystem moves on to the next row's
    // dump.
    if (name.empty() || !readFile(folderPath + name, text)) return false;
    readGlLines(text, system);
    return true;
}

} // namespace

SystemInfo benchmarkSystem(const BenchmarkResults& results, const std::string& dataPath, const MachineInfo& machine) {
    return firstRowSystem(results, machine, [&](const std::string& listName, SystemInfo& system) {
        // The data path serves both as the folder to search and as the prefix for the file that is
        // read.
        return readDriverLines(dataPath, dataPath, listName, system);
    });
}

SystemInfo benchmarkSystem(const BenchmarkResults& results, const DumpTable& table, const FolderIndex& dataFolder,
                           const MachineInfo& machine) {
    return firstRowSystem(results, machine, [&](const std::string& listName, SystemInfo& system) {
        for (const auto& preset : table.presets)
            for (const auto& row : preset.rows)
                for (const auto& d : row.dumps)
                    if (d.listName == listName && d.found && d.dump.refused.empty()) {
                        system.glVendor = d.dump.glVendor;
                        system.glRenderer = d.dump.glRenderer;
                        system.glVersion = d.dump.glVersion;
                        return true;
                    }
        return readDriverLines(dataFolder, dataFolder.folder(), listName, system);
    });
}

RawDataOutcome keepRawData(const BenchmarkResults& results, const std::string& edition,
                           const std::string& resultsFolder, const std::string& reportName,
                           const SystemInfo& system) {
    TimedBenchmark bench = timedBenchmarkOf(results, edition);
    bench.system = system;
    RawDataOutcome out;
    const std::string name = rawDataFileName(reportName);
    out.path = resultsFolder + name;
    std::string error;
    // A write failure is kept together with the bare file name, and the checks below still run on
    // the same rows.
    if (!writeFileAtomic(out.path, rawDataCsv(bench), &error)) out.failure = FileFailure{name, error};
    out.wrongSizes = wrongSizeRows(bench.rows);
    out.noisy = noisyRows(bench.rows);
    return out;
}

} // namespace dv
