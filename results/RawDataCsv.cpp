/*
 * Writes and reads the raw-data file. rawDataCsv writes any system lines, the header, then one
 * record per run, repeating the row's spread figures on each of its runs. csvField quotes a field
 * only when it must. splitCsv turns text into records and is also used by the frames reader.
 * readRawDataCsv rebuilds the benchmark's rows from consecutive records, and rawDataFileName
 * derives the file name from a report's name.
 */
#include "results/RawDataCsv.h"

#include <cctype>
#include <map>

#include "results/RunSpread.h"
#include "results/TrimBlanks.h"

namespace dv {

// This order is the order written. The reader finds columns by name, so it does not depend on the
// order.
const std::vector<std::string>& rawDataColumns() {
    static const std::vector<std::string> cols = {
        "edition",          "preset",           "resolution",          "width",
        "height",           "run",              "frames",              "seconds",
        "fps",              "frametime_min_ms", "frametime_avg_ms",    "frametime_max_ms",
        "frametime_stddev_ms", "row_fps_sample_stddev", "row_fps_cv_percent", "row_noisy"};
    return cols;
}

std::string csvField(const std::string& value) {
    // A field is quoted only if it holds a comma, a quote, a CR or an LF, with each quote doubled:
    // a"b becomes "a""b". Blanks alone are left unquoted.
    if (value.find_first_of(",\"\r\n") == std::string::npos) return value;
    std::string out = "\"";
    for (char c : value) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

namespace {

constexpr const char* kSystemMark = "#system";

void addLine(std::string& out, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) out += ',';
        out += csvField(fields[i]);
    }
    out += "\r\n";
}

} // namespace

std::string rawDataCsv(const TimedBenchmark& bench) {
    std::string out;
    // The "#system" lines are written only when system details were recorded, and always before
    // the header.
    if (bench.system.recorded())
        for (const auto& [key, value] : systemFields(bench.system)) addLine(out, {kSystemMark, key, value});
    addLine(out, rawDataColumns());
    for (const auto& row : bench.rows) {
        std::vector<std::string> fps;
        for (const auto& r : row.runs) fps.push_back(r.fps);
        RunSpread s = runSpread(fps);
        // The spread figures are empty when they cannot be worked out, and every run of a row
        // carries the same values.
        std::string sd = s.known ? fixed2(s.stddev) : "";
        std::string cv = s.known ? fixed2(s.cvPercent) : "";
        std::string noisy = s.known ? (s.noisy ? "1" : "0") : "";
        // Run numbers restart at 1 in each row.
        int run = 0;
        for (const auto& r : row.runs) {
            std::vector<std::string> f = {bench.edition,
                                          row.preset,
                                          row.resolution,
                                          row.hasMode ? trimBlanks(row.width) : "",
                                          row.hasMode ? trimBlanks(row.height) : "",
                                          std::to_string(++run),
                                          trimBlanks(r.frames),
                                          trimBlanks(r.seconds),
                                          trimBlanks(r.fps)};
            if (r.frameTimes) {
                f.push_back(trimBlanks(r.frameTimes->min));
                f.push_back(trimBlanks(r.frameTimes->avg));
                f.push_back(trimBlanks(r.frameTimes->max));
                f.push_back(trimBlanks(r.frameTimes->stddev));
            } else {
                // Four empty fields keep the later columns in place when a run has no frame times.
                f.insert(f.end(), 4, "");
            }
            f.push_back(sd);
            f.push_back(cv);
            f.push_back(noisy);
            addLine(out, f);
        }
    }
    return out;
}

