#include "platform/FileSystem.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "platform/Paths.h"
#include "platform/Utf8.h"

namespace fs = std::filesystem;

namespace dv {

namespace {

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool matchFrom(const std::string& p, std::size_t pi, const std::string& s, std::size_t si) {
    while (pi < p.size()) {
        char pc = p[pi];
        if (pc == '*') {
            while (pi < p.size() && p[pi] == '*') ++pi;
            if (pi == p.size()) return true;
            for (std::size_t k = si; k <= s.size(); ++k)
                if (matchFrom(p, pi, s, k)) return true;
            return false;
        }
        if (si >= s.size()) return false;
        if (pc != '?' && lower(pc) != lower(s[si])) return false;
        ++pi;
        ++si;
    }
    return si == s.size();
}

// NTFS orders names by their upper-case form.
bool nameLess(const std::string& a, const std::string& b) {
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char ca = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(a[i])));
        unsigned char cb = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(b[i])));
        if (ca != cb) return ca < cb;
    }
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

} // namespace

bool wildcardMatch(const std::string& pattern, const std::string& name) {
    return matchFrom(pattern, 0, name, 0);
}

std::vector<std::string> listFiles(const std::string& pathWithPattern) {
    std::string folder, pattern;
    auto sep = pathWithPattern.find_last_of(kSep == '/' ? "/" : "\\/");
    if (sep == std::string::npos) {
        folder = ".";
        pattern = pathWithPattern;
    } else {
        folder = pathWithPattern.substr(0, sep + 1);
        pattern = pathWithPattern.substr(sep + 1);
    }
    if (pattern.empty()) pattern = "*";
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(fsPath(folder), ec);
    if (ec) return names;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        std::error_code ec2;
        if (!it->is_regular_file(ec2)) continue;
        std::string name = pathText(it->path().filename());
        if (name.empty() || name[0] == '.') continue;
        if (wildcardMatch(pattern, name)) names.push_back(name);
    }
    std::sort(names.begin(), names.end(), nameLess);
    return names;
}

bool existsExact(const std::string& folder, const std::string& name) {
    if (name.empty() || name.find_first_of("*?") != std::string::npos) return false;
    auto names = listFiles(folder + name);
    return !names.empty() && names.front() == name;
}

bool readFile(const std::string& path, std::string& content) {
    std::error_code ec;
    if (!fs::is_regular_file(fsPath(path), ec)) return false;
    std::ifstream in(fsPath(path), std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return false;
    content = ss.str();
    return true;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string cur;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(cur);
            cur.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) lines.push_back(cur);
    return lines;
}

bool readLines(const std::string& path, std::vector<std::string>& lines) {
    std::string content;
    if (!readFile(path, content)) return false;
    lines = splitLines(content);
    return true;
}

bool readFirstLines(const std::string& path, std::size_t count, std::size_t maxBytes, std::vector<std::string>& lines) {
    std::error_code ec;
    if (!fs::is_regular_file(fsPath(path), ec)) return false;
    std::ifstream in(fsPath(path), std::ios::binary);
    if (!in) return false;
    std::string text;
    std::size_t breaks = 0;
    char buffer[4096];
    // Reads on until one line more than asked has begun.
    while (text.size() < maxBytes && breaks <= count) {
        in.read(buffer, static_cast<std::streamsize>(std::min(sizeof buffer, maxBytes - text.size())));
        const std::size_t got = static_cast<std::size_t>(in.gcount());
        if (got == 0) break;
        // Line ends: LF, and a CR not followed by LF. A CR at the end of the
        // chunk is not counted; undercounting only reads a little more.
        for (std::size_t i = 0; i < got; ++i)
            if (buffer[i] == '\n' || (buffer[i] == '\r' && i + 1 < got && buffer[i + 1] != '\n')) ++breaks;
        text.append(buffer, got);
    }
    if (in.bad()) return false;
    lines = splitLines(text);
    if (lines.size() > count) lines.resize(count);
    return true;
}

std::string joinCrlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

bool writeFileAtomic(const std::string& path, const std::string& content, std::string* error) {
    static std::mt19937_64 rng{std::random_device{}()};
    std::string tmp = path + ".tmp" + std::to_string(rng() % 1000000);
    {
        std::ofstream out(fsPath(tmp), std::ios::binary | std::ios::trunc);
        if (!out) {
            if (error) *error = "cannot create " + tmp;
            return false;
        }
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ec;
            fs::remove(fsPath(tmp), ec);
            if (error) *error = "cannot write " + tmp;
            return false;
        }
    }
    std::error_code ec;
    fs::rename(fsPath(tmp), fsPath(path), ec);
    if (ec) {
        std::error_code ec2;
        fs::remove(fsPath(tmp), ec2);
        if (error) *error = ec.message();
        return false;
    }
    return true;
}

bool copyFile(const std::string& from, const std::string& to, std::string* error) {
    std::string content;
    if (!readFile(from, content)) {
        if (error) *error = "cannot read " + from;
        return false;
    }
    return writeFileAtomic(to, content, error);
}

std::optional<FileFailure> writeTextFile(const std::string& folder, const std::string& name,
                                         const std::vector<std::string>& lines) {
    std::string why;
    if (writeFileAtomic(folder + name, joinCrlf(lines), &why)) return std::nullopt;
    return FileFailure{name, why};
}

bool removeFile(const std::string& path, std::string* error) {
    std::error_code ec;
    if (!fs::remove(fsPath(path), ec)) {
        if (error) *error = ec ? ec.message() : "no such file";
        return false;
    }
    return true;
}

} // namespace dv
