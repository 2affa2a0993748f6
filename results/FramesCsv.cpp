/*
 * Writes and reads the frames file. framesCsv flattens every logged run of a TimedBenchmark into
 * one record per frame, and keepFramesFile writes that text under the name framesFileName derives
 * from the report. readFramesCsv splits the text with the raw-data CSV reader and checks the
 * header against the same columns. It then groups consecutive records into runs and runs into
 * rows, and computes frame statistics for each run and each row.
 */
#include "results/FramesCsv.h"

#include <cctype>
#include <map>

#include "platform/FileSystem.h"
#include "results/RawDataCsv.h"
#include "results/TrimBlanks.h"

namespace dv {

namespace {

// Writer and reader share this list, so a column added here is both written and required on
// reading.
const std::vector<std::string>& columns() {
    static const std::vector<std::string> cols = {"preset", "resolution", "run", "frame", "frametime_ms"};
    return cols;
}

std::string lowerCase(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The asked-for resolution comes first, then the reported width and height trimmed, so " 1024" and
// "768 " give "1024x768". Otherwise "?".
std::string rowResolution(const TimedRow& r) {
    if (!r.resolution.empty()) return r.resolution;
    if (r.hasMode) return trimBlanks(r.width) + "x" + trimBlanks(r.height);
    return "?";
}

} // namespace

std::string framesFileName(const std::string& reportName) {
    // The ".txt" test ignores case, so "a.TXT" gives "a.frames.csv". A name that is only ".txt" is
    // too short and gives ".txt.frames.csv".
    if (reportName.size() > 4 && lowerCase(reportName.substr(reportName.size() - 4)) == ".txt")
        return reportName.substr(0, reportName.size() - 4) + ".frames.csv";
    return reportName + ".frames.csv";
}

bool isFramesFileName(const std::string& name) { return endsWith(lowerCase(name), ".frames.csv"); }

std::string framesCsv(const TimedBenchmark& bench) {
    std::string out;
    out += csvRecord(columns());
    for (const auto& row : bench.rows) {
        const std::string resolution = rowResolution(row);
        // The run number counts every run of the row, including runs without a log, so it matches
        // the run column of the raw-data file.
        for (std::size_t i = 0; i < row.runs.size(); ++i) {
            if (!row.runs[i].frameLog) continue;
            const std::string head =
                csvField(row.preset) + "," + csvField(resolution) + "," + std::to_string(i + 1) + ",";
            for (const auto& f : row.runs[i].frameLog->frames)
                out += head + std::to_string(f.index) + "," + std::to_string(f.ms) + "\r\n";
        }
    }
    return out;
}

std::optional<FileFailure> keepFramesFile(const TimedBenchmark& bench, const std::string& resultsFolder,
                                          const std::string& reportName) {
    const std::string name = framesFileName(reportName);
    std::string error;
    // The failure names the file alone, without the folder.
    if (!writeFileAtomic(resultsFolder + name, framesCsv(bench), &error)) return FileFailure{name, error};
    return std::nullopt;
}

bool readFramesCsv(const std::string& text, FramesFile& out, std::string& error) {
    // The result is reset first; after a failure it holds the records read before the bad one.
    out = FramesFile{};
    std::vector<std::vector<std::string>> recs;
    std::map<std::string, std::size_t> col;
    if (!splitCsv(text, recs, error) || !csvColumns(recs, columns(), col, error)) return false;
    const std::size_t width = recs[0].size();
    for (std::size_t li = 1; li < recs.size(); ++li) {
        const auto& r = recs[li];
        if (r.size() == 1 && r[0].empty()) continue;  // a blank line
        // Records are counted from 1 with the header as record 1, so the first data record is
        // record 2.
        const std::string where = "record " + std::to_string(li + 1);
        if (r.size() != width) {
            error = where + " has " + std::to_string(r.size()) + " fields, the header has " + std::to_string(width);
            return false;
        }
        auto get = [&](const char* name) { return trimBlanks(r[col.at(name)]); };
        long run = 0, frame = 0, ms = 0;
        // Run and frame numbers must be at least 1, while a frame time of 0 ms is accepted.
        if (!wholeNumberText(get("run"), run) || run < 1) {
            error = where + ": the run number is not a positive number";
            return false;
        }
        if (!wholeNumberText(get("frame"), frame) || frame < 1) {
            error = where + ": the frame number is not a positive number";
            return false;
        }
        if (!wholeNumberText(get("frametime_ms"), ms)) {
            error = where + ": the frame time is not a whole number of milliseconds";
            return false;
        }
        const std::string preset = get("preset"), resolution = get("resolution");
        // Consecutive records with the same preset, resolution and run number form one run.
        bool sameRun = !out.runs.empty() && out.runs.back().preset == preset &&
                       out.runs.back().resolution == resolution && out.runs.back().run == run;
        if (!sameRun) {
            // A run of the same preset and resolution with a higher number
            // continues the row; anything else begins a new one.
            bool sameRow = !out.rows.empty() && out.rows.back().preset == preset &&
                           out.rows.back().resolution == resolution && out.runs.back().run < run;
            if (!sameRow) out.rows.push_back(FrameRow{preset, resolution, {}, {}});
            // The run's place is taken before it is pushed, so it is the index the new run will
            // have.
            out.rows.back().runs.push_back(out.runs.size());
            out.runs.push_back(FrameRun{preset, resolution, static_cast<int>(run), {}, {}});
        }
        // Frames stay in file order; their numbers are neither sorted nor checked for gaps or
        // repeats.
        out.runs.back().frames.push_back({frame, static_cast<int>(ms)});
    }
    for (auto& run : out.runs) {
        std::vector<int> ms;
        for (const auto& f : run.frames) ms.push_back(f.ms);
        run.stats = frameStats(ms);
    }
    // A row's statistics pool the frame times of all its runs rather than averaging the runs' own
    // figures.
    for (auto& row : out.rows) {
        std::vector<int> ms;
        for (std::size_t i : row.runs)
            for (const auto& f : out.runs[i].frames) ms.push_back(f.ms);
        row.stats = frameStats(ms);
    }
    return true;
}

bool loadFrameTimes(const std::string& path, FramesFile& out, std::string& error) {
    std::string text;
    if (!readFile(path, text)) {
        error = "cannot read " + path;
        return false;
    }
    std::string why;
    if (!readFramesCsv(text, out, why)) {
        // The parse error is prefixed with the path so the message names the file.
        error = path + ": " + why;
        return false;
    }
    return true;
}

} // namespace dv
