#include "results/ConsoleDump.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Utf8.h"

namespace dv {

namespace {

// The dump is parsed in place: lines and words are views into its text, and
// only the figures the program keeps are copied out. Only a line that holds
// "fps" can hold a result and only one that holds "MODE:" a screen mode, so
// the text is searched for those two and just their lines are looked at.

constexpr auto npos = std::string_view::npos;

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

std::string_view trimBlanks(std::string_view s) {
    std::size_t b = s.find_first_not_of(' ');
    if (b == npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::string_view trimBlanksAndTabs(std::string_view s) {
    std::size_t b = s.find_first_not_of(" \t");
    if (b == npos) return {};
    std::size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// The words of `text` (separated by blanks and tabs), in order, into `out`.
void splitWords(std::string_view text, std::vector<std::string_view>& out) {
    out.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i])) ++i;
        std::size_t start = i;
        while (i < text.size() && !isBlank(text[i])) ++i;
        if (i > start) out.push_back(text.substr(start, i - start));
    }
}

// The first word of `text`; empty when it has none.
std::string_view firstWord(std::string_view text) {
    std::size_t b = 0;
    while (b < text.size() && isBlank(text[b])) ++b;
    std::size_t e = b;
    while (e < text.size() && !isBlank(text[e])) ++e;
    return text.substr(b, e - b);
}

// Up to the last three words of `text`: last[0] the last, last[1] the one
// before it, last[2] the one before that. Returns how many there are.
std::size_t lastWords(std::string_view text, std::string_view (&last)[3]) {
    std::size_t found = 0;
    std::size_t i = text.size();
    while (found < 3) {
        while (i > 0 && isBlank(text[i - 1])) --i;
        if (i == 0) break;
        std::size_t end = i;
        while (i > 0 && !isBlank(text[i - 1])) --i;
        last[found++] = text.substr(i, end - i);
    }
    return found;
}

// A mode line: "MODE: 3, 640 x 480 fullscreen" and the current engines'
// "MODE: 3, 640 x 480 fullscreen hz:N/A" or "... windowed hz:N/A". The width
// is the text between the first "," after "MODE:" and the next "x"; the
// height is the word after that "x". Both stay texts.
bool parseModeLine(std::string_view line, std::string& width, std::string& height) {
    std::size_t m = line.find("MODE:");
    if (m == npos) return false;
    std::size_t comma = line.find(',', m + 5);
    if (comma == npos) return false;
    std::size_t x = line.find('x', comma + 1);
    if (x == npos) return false;
    std::string_view w = trimBlanksAndTabs(line.substr(comma + 1, x - comma - 1));
    std::string_view h = firstWord(line.substr(x + 1));
    if (w.empty() || h.empty()) return false;
    width = w;
    height = h;
    return true;
}

// The classic result line "1260 frames, 33.2 seconds: 37.9 fps": each
// "seconds: " followed on its line by "fps" gives the text between them, the
// character right before "fps" left out, trimmed of blanks.
void parseClassicResults(std::string_view line, std::vector<DumpResult>& out) {
    constexpr std::string_view key = "seconds: ";
    std::size_t from = 0;
    while (true) {
        std::size_t s = line.find(key, from);
        if (s == npos) return;
        std::size_t start = s + key.size();
        std::size_t f = line.find("fps", start);
        if (f == npos) return;
        DumpResult r;
        std::size_t end = f > start ? f - 1 : start;  // the character right before "fps" is left out
        r.fps = trimBlanksAndTabs(line.substr(start, end - start));
        // Frames and seconds as they stand before "seconds: ".
        std::string_view before[3];
        std::size_t n = lastWords(line.substr(0, s), before);
        if (n >= 1) r.seconds = before[0];
        if (n >= 3 && (before[1] == "frames," || before[1] == "frames")) r.frames = before[2];
        out.push_back(std::move(r));
        from = f - 1;  // just before "fps", which lies past this "seconds: "
    }
}

// The current engines' result line
// "398 frames 5.8 seconds 69.1 fps 7.0/14.5/128.0/11.6 ms".
bool parseCurrentResult(std::string_view line, DumpResult& r, std::vector<std::string_view>& w) {
    splitWords(line, w);
    for (std::size_t i = 5; i < w.size(); ++i) {
        if (w[i] != "fps" || w[i - 2] != "seconds" || w[i - 4] != "frames") continue;
        r = DumpResult{};
        r.frames = w[i - 5];
        r.seconds = w[i - 3];
        r.fps = w[i - 1];
        if (i + 2 < w.size() && w[i + 2] == "ms") {
            std::string_view t = w[i + 1];
            std::size_t a = t.find('/');
            std::size_t b = a == npos ? a : t.find('/', a + 1);
            std::size_t c = b == npos ? b : t.find('/', b + 1);
            if (c != npos && t.find('/', c + 1) == npos)
                r.frameTimes = FrameTimes{std::string(t.substr(0, a)), std::string(t.substr(a + 1, b - a - 1)),
                                          std::string(t.substr(b + 1, c - b - 1)), std::string(t.substr(c + 1))};
        }
        return true;
    }
    return false;
}

void parseLine(std::string_view line, ConsoleDump& d, std::vector<std::string_view>& words) {
    if (!d.hasMode && parseModeLine(line, d.width, d.height)) d.hasMode = true;
    if (line.find("fps") == npos) return;
    std::size_t before = d.results.size();
    parseClassicResults(line, d.results);
    if (d.results.size() == before) {
        DumpResult r;
        if (parseCurrentResult(line, r, words)) d.results.push_back(std::move(r));
    }
}

template <class Exists>
std::string dumpFileNameWith(const std::string& listName, bool txtFallback, Exists exists) {
    if (!isPlainFileName(listName)) return {};
    if (exists(listName)) return listName;
    if (txtFallback && exists(listName + ".txt")) return listName + ".txt";
    return {};
}

// Parses a dump given in pieces that each end at a line end (the last may
// end the text without one): lines are looked at one by one, so where the
// text is cut between lines does not matter.
class DumpParser {
public:
    void feed(std::string_view text) {
        const std::size_t size = text.size();
        std::size_t done = 0;  // where the last line looked at ended
        std::size_t nextFps = text.find("fps");
        std::size_t nextMode = dump_.hasMode ? npos : text.find("MODE:");
        while (true) {
            if (dump_.hasMode) nextMode = npos;  // only the first mode line counts
            const std::size_t hit = std::min(nextFps, nextMode);
            if (hit == npos) return;
            std::size_t begin = hit;
            while (begin > done && !isLineEnd(text[begin - 1])) --begin;
            std::size_t end = hit;
            while (end < size && !isLineEnd(text[end])) ++end;
            parseLine(text.substr(begin, end - begin), dump_, words_);
            done = end;
            if (nextFps != npos && nextFps < done) nextFps = text.find("fps", done);
            if (nextMode != npos && nextMode < done) nextMode = text.find("MODE:", done);
        }
    }

