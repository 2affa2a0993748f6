#include "results/BenchmarkResults.h"

#include <cstddef>

#include "results/DecimalMath.h"

namespace dv {

const std::vector<ResultsPreset>& resultsPresets() {
    static const std::vector<ResultsPreset> presets = {
        {"Normal", "lo", "NORMAL Configuration File Settings:"},
        {"High", "hi", "HIGH Configuration File Settings:"},
        {"Maximum", "ax", "MAX Configuration File Settings:"},
        {"Custom", "us", "CUSTOM Configuration File Settings:"},
    };
    return presets;
}

std::vector<std::vector<std::string>> dumpTable(const std::vector<std::string>& dumpList) {
    std::vector<std::vector<std::string>> table(resultsPresets().size());
    for (std::size_t p = 0; p < table.size(); ++p) {
        const std::string suffix = resultsPresets()[p].suffix;
        for (const auto& line : dumpList)
            if (line.size() >= 2 && line.compare(line.size() - 2, 2, suffix) == 0) table[p].push_back(line);
    }
    return table;
}

namespace {

// Per-run mode lists up to 12 resolutions times 3 runs per preset; grouped
// mode one dump per resolution.
constexpr std::size_t kPerRunEntries = 36;
constexpr std::size_t kGroupedEntries = 12;

class Collector {
public:
    Collector(const SetupRecord& setup, const std::string& dataPath) : dataPath_(dataPath) { out_.setup = setup; }

    BenchmarkResults run(const std::vector<std::string>& dumpList) {
        auto table = dumpTable(dumpList);
        for (std::size_t p = 0; p < table.size(); ++p) {
            const auto& entries = table[p];
            if (entries.empty()) continue;
            std::size_t limit = out_.setup.grouped ? kGroupedEntries : kPerRunEntries;
            if (entries.size() > limit)
                problem(std::string("the dump list names ") + std::to_string(entries.size()) + " dumps for " +
                        resultsPresets()[p].setupName + "; only the first " + std::to_string(limit) + " were read.");
            out_.presets.push_back(PresetResults{static_cast<int>(p), {}});
            bool stopped = out_.setup.grouped ? grouped(p, entries) : perRun(p, entries);
            if (stopped) break;
        }
        return out_;
    }

private:
    void problem(const std::string& text) { out_.problems.push_back(text); }

    std::string where(std::size_t p, const ResultRow& row) const {
        std::string s = resultsPresets()[p].setupName;
        if (!row.requested.empty()) s += " " + row.requested;
        return s;
    }

    ResultRow& newRow(std::size_t index) {
        auto& rows = out_.presets.back().rows;
        ResultRow r;
        r.index = static_cast<int>(index);
        if (index < out_.setup.resolutions.size()) r.requested = out_.setup.resolutions[index];
        rows.push_back(r);
        return rows.back();
    }

    bool read(const std::string& listName, std::string& fileName, ConsoleDump& dump) {
        return readConsoleDump(dataPath_, listName, true, dump, &fileName);
    }

    void takeMode(std::size_t p, ResultRow& row, const std::string& listName, const ConsoleDump& dump) {
        row.modeDump = listName;
        row.hasMode = dump.hasMode;
        row.width = dump.width;
        row.height = dump.height;
        if (!dump.hasMode) problem(where(p, row) + ": " + listName + " holds no screen mode line (\"MODE:\").");
    }

    void average(std::size_t p, ResultRow& row) {
        std::vector<std::string> values;
        for (const auto& r : row.runs)
            if (r.hasValue) values.push_back(r.result.fps);
        if (values.empty()) return;
        if (averageText(values, static_cast<int>(values.size()), row.average)) {
            row.hasAverage = true;
        } else {
            problem(where(p, row) + ": a frame rate is no decimal number; no average was taken.");
        }
    }

    bool stopAt(ResultsStop why, const std::string& listName) {
        out_.stop = why;
        out_.stopDump = listName;
        return true;
    }

    // Each dump holds one run; a row is a group of N consecutive entries.
    bool perRun(std::size_t p, const std::vector<std::string>& entries) {
        if (out_.setup.runs < 1 || out_.setup.runs > 3) {
            problem("the number of runs \"" + out_.setup.runsText + "\" is not 1, 2 or 3; no dump was read.");
            return true;
        }
        const std::size_t n = static_cast<std::size_t>(out_.setup.runs);
        std::size_t row = 0;
        for (std::size_t x = 0; x < kPerRunEntries && x < entries.size(); x += n, ++row) {
            std::string file;
            ConsoleDump first;
            if (!read(entries[x], file, first)) return stopAt(ResultsStop::MissingDump, entries[x]);
            ResultRow& r = newRow(row);
            takeMode(p, r, entries[x], first);
            for (std::size_t y = x; y < x + n; ++y) {
                if (y >= entries.size()) {
                    r.cut = true;
                    return stopAt(ResultsStop::GroupShort, {});
                }
                RunFigures run;
                run.listName = entries[y];
                ConsoleDump dump = first;
                if (y != x && !read(entries[y], run.fileName, dump)) {
                    r.cut = true;
                    problem(where(p, r) + ": " + entries[y] + " is missing; the benchmark stopped before run " +
                            std::to_string(y - x + 1) + ".");
                    return stopAt(ResultsStop::MissingRunDump, entries[y]);
                }
                if (y == x) run.fileName = file;
                if (!dump.results.empty()) {
                    run.hasValue = true;
                    run.result = dump.results.front();
                } else {
                    problem(where(p, r) + ": " + entries[y] + " holds no frame-rate result (run " +
                            std::to_string(y - x + 1) + ").");
                }
                r.runs.push_back(run);
            }
            average(p, r);
        }
        return false;
    }

    // Each dump holds every run of one resolution.
    bool grouped(std::size_t p, const std::vector<std::string>& entries) {
        for (std::size_t x = 0; x < kGroupedEntries && x < entries.size(); ++x) {
            std::string file;
            ConsoleDump dump;
            if (!read(entries[x], file, dump)) return stopAt(ResultsStop::MissingDump, entries[x]);
            ResultRow& r = newRow(x);
            takeMode(p, r, entries[x], dump);
            for (const auto& result : dump.results) {
                RunFigures run;
                run.listName = entries[x];
                run.fileName = file;
                run.hasValue = true;
                run.result = result;
                r.runs.push_back(run);
            }
            const std::size_t found = r.runs.size();
            if (found == 0) {
                problem(where(p, r) + ": " + entries[x] + " holds no frame-rate result.");
            } else if (found > 3) {
                problem(where(p, r) + ": " + entries[x] + " holds " + std::to_string(found) +
                        " frame-rate results where a benchmark makes at most 3; no average was taken.");
            } else if (found >= 2) {
                average(p, r);
            }
        }
        return false;
    }

    std::string dataPath_;
    BenchmarkResults out_;
};

} // namespace

BenchmarkResults collectResults(const SetupRecord& setup, const std::vector<std::string>& dumpList,
                                const std::string& dataPath) {
    return Collector(setup, dataPath).run(dumpList);
}

} // namespace dv
