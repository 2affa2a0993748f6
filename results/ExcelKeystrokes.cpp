/*
 * Builds the keystrokes that type a benchmark's results into a spreadsheet. Builder::build reads
 * the setup record and types the header, then reads the dump list into a DumpTable with its dumps.
 * It then types one titled section per preset, grouped or per run, and ends with a "MEASURED ON:"
 * block. Any step that cannot go on throws Stop, which build catches: its sentence becomes the
 * failure, and the keys gathered before it are still returned, so the caller can type a partial
 * sheet. All text taken from files passes through sendKeysLiteral before it is typed.
 */
#include "results/ExcelKeystrokes.h"

#include "platform/FileSystem.h"
#include "results/ConsoleDump.h"
#include "results/DecimalMath.h"
#include "results/DumpTable.h"
#include "results/SetupRecord.h"
#include "results/SystemInfo.h"
#include "results/TrimBlanks.h"
#include "run/DetailPreset.h"

namespace dv {

namespace {

// Thrown by the helpers here and caught only in Builder::build, where `why` becomes
// ExcelKeystrokes::failure.
struct Stop {
    std::string why;
};

SetupRecord readSetup(const std::string& dataPath) {
    SetupRecord setup;
    std::string error;
    if (!readSetupRecord(dataPath + kSetupRecordName, setup, error))
        throw Stop{std::string("the setup record ") + kSetupRecordName + " cannot be used: " + error + "."};
    return setup;
}

// The dump list as a table of the setup record's layout, its dumps read.
DumpTable readListedDumps(const FolderIndex& dataFolder, const SetupRecord& setup) {
    std::vector<std::string> lines;
    if (!readLines(dataFolder.folder() + kDumpListName, lines))
        throw Stop{std::string("the dump list ") + kDumpListName + " could not be read."};
    // The preset's slot limit is (kMostResolutions + extra rows) * kMostRuns, and any preset that
    // lists more stops the build before any dump is read.
    const std::size_t extraRows = extraSizeRows(setup);
    DumpTable table = dumpTableOf(lines, setup.grouped, setup.runs, extraRows);
    const std::size_t most = (kMostResolutions + extraRows) * kMostRuns;
    for (std::size_t p = 0; p < table.presets.size(); ++p)
        if (table.presets[p].listed > most)
            throw Stop{std::string("the dump list names more than ") + std::to_string(most) +
                       " dumps for the " + detailPresets()[p].setupName + " settings."};
    // Dumps are read only after every preset passed the size check.
    readDumps(table, dataFolder);
    return table;
}

class Builder {
public:
    Builder(const FolderIndex& dataFolder, const MachineInfo& machine) : data_(dataFolder), machine_(machine) {}

    ExcelKeystrokes build() {
        ExcelKeystrokes out;
        try {
            // resultFileName is set before anything else can throw, so the caller can still name a
            // workbook after a later Stop.
            SetupRecord setup = readSetup(data_.folder());
            out.resultFileName = setup.resultFile;
            header(setup);
            DumpTable table = readListedDumps(data_, setup);
            // This check comes after the header is typed, so a bad run count still leaves the
            // header in the keys; grouped setups do not use the run count.
            if (!setup.grouped && setup.runs < 1)
                throw Stop{std::string("the setup record ") + kSetupRecordName + " has \"" + setup.runsText +
                           "\" where the number of runs should stand."};
            for (std::size_t p = 0; p < table.presets.size(); ++p) {
                title(p, table.presets[p]);
                if (setup.grouped)
                    groupedRows(table.presets[p]);
                else
                    perRunRows(table.presets[p], setup.runs);
            }
            measuredOn(table);
        } catch (const Stop& stop) {
            out.failure = stop.why;
        }
        out.keys = std::move(keys_);
        return out;
    }

private:
    void key(std::string keys, bool wait = true) { keys_.push_back({std::move(keys), wait}); }
    void down() { key("{DOWN}"); }
    // DOWN then HOME moves to the first column of the next row.
    void nextRow(bool wait = true) {
        key("{DOWN}", wait);
        key("{HOME}", wait);
    }