    // The driver lines of `text`, whose lines end at LF only; it begins at
    // the start of such a line.
    void feedDriverLines(std::string_view text) {
        const std::pair<std::string_view, std::string*> keys[] = {
            {"GL_VENDOR:", &dump_.glVendor}, {"GL_RENDERER:", &dump_.glRenderer}, {"GL_VERSION:", &dump_.glVersion}};
        std::size_t from = 0;
        while (dump_.glVendor.empty() || dump_.glRenderer.empty() || dump_.glVersion.empty()) {
            const std::size_t at = text.find("GL_", from);
            if (at == npos) return;
            from = at + 3;
            if (at > 0 && text[at - 1] != '\n') continue;  // not at the start of a line
            std::size_t end = text.find('\n', at);
            if (end == npos) end = text.size();
            std::string_view line = text.substr(at, end - at);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            for (const auto& [key, value] : keys)
                if (value->empty() && line.substr(0, key.size()) == key) *value = trimBlanks(line.substr(key.size()));
        }
    }

    ConsoleDump take() { return std::move(dump_); }

private:
    ConsoleDump dump_;
    std::vector<std::string_view> words_;
};

constexpr std::size_t kBlock = 1 << 20;

} // namespace

ConsoleDump parseConsoleDump(std::string_view text) {
    DumpParser parser;
    parser.feed(text);
    parser.feedDriverLines(text);
    return parser.take();
}

