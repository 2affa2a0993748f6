/*
 * Walks a DumpTable preset by preset and turns its listed dumps into BenchmarkResults, one row per
 * resolution. Collector owns the output. run picks per-run or grouped reading for each preset that
 * has listed dumps; both readers build rows through newRow, takeMode and average and add a problem
 * line for each gap they meet. A stop inside any preset ends the reading for every later preset,
 * and stopAt records why and at which list entry it happened.
 */
#include "results/BenchmarkResults.h"

#include <cstddef>

#include "results/DecimalMath.h"
#include "run/DetailPreset.h"

namespace dv {

namespace {

class Collector {
public:
    // The setup is kept in the output so that newRow can name each row's requested resolution.
    explicit Collector(const SetupRecord& setup) { out_.setup = setup; }

    BenchmarkResults run(const DumpTable& table) {
        for (std::size_t p = 0; p < table.presets.size(); ++p) {
            const PresetDumps& dumps = table.presets[p];
            // A preset with no listed dumps gets no PresetResults entry at all.
            if (dumps.listed == 0) continue;
            // This only records a problem; the loop below reads whatever rows the table holds.
            if (dumps.listed > table.limit)
                problem(std::string("the dump list names ") + std::to_string(dumps.listed) + " dumps for " +
                        detailPresets()[p].setupName + "; only the first " + std::to_string(table.limit) +
                        " were read.");
            // The preset is added before any row is read, so a preset whose first dump is missing
            // still appears, with no rows.
            out_.presets.push_back(PresetResults{static_cast<int>(p), {}});
            bool stopped = table.grouped ? grouped(p, dumps) : perRun(p, dumps, table.runs);
            // A stop in this preset skips every later preset.
            if (stopped) break;
        }
        return out_;
    }

private:
    void problem(const std::string& text) { out_.problems.push_back(text); }

    std::string where(std::size_t p, const ResultRow& row) const {
        std::string s = detailPresets()[p].setupName;
        // For example "High 640x480"; it is the bare preset name when the row has no requested
        // name.
        if (!row.requested.empty()) s += " " + row.requested;
        return s;
    }

    ResultRow& newRow(std::size_t index) {
        // Rows always go into the preset pushed last. The returned reference lasts only until the
        // next push to this vector, and each caller finishes with it before making the next row.
        auto& rows = out_.presets.back().rows;
        ResultRow r;
        r.index = static_cast<int>(index);
        // A row index past the setup's resolutions leaves requested empty.
        if (index < out_.setup.resolutions.size()) r.requested = out_.setup.resolutions[index];
        rows.push_back(r);
        return rows.back();
    }

    void takeMode(std::size_t p, ResultRow& row, const ListedDump& d) {
        row.modeDump = d.listName;
        row.hasMode = d.dump.hasMode;
        row.width = d.dump.width;
        row.height = d.dump.height;
        // A dump that was not read is named once, where its results are missed.
        if (!d.dump.hasMode && d.dump.refused.empty())
            problem(where(p, row) + ": " + d.listName + " holds no screen mode line (\"MODE:\").");
    }

    void average(std::size_t p, ResultRow& row) {
        std::vector<std::string> values;
        for (const auto& r : row.runs)
            if (r.hasValue) values.push_back(r.result.fps);
        if (values.empty()) return;
        // A failed average only adds a problem line; the row keeps its runs without an average.
        if (averageText(values, static_cast<int>(values.size()), row.average)) {
            row.hasAverage = true;
        } else {
            problem(where(p, row) + ": a frame rate is no decimal number; no average was taken.");
        }
    }

    static std::string noResultText(const ListedDump& d) {
        // Starts with a blank because it is appended straight after the dump's name.
        return d.dump.refused.empty() ? " holds no frame-rate result" : " was not read: " + d.dump.refused;
    }

    bool stopAt(ResultsStop why, const std::string& listName) {
        out_.stop = why;
        out_.stopDump = listName;
        return true;
    }

    // Each dump holds one run; a row is a group of N consecutive entries.
    bool perRun(std::size_t p, const PresetDumps& dumps, int runs) {
        // A runs value out of range is reported once, and returning true stops this preset and
        // every later one.
        if (runs < 1 || runs > static_cast<int>(kMostRuns)) {
            problem("the number of runs \"" + out_.setup.runsText + "\" is not 1, 2 or 3; no dump was read.");
            return true;
        }
        for (std::size_t i = 0; i < dumps.rows.size(); ++i) {
            const DumpRow& row = dumps.rows[i];
            const ListedDump& first = row.dumps.front();
            // A missing first dump stops the reading before its row is made, so every row made had
            // its first dump.
            if (!first.found) return stopAt(ResultsStop::MissingDump, first.listName);
            ResultRow& r = newRow(i);
            takeMode(p, r, first);
            for (std::size_t y = 0; y < row.dumps.size(); ++y) {
                const ListedDump& d = row.dumps[y];
                if (!d.found) {
                    r.cut = true;
                    problem(where(p, r) + ": " + d.listName + " is missing; the benchmark stopped before run " +
                            std::to_string(y + 1) + ".");
                    // The row is kept with the runs read so far and is marked cut.
                    return stopAt(ResultsStop::MissingRunDump, d.listName);
                }
                RunFigures run;
                run.listName = d.listName;
                run.fileName = d.fileName;
                if (!d.dump.results.empty()) {
                    run.hasValue = true;
                    // Only the first result of a per-run dump is taken.
                    run.result = d.dump.results.front();
                } else {
                    problem(where(p, r) + ": " + d.listName + noResultText(d) + " (run " + std::to_string(y + 1) +
                            ").");
                }
                r.runs.push_back(run);
            }
            // row.cut comes from the table: the list ran out inside this row, so the row is kept
            // without an average.
            if (row.cut) {
                r.cut = true;
                return stopAt(ResultsStop::GroupShort, {});
            }
            // With one run, the average is that run's own figure.
            average(p, r);
        }
        return false;
    }

    // Each dump holds every run of one resolution.
    bool grouped(std::size_t p, const PresetDumps& dumps) {
        for (std::size_t i = 0; i < dumps.rows.size(); ++i) {
            const ListedDump& d = dumps.rows[i].dumps.front();
            if (!d.found) return stopAt(ResultsStop::MissingDump, d.listName);
            ResultRow& r = newRow(i);
            takeMode(p, r, d);
            // In grouped mode, every result in the dump counts as one run.
            for (const auto& result : d.dump.results) {
                RunFigures run;
                run.listName = d.listName;
                run.fileName = d.fileName;
                run.hasValue = true;
                run.result = result;
                r.runs.push_back(run);
            }
            const std::size_t found = r.runs.size();
            // A single result gets no average. More than kMostRuns results gets a problem line and
            // no average. Only two up to kMostRuns results are averaged.
            if (found == 0) {
                problem(where(p, r) + ": " + d.listName + noResultText(d) + ".");
            } else if (found > kMostRuns) {
                problem(where(p, r) + ": " + d.listName + " holds " + std::to_string(found) +
                        " frame-rate results where a benchmark makes at most 3; no average was taken.");
            } else if (found >= 2) {
                average(p, r);
            }
        }
        return false;
    }

    BenchmarkResults out_;
};

} // namespace

BenchmarkResults collectResults(const SetupRecord& setup, const DumpTable& table) {
    return Collector(setup).run(table);
}

} // namespace dv