    void header(const SetupRecord& s) {
        key("Druvalo RESULTS");
        down();
        key("BENCHMARK SETUP:  ");
        key("     Demo: " + sendKeysLiteral(s.demo), false);
        down();
        key("     Configuration Files Run: ", false);
        for (const auto& name : s.presets) key("   " + sendKeysLiteral(name));
        down();
        key("     Resolutions Used: ");
        key("  ");
        for (std::size_t i = 0; i < s.resolutions.size(); ++i) {
            key("   " + sendKeysLiteral(s.resolutions[i]));
            // DOWN without HOME, so with seven resolutions five stand on the first row and two
            // continue on the next, from the same column.
            if (i == 4) down();  // the line goes on in the next row
        }
        down();
        // runsText is typed as it stands in the record, trimmed, not the parsed count.
        key("     Benchmarks run at these settings:" + sendKeysLiteral(trimBlanks(s.runsText)) + " times.");
        // The three moves leave blank rows between the header and the first section.
        down();
        down();
        down();
    }

    void title(std::size_t p, const PresetDumps& dumps) {
        if (dumps.listed == 0) return;  // a preset's first 12 slots are empty only when all are
        down();
        key(detailPresets()[p].reportHeading);
        nextRow();
    }

    // Returns the dump the table read, or stops the build when it was not found.
    static const ConsoleDump& found(const ListedDump& d) {
        if (!d.found) throw Stop{"the console dump " + d.listName + " is missing or cannot be read."};
        return d.dump;
    }

    // Types "(WxH) " in the row's first cell and moves right; a dump without a mode line stops the
    // build.
    void typeMode(const ListedDump& d) {
        const ConsoleDump& dump = found(d);
        if (!dump.hasMode) throw Stop{"the console dump " + d.listName + " has no screen mode line (\"MODE:\")."};
        key("(" + sendKeysLiteral(dump.width) + "x" + sendKeysLiteral(dump.height) + ") ");
        key("{RIGHT}");
    }

    // `where` names the dumps the values come from, for the message.
    std::string average(const std::vector<std::string>& values, int divisor, const std::string& where) {
        // averageText divides by `divisor`, which the caller chooses; a value that is not a
        // decimal number stops the build.
        std::string avg;
        if (!averageText(values, divisor, avg)) throw Stop{"a frame rate in " + where + " is not a decimal number."};
        return avg;
    }

    // In grouped setups one dump holds every run's result, so each row types that dump's results
    // across, then their average.
    void groupedRows(const PresetDumps& dumps) {
        for (const DumpRow& row : dumps.rows) {
            const ListedDump& d = row.dumps.front();
            typeMode(d);
            const ConsoleDump& dump = d.dump;
            if (dump.results.empty()) throw Stop{"the console dump " + d.listName + " holds no frame-rate result."};
            if (dump.results.size() > kMostRuns)
                throw Stop{"the console dump " + d.listName + " holds more than three frame-rate results."};
            std::vector<std::string> values;
            for (const auto& r : dump.results) {
                values.push_back(r.fps);
                key(sendKeysLiteral(r.fps));
                key("{RIGHT}");
            }
            // A single result gets no average, and the extra DOWN leaves one blank row below it.
            if (values.size() == 1) {
                down();
                nextRow();
                continue;
            }
            // The divisor is the number of results present: with three results it is 3.
            std::string avg = average(values, static_cast<int>(values.size()), "the console dump " + d.listName);
            key("AVERAGE:");
            key("{RIGHT}");
            key(sendKeysLiteral(avg));
            nextRow();
        }
        if (dumps.rows.size() < kMostResolutions) nextRow();  // the list ends before the last slot
    }