bool splitCsv(const std::string& text, std::vector<std::vector<std::string>>& records, std::string& error) {
    records.clear();
    std::size_t i = 0, n = text.size();
    // A leading UTF-8 byte order mark is skipped.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) i = 3;
    std::vector<std::string> rec;
    std::string field;
    bool quotedField = false;
    int line = 1;
    auto endRecord = [&] {
        rec.push_back(field);
        records.push_back(rec);
        rec.clear();
        field.clear();
    };
    while (i < n) {
        char c = text[i];
        // A quote opens a quoted field only at the start of a field; inside unquoted text it is
        // kept as an ordinary character.
        if (field.empty() && !quotedField && c == '"') {
            // A quoted field: runs to the quote that is not doubled.
            quotedField = true;
            int startLine = line;
            ++i;
            for (;;) {
                if (i >= n) {
                    error = "line " + std::to_string(startLine) + ": a quoted field is not closed";
                    return false;
                }
                if (text[i] == '"') {
                    // A doubled quote inside a quoted field stands for one quote.
                    if (i + 1 < n && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                // Line ends inside a quoted field are kept and counted, so later error messages
                // still give the right line.
                if (text[i] == '\n') ++line;
                field += text[i++];
            }
            // quotedField stays set after the closing quote, so only a comma or a line end may
            // follow it.
            continue;
        }
        if (c == ',') {
            rec.push_back(field);
            field.clear();
            quotedField = false;
            ++i;
        } else if (c == '\r' || c == '\n') {
            endRecord();
            quotedField = false;
            // CR LF counts as one line end; a lone CR or LF also ends a record.
            i += (c == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
            ++line;
        } else {
            if (quotedField) {
                error = "line " + std::to_string(line) + ": text after a closing quote";
                return false;
            }
            field += c;
            ++i;
        }
    }
    // A last record without a line end is kept, as is a trailing "" field, but a final line end
    // adds no empty record. Empty text gives no records.
    if (!field.empty() || !rec.empty() || quotedField) endRecord();
    return true;
}

bool readRawDataCsv(const std::string& text, TimedBenchmark& out, std::string& error) {
    out = TimedBenchmark{};
    std::vector<std::vector<std::string>> recs;
    if (!splitCsv(text, recs, error)) return false;
    // The system block, when there is one, stands before the header.
    std::size_t head = 0;
    // Records are system lines only while their first field is exactly "#system"; the first other
    // record is the header.
    for (; head < recs.size() && !recs[head].empty() && recs[head][0] == kSystemMark; ++head) {
        const auto& r = recs[head];
        if (r.size() != 3) {
            error = "record " + std::to_string(head + 1) + " is no system line (" + kSystemMark + ",KEY,VALUE)";
            return false;
        }
        setSystemField(out.system, r[1], r[2]);  // keys this version does not know are passed over
    }
    // With the system lines removed the header is record 0, so the record numbers in error
    // messages add head back.
    if (head > 0) recs.erase(recs.begin(), recs.begin() + static_cast<long>(head));
    if (recs.empty()) {
        error = "the file is empty";
        return false;
    }
    std::map<std::string, std::size_t> col;
    // If a column name appears twice, emplace keeps the first.
    for (std::size_t i = 0; i < recs[0].size(); ++i) col.emplace(recs[0][i], i);
    // Only these columns are required. A missing frames, seconds or frame-time column reads as
    // empty text through get.
    for (const char* need : {"edition", "preset", "resolution", "width", "height", "run", "fps"})
        if (!col.count(need)) {
            error = std::string("the header has no column \"") + need + "\"";
            return false;
        }
    const std::size_t width = recs[0].size();
    int prevRun = 0;
    for (std::size_t li = 1; li < recs.size(); ++li) {
        const auto& r = recs[li];
        if (r.size() == 1 && r[0].empty()) continue;  // a blank line
        if (r.size() != width) {
            error = "record " + std::to_string(li + 1 + head) + " has " + std::to_string(r.size()) +
                    " fields, the header has " + std::to_string(width);
            return false;
        }
        auto get = [&](const char* name) {
            auto it = col.find(name);
            return it == col.end() ? std::string() : r[it->second];
        };
        int run = 0;
        // std::stoi skips leading blanks and stops at trailing text, so "2x" reads as 2. Text that
        // is no number, or is out of range, becomes 0 and is refused.
        try {
            run = std::stoi(get("run"));
        } catch (const std::exception&) {
            run = 0;
        }
        if (run < 1) {
            error = "record " + std::to_string(li + 1 + head) + ": the run number is not a positive number";
            return false;
        }
        // The edition is taken from the first record whose edition field is not empty.
        if (out.edition.empty()) out.edition = get("edition");
        TimedRow key;
        key.preset = get("preset");
        key.resolution = get("resolution");
        key.width = get("width");
        key.height = get("height");
        key.hasMode = !key.width.empty() || !key.height.empty();
        // A record joins the last row only if its run number is higher than the previous record's
        // and all four key fields match. Two rows with the same key, runs 1, 2 and then 1, 2, stay
        // separate.
        bool sameRow = !out.rows.empty() && run > prevRun && out.rows.back().preset == key.preset &&
                       out.rows.back().resolution == key.resolution && out.rows.back().width == key.width &&
                       out.rows.back().height == key.height;
        if (!sameRow) out.rows.push_back(key);
        prevRun = run;
        DumpResult d;
        d.fps = get("fps");
        d.frames = get("frames");
        d.seconds = get("seconds");
        FrameTimes ft{get("frametime_min_ms"), get("frametime_avg_ms"), get("frametime_max_ms"),
                      get("frametime_stddev_ms")};
        // frameTimes is set only when at least one of the four figures is present.
        if (!ft.min.empty() || !ft.avg.empty() || !ft.max.empty() || !ft.stddev.empty()) d.frameTimes = ft;
        out.rows.back().runs.push_back(d);
    }
    return true;
}

std::string rawDataFileName(const std::string& reportName) {
    const std::string ext = ".txt";
    // Like framesFileName, this ignores case and needs something before ".txt": "a.TXT" gives
    // "a.csv", while ".txt" gives ".txt.csv".
    if (reportName.size() > ext.size()) {
        std::string tail = reportName.substr(reportName.size() - ext.size());
        for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (tail == ext) return reportName.substr(0, reportName.size() - ext.size()) + ".csv";
    }
    return reportName + ".csv";
}

} // namespace dv