bool readConsoleDumpFile(const std::string& path, ConsoleDump& out) {
    // The size tells an ordinary file too: a folder or a missing file has none.
    const std::filesystem::path file = fsPath(path);
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return false;
    if (size > kLargestDumpBytes) {
        out = ConsoleDump{};
        out.refused = "it is " + std::to_string(size) + " bytes, larger than any console dump (" +
                      std::to_string(kLargestDumpBytes / (1024 * 1024)) + " MiB)";
        return true;
    }
    // A dump up to a block long is read at once into a buffer of its size; a
    // longer one a block at a time, each block's whole lines parsed before
    // the next is read, so memory stays at a block and the bytes are still
    // in the cache while they are looked at.
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::size_t capacity = static_cast<std::size_t>(std::min<std::uintmax_t>(size, kBlock));
    auto buffer = std::make_unique_for_overwrite<char[]>(capacity);
    std::size_t kept = 0;  // the start of a line that goes on in the next block
    DumpParser parser;
    while (!in.eof()) {
        if (kept == capacity) {  // a line longer than the buffer: make room for more of it
            const std::size_t larger = std::max<std::size_t>(capacity * 2, 4096);
            auto grown = std::make_unique_for_overwrite<char[]>(larger);
            std::copy(buffer.get(), buffer.get() + kept, grown.get());
            buffer = std::move(grown);
            capacity = larger;
        }
        in.read(buffer.get() + kept, static_cast<std::streamsize>(capacity - kept));
        const std::size_t filled = kept + static_cast<std::size_t>(in.gcount());
        if (filled == kept) break;
        // Cut after the last LF: lines end there however they are counted
        // (a driver line runs on past a lone CR).
        std::size_t cut = filled;
        while (cut > 0 && buffer[cut - 1] != '\n') --cut;
        parser.feed(std::string_view(buffer.get(), cut));
        parser.feedDriverLines(std::string_view(buffer.get(), cut));
        if (cut > 0) std::copy(buffer.get() + cut, buffer.get() + filled, buffer.get());
        kept = filled - cut;
    }
    if (in.bad()) return false;
    parser.feed(std::string_view(buffer.get(), kept));
    parser.feedDriverLines(std::string_view(buffer.get(), kept));
    out = parser.take();
    return true;
}

std::string dumpFileName(const std::string& dataPath, const std::string& listName, bool txtFallback) {
    return dumpFileNameWith(listName, txtFallback,
                            [&](const std::string& name) { return existsExact(dataPath, name); });
}

std::string dumpFileName(const FolderIndex& dataFolder, const std::string& listName, bool txtFallback) {
    return dumpFileNameWith(listName, txtFallback,
                            [&](const std::string& name) { return dataFolder.existsExact(name); });
}

bool readConsoleDump(const std::string& dataPath, const std::string& listName, bool txtFallback, ConsoleDump& out,
                     std::string* fileName) {
    std::string name = dumpFileName(dataPath, listName, txtFallback);
    if (name.empty() || !readConsoleDumpFile(dataPath + name, out)) return false;
    if (fileName) *fileName = name;
    return true;
}

bool readConsoleDump(const FolderIndex& dataFolder, const std::string& listName, bool txtFallback, ConsoleDump& out,
                     std::string* fileName) {
    std::string name = dumpFileName(dataFolder, listName, txtFallback);
    if (name.empty() || !readConsoleDumpFile(dataFolder.folder() + name, out)) return false;
    if (fileName) *fileName = name;
    return true;
}

} // namespace dv
