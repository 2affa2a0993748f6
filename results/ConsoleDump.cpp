#include "results/ConsoleDump.h"

#include <cstddef>
#include <filesystem>
#include <system_error>

#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Utf8.h"

namespace dv {

namespace {

std::string trimBlanksAndTabs(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    std::size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : line) {
        if (c == ' ' || c == '\t') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

// A mode line: "MODE: 3, 640 x 480 fullscreen" and the current engines'
// "MODE: 3, 640 x 480 fullscreen hz:N/A" or "... windowed hz:N/A". The width
// is the text between the first "," after "MODE:" and the next "x"; the
// height is the word after that "x". Both stay texts.
bool parseModeLine(const std::string& line, std::string& width, std::string& height) {
    std::size_t m = line.find("MODE:");
    if (m == std::string::npos) return false;
    std::size_t comma = line.find(',', m + 5);
    if (comma == std::string::npos) return false;
    std::size_t x = line.find('x', comma + 1);
    if (x == std::string::npos) return false;
    std::string w = trimBlanksAndTabs(line.substr(comma + 1, x - comma - 1));
    auto rest = words(line.substr(x + 1));
    if (w.empty() || rest.empty()) return false;
    width = w;
    height = rest.front();
    return true;
}

// The classic result line "1260 frames, 33.2 seconds: 37.9 fps": each
// "seconds: " followed on its line by "fps" gives the text between them, the
// character right before "fps" left out, trimmed of blanks.
void parseClassicResults(const std::string& line, std::vector<DumpResult>& out) {
    static const std::string key = "seconds: ";
    std::size_t from = 0;
    while (true) {
        std::size_t s = line.find(key, from);
        if (s == std::string::npos) return;
        std::size_t start = s + key.size();
        std::size_t f = line.find("fps", start);
        if (f == std::string::npos) return;
        DumpResult r;
        std::size_t end = f > start ? f - 1 : start;  // the character right before "fps" is left out
        r.fps = trimBlanksAndTabs(line.substr(start, end - start));
        // Frames and seconds as they stand before "seconds: ".
        auto before = words(line.substr(0, s));
        if (!before.empty()) r.seconds = before.back();
        if (before.size() >= 3 && (before[before.size() - 2] == "frames," || before[before.size() - 2] == "frames"))
            r.frames = before[before.size() - 3];
        out.push_back(r);
        from = f - 1;  // just before "fps", which lies past this "seconds: "
    }
}

// The current engines' result line
// "398 frames 5.8 seconds 69.1 fps 7.0/14.5/128.0/11.6 ms".
bool parseCurrentResult(const std::string& line, DumpResult& r) {
    auto w = words(line);
    for (std::size_t i = 5; i < w.size(); ++i) {
        if (w[i] != "fps" || w[i - 2] != "seconds" || w[i - 4] != "frames") continue;
        r = DumpResult{};
        r.frames = w[i - 5];
        r.seconds = w[i - 3];
        r.fps = w[i - 1];
        if (i + 2 < w.size() && w[i + 2] == "ms") {
            const std::string& t = w[i + 1];
            std::size_t a = t.find('/');
            std::size_t b = a == std::string::npos ? a : t.find('/', a + 1);
            std::size_t c = b == std::string::npos ? b : t.find('/', b + 1);
            if (c != std::string::npos && t.find('/', c + 1) == std::string::npos) {
                FrameTimes ft{t.substr(0, a), t.substr(a + 1, b - a - 1), t.substr(b + 1, c - b - 1), t.substr(c + 1)};
                r.frameTimes = ft;
            }
        }
        return true;
    }
    return false;
}

} // namespace

ConsoleDump parseConsoleDump(const std::string& text) {
    ConsoleDump d;
    for (const auto& line : splitLines(text)) {
        if (!d.hasMode && parseModeLine(line, d.width, d.height)) d.hasMode = true;
        std::size_t before = d.results.size();
        parseClassicResults(line, d.results);
        if (d.results.size() == before) {
            DumpResult r;
            if (parseCurrentResult(line, r)) d.results.push_back(r);
        }
    }
    return d;
}

std::string dumpFileName(const std::string& dataPath, const std::string& listName, bool txtFallback) {
    if (!isPlainFileName(listName)) return {};
    if (existsExact(dataPath, listName)) return listName;
    if (txtFallback && existsExact(dataPath, listName + ".txt")) return listName + ".txt";
    return {};
}

bool readConsoleDump(const std::string& dataPath, const std::string& listName, bool txtFallback, ConsoleDump& out,
                     std::string* fileName) {
    std::string name = dumpFileName(dataPath, listName, txtFallback);
    if (name.empty()) return false;
    // Checked before reading, so a huge file never costs its size in memory.
    std::error_code ec;
    const auto size = std::filesystem::file_size(fsPath(dataPath + name), ec);
    if (!ec && size > kLargestDumpBytes) {
        out = ConsoleDump{};
        out.refused = "it is " + std::to_string(size) + " bytes, larger than any console dump (" +
                      std::to_string(kLargestDumpBytes / (1024 * 1024)) + " MiB)";
        if (fileName) *fileName = name;
        return true;
    }
    std::string text;
    if (!readFile(dataPath + name, text)) return false;
    out = parseConsoleDump(text);
    if (fileName) *fileName = name;
    return true;
}

} // namespace dv
