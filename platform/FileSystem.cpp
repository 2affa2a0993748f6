#include "platform/FileSystem.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "platform/Paths.h"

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

namespace {

// The ordinary files of `folder` ("." when empty) that `pattern` matches (all
// when it is empty), unsorted. No folders, no hidden dot-files; a missing
// folder has none.
std::vector<std::string> filesOf(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? std::string(".") : folder, ec);
    if (ec) return names;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        std::error_code ec2;
        if (!it->is_regular_file(ec2)) continue;
        std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        if (pattern.empty() || wildcardMatch(pattern, name)) names.push_back(std::move(name));
    }
    return names;
}

// A name holds a folder part when it has a separator.
bool hasFolderPart(const std::string& name) {
    return name.find_first_of(kSep == '/' ? "/" : "\\/") != std::string::npos;
}

std::string foldedToLower(const std::string& name) {
    std::string out = name;
    for (char& c : out) c = lower(c);
    return out;
}

} // namespace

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
    std::vector<std::string> names = filesOf(folder, pattern);
    std::sort(names.begin(), names.end(), nameLess);
    return names;
}

bool existsExact(const std::string& folder, const std::string& name) {
    if (name.empty() || name.find_first_of("*?") != std::string::npos) return false;
    auto names = listFiles(folder + name);
    return !names.empty() && names.front() == name;
}

FolderIndex::FolderIndex(std::string folder) : folder_(std::move(folder)), names_(filesOf(folder_, {})) {
    std::sort(names_.begin(), names_.end(), nameLess);
    firstOfFolded_.reserve(names_.size());
    for (std::size_t i = 0; i < names_.size(); ++i) firstOfFolded_.emplace(foldedToLower(names_[i]), i);
}

std::vector<std::string> FolderIndex::list(const std::string& pattern) const {
    if (hasFolderPart(pattern)) return listFiles(folder_ + pattern);
    if (pattern.empty() || pattern == "*") return names_;
    std::vector<std::string> out;
    for (const auto& name : names_)
        if (wildcardMatch(pattern, name)) out.push_back(name);
    return out;
}

bool FolderIndex::existsExact(const std::string& name) const {
    // A listing of folder + name finds the names equal to it without regard
    // to case; the first of them in name order must be `name` itself.
    if (name.empty() || name.find_first_of("*?") != std::string::npos || hasFolderPart(name)) return false;
    auto it = firstOfFolded_.find(foldedToLower(name));
    return it != firstOfFolded_.end() && names_[it->second] == name;
}

bool readFile(const std::string& path, std::string& content) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // One read into a buffer of the file's size; a file that grew since is
    // read on to its end, one that shrank is cut where the read ended.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size < 0 || !in) return false;
    std::string text;
    text.resize(static_cast<std::size_t>(size));
    in.read(text.data(), size);
    const std::streamsize got = in.gcount();
    text.resize(static_cast<std::size_t>(got));
    if (got == size) {
        char more[4096];
        while (in.read(more, sizeof more) || in.gcount() > 0) text.append(more, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) return false;
    content = std::move(text);
    return true;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find_first_of("\r\n", from);
        if (end == std::string::npos) {
            lines.push_back(text.substr(from));
            break;
        }
        lines.push_back(text.substr(from, end - from));
        from = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

bool readLines(const std::string& path, std::vector<std::string>& lines) {
    std::string content;
    if (!readFile(path, content)) return false;
    lines = splitLines(content);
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
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) {
            if (error) *error = "cannot create " + tmp;
            return false;
        }
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ec;
            fs::remove(tmp, ec);
            if (error) *error = "cannot write " + tmp;
            return false;
        }
    }
    std::error_code ec;
    fs::rename(tmp, path, ec);
    if (ec) {
        std::error_code ec2;
        fs::remove(tmp, ec2);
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
    if (!fs::remove(path, ec)) {
        if (error) *error = ec ? ec.message() : "no such file";
        return false;
    }
    return true;
}

} // namespace dv
