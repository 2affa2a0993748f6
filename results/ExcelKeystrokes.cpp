#include "results/ExcelKeystrokes.h"

#include "platform/FileSystem.h"
#include "results/BenchmarkResults.h"
#include "results/ConsoleDump.h"
#include "results/DecimalMath.h"
#include "results/SetupRecord.h"
#include "results/TrimBlanks.h"

namespace dv {

namespace {

constexpr int kSlots = 36;         // 12 resolutions times 3 runs
constexpr int kGroupedRows = 12;   // one grouped dump per resolution
constexpr std::size_t kMostGroupedValues = 3;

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

// The dump list sorted into the presets, in their order.
std::vector<std::vector<std::string>> readDumpTable(const std::string& dataPath) {
    std::vector<std::string> lines;
    if (!readLines(dataPath + kDumpListName, lines))
        throw Stop{std::string("the dump list ") + kDumpListName + " could not be read."};
    auto table = dumpTable(lines);
    for (std::size_t p = 0; p < table.size(); ++p)
        if (table[p].size() > static_cast<std::size_t>(kSlots))
            throw Stop{std::string("the dump list names more than 36 dumps for the ") + resultsPresets()[p].setupName +
                       " settings."};
    return table;
}

class Builder {
public:
    explicit Builder(const std::string& dataPath) : data_(dataPath) {}

    ExcelKeystrokes build() {
        ExcelKeystrokes out;
        try {
            SetupRecord setup = readSetup(data_);
            out.resultFileName = setup.resultFile;
            header(setup);
            auto table = readDumpTable(data_);
            const int runs = setup.runs;
            if (!setup.grouped && runs < 1)
                throw Stop{std::string("the setup record ") + kSetupRecordName + " has \"" + setup.runsText +
                           "\" where the number of runs should stand."};
            for (std::size_t p = 0; p < table.size(); ++p) {
                title(p, table[p]);
                if (setup.grouped)
                    groupedRows(table[p]);
                else
                    perRunRows(table[p], runs);
            }
        } catch (const Stop& stop) {
            out.failure = stop.why;
        }
        out.keys = std::move(keys_);
        return out;
    }

private:
    void key(std::string keys, bool wait = true) { keys_.push_back({std::move(keys), wait}); }
    void down() { key("{DOWN}"); }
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
            if (i == 4) down();  // the line goes on in the next row
        }
        down();
        key("     Benchmarks run at these settings:" + sendKeysLiteral(trimBlanks(s.runsText)) + " times.");
        down();
        down();
        down();
    }

    void title(std::size_t p, const std::vector<std::string>& dumps) {
        if (dumps.empty()) return;  // a preset's first 12 slots are empty only when all are
        down();
        key(resultsPresets()[p].heading);
        nextRow();
    }

    ConsoleDump readDump(const std::string& name) {
        ConsoleDump dump;
        if (!readConsoleDump(data_, name, true, dump))
            throw Stop{"the console dump " + name + " is missing or cannot be read."};
        return dump;
    }

    void typeMode(const std::string& name, const ConsoleDump& dump) {
        if (!dump.hasMode) throw Stop{"the console dump " + name + " has no screen mode line (\"MODE:\")."};
        key("(" + sendKeysLiteral(dump.width) + "x" + sendKeysLiteral(dump.height) + ") ");
        key("{RIGHT}");
    }

    // `where` names the dumps the values come from, for the message.
    std::string average(const std::vector<std::string>& values, int divisor, const std::string& where) {
        std::string avg;
        if (!averageText(values, divisor, avg)) throw Stop{"a frame rate in " + where + " is not a decimal number."};
        return avg;
    }

    void groupedRows(const std::vector<std::string>& dumps) {
        for (int x = 0; x < kGroupedRows; ++x) {
            if (static_cast<std::size_t>(x) >= dumps.size()) {
                nextRow();
                return;
            }
            const std::string& name = dumps[x];
            ConsoleDump dump = readDump(name);
            typeMode(name, dump);
            if (dump.results.empty()) throw Stop{"the console dump " + name + " holds no frame-rate result."};
            if (dump.results.size() > kMostGroupedValues)
                throw Stop{"the console dump " + name + " holds more than three frame-rate results."};
            std::vector<std::string> values;
            for (const auto& r : dump.results) {
                values.push_back(r.fps);
                key(sendKeysLiteral(r.fps));
                key("{RIGHT}");
            }
            if (values.size() == 1) {
                down();
                nextRow();
                continue;
            }
            std::string avg = average(values, static_cast<int>(values.size()), "the console dump " + name);
            key("AVERAGE:");
            key("{RIGHT}");
            key(sendKeysLiteral(avg));
            nextRow();
        }
    }

    void perRunRows(const std::vector<std::string>& dumps, int runs) {
        const auto slots = static_cast<long long>(dumps.size());
        if (slots == 0) {
            nextRow(false);
            return;
        }
        for (long long k = 0;; k += runs) {
            if (k >= slots) {  // past the last slot or an empty one
                nextRow(false);
                return;
            }
            typeMode(dumps[k], readDump(dumps[k]));
            std::vector<std::string> values;
            for (long long t = k; t < k + runs; ++t) {
                if (t >= slots) {
                    key("  AVG PROCESS FAIL:  BENCHMARK STOPPED EARLY.", false);
                    nextRow(false);
                    return;
                }
                ConsoleDump dump = readDump(dumps[t]);
                if (dump.results.empty())
                    throw Stop{"the console dump " + dumps[t] + " holds no frame-rate result."};
                values.push_back(dump.results.front().fps);
                key(sendKeysLiteral(values.back()));
                key("{RIGHT}");
            }
            std::string avg = average(values, runs,
                                      runs == 1 ? "the console dump " + dumps[k]
                                                : "the console dumps " + dumps[k] + " to " + dumps[k + runs - 1]);
            key("AVERAGE:");
            key("{RIGHT}");
            key(sendKeysLiteral(avg.substr(0, avg.find('.'))));
            nextRow();
        }
    }

    std::string data_;
    std::vector<Keystroke> keys_;
};

} // namespace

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

ExcelKeystrokes buildExcelKeystrokes(const std::string& dataPath) { return Builder(dataPath).build(); }

} // namespace dv