    // In per-run setups each row has one dump per run, and each dump contributes only its first
    // result.
    void perRunRows(const PresetDumps& dumps, int runs) {
        for (const DumpRow& row : dumps.rows) {
            typeMode(row.dumps.front());
            std::vector<std::string> values;
            for (const ListedDump& d : row.dumps) {
                const ConsoleDump& dump = found(d);
                if (dump.results.empty())
                    throw Stop{"the console dump " + d.listName + " holds no frame-rate result."};
                values.push_back(dump.results.front().fps);
                key(sendKeysLiteral(values.back()));
                key("{RIGHT}");
            }
            // A cut row ends the section: the return skips its later rows and the final nextRow
            // below.
            if (row.cut) {
                key("  AVG PROCESS FAIL:  BENCHMARK STOPPED EARLY.", false);
                nextRow(false);
                return;
            }
            const std::string& firstName = row.dumps.front().listName;
            // The divisor is the setup's run count, not the number of values typed.
            std::string avg = average(values, runs,
                                      runs == 1 ? "the console dump " + firstName
                                                : "the console dumps " + firstName + " to " + row.dumps.back().listName);
            key("AVERAGE:");
            key("{RIGHT}");
            // The average is cut at its point rather than rounded, so "61.7" is typed as "61"; a
            // value without a point is typed whole.
            key(sendKeysLiteral(avg.substr(0, avg.find('.'))));
            nextRow();
        }
        nextRow(false);  // past the last slot or an empty one
    }

    // The driver lines of the first dump and the machine, below the sections;
    // nothing when the dump names no driver.
    void measuredOn(const DumpTable& table) {
        // Only the first dump of the first preset that has rows is looked at; the loop breaks
        // there, even when that dump was not found.
        SystemInfo system;
        for (const auto& preset : table.presets) {
            if (preset.rows.empty()) continue;
            const ListedDump& first = preset.rows.front().dumps.front();
            if (first.found) driverOf(first, system);
            break;
        }
        if (!system.recorded()) return;
        takeMachine(machine_, system);
        nextRow();
        key("MEASURED ON:");
        nextRow();
        // Lines with an empty value are skipped; an empty vendor leaves the driver line as the
        // version alone, and cores add " (N cores)" to the processor.
        const std::pair<const char*, std::string> lines[] = {
            {"     Graphics: ", system.glRenderer},
            {"     Driver: ", trimBlanks(system.glVendor + " " + system.glVersion)},
            {"     Processor: ", system.cpu + (system.cores.empty() ? "" : " (" + system.cores + " cores)")},
            {"     Memory: ", system.memory},
            {"     System: ", system.os}};
        for (const auto& [label, value] : lines) {
            if (value.empty()) continue;
            key(label + sendKeysLiteral(value));
            nextRow();
        }
    }

    // The driver lines of a dump the table read; a dump refused for its size
    // is looked at on its own.
    void driverOf(const ListedDump& dump, SystemInfo& system) const {
        // Without a refusal, the fields the table already parsed are used. Otherwise the file is
        // read again under its file name; if that read fails, the system stays empty.
        if (dump.dump.refused.empty()) {
            system.glVendor = dump.dump.glVendor;
            system.glRenderer = dump.dump.glRenderer;
            system.glVersion = dump.dump.glVersion;
            return;
        }
        std::string text;
        if (readFile(data_.folder() + dump.fileName, text)) readGlLines(text, system);
    }

    // Held by reference. In the string overload it is a temporary that lives until build returns.
    const FolderIndex& data_;
    MachineInfo machine_;
    std::vector<Keystroke> keys_;
};

} // namespace

// Each special character is wrapped in braces: "a+b" becomes "a{+}b", and "{x}" becomes "{{}x{}}".
std::string sendKeysLiteral(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '+': case '^': case '%': case '~': case '(': case ')': case '{': case '}': case '[': case ']':
            out += '{';
            out += c;
            out += '}';
            break;
        default:
            out += c;
        }
    }
    return out;
}

ExcelKeystrokes buildExcelKeystrokes(const std::string& dataPath, const MachineInfo& machine) {
    return buildExcelKeystrokes(FolderIndex(dataPath), machine);
}

ExcelKeystrokes buildExcelKeystrokes(const FolderIndex& dataFolder, const MachineInfo& machine) {
    return Builder(dataFolder, machine).build();
}

} // namespace dv
