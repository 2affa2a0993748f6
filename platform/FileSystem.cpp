#include "platform/FileSystem.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <string_view>
#include <system_error>

#include "platform/Paths.h"
#include "platform/Utf8.h"

#ifndef _WIN32
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

namespace dv {

namespace {

// Names match without regard to the case of ASCII letters, whatever the
// locale the program runs in (bytes of other letters, as in UTF-8 names, are
// compared as they are).
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool matchFrom(std::string_view p, std::size_t pi, std::string_view s, std::size_t si) {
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

} // namespace

bool wildcardMatch(const std::string& pattern, const std::string& name) {
    return matchFrom(pattern, 0, name, 0);
}

namespace {

std::string foldedToUpper(const std::string& name) {
    std::string out = name;
    for (char& c : out) c = upper(c);
    return out;
}

// NTFS orders names by their upper-case form, byte by byte; names that
// differ by case alone by their own bytes.
bool nameLess(const std::string& a, const std::string& b) {
    const int byKey = foldedToUpper(a).compare(foldedToUpper(b));
    return byKey != 0 ? byKey < 0 : a < b;
}

// Calls take(name) for each ordinary file of `folder` ("." when empty) whose
// name `wanted` accepts, a link to one included; folders and hidden dot-files
// are left out. A name is asked about before anything else is done for it, so
// the files a listing does not want cost next to nothing. A missing or
// unreadable folder has none.
template <class Wanted, class Take>
void forEachFile(const std::string& folder, Wanted wanted, Take take) {
    const std::string dirPath = folder.empty() ? std::string(".") : folder;
#ifdef _WIN32
    std::error_code ec;
    fs::directory_iterator it(fsPath(dirPath), ec);
    if (ec) return;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        std::error_code ec2;
        if (!it->is_regular_file(ec2)) continue;
        std::string name = pathText(it->path().filename());
        if (name.empty() || name[0] == '.' || !wanted(std::string_view(name))) continue;
        take(std::move(name));
    }
#else
    // Read straight from the directory: its entries carry their type, so an
    // ordinary file costs no call of its own (a link or an entry of unknown
    // type is looked up to see what it leads to).
    DIR* dir = opendir(dirPath.c_str());
    if (!dir) return;
    const std::string prefix = dirPath.back() == '/' ? dirPath : dirPath + '/';
    std::string path;
    while (const dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        if (name[0] == '\0' || name[0] == '.' || !wanted(std::string_view(name))) continue;
        bool regular = entry->d_type == DT_REG;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            path = prefix;
            path += name;
            struct stat st;
            regular = stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
        }
        if (regular) take(std::string(name));
    }
    closedir(dir);
#endif
}

// The ordinary files of `folder` that `pattern` matches (all when it is
// empty), in the order the folder gives them.
std::vector<std::string> filesOf(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> names;
    forEachFile(
        folder, [&](std::string_view name) { return pattern.empty() || matchFrom(pattern, 0, name, 0); },
        [&](std::string name) { names.push_back(std::move(name)); });
    return names;
}

// A name holds a folder part when it has a separator.
bool hasFolderPart(const std::string& name) {
    return name.find_first_of(kSep == '/' ? "/" : "\\/") != std::string::npos;
}

} // namespace

void sortByName(std::vector<std::string>& names) {
    // Each name is folded once, not at every comparison, and the sort moves
    // positions, not names.
    std::vector<std::string> keys;
    keys.reserve(names.size());
    for (const auto& name : names) keys.push_back(foldedToUpper(name));
    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int byKey = keys[a].compare(keys[b]);
        return byKey != 0 ? byKey < 0 : names[a] < names[b];
    });
    std::vector<std::string> sorted;
    sorted.reserve(names.size());
    for (std::size_t i : order) sorted.push_back(std::move(names[i]));
    names = std::move(sorted);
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
    std::vector<std::string> names = filesOf(folder, pattern);
    sortByName(names);
    return names;
}

bool existsExact(const std::string& folder, const std::string& name) {
    if (name.empty() || name.find_first_of("*?") != std::string::npos) return false;
    // Where nothing answers to the name in any case there is nothing to list
    // (the usual answer for the marks and records a command looks for).
    std::error_code ec;
    if (!fs::exists(fsPath(folder + name), ec)) return false;
    auto names = listFiles(folder + name);
    return !names.empty() && names.front() == name;
}

namespace {

std::size_t foldedHash(std::string_view name) {
    std::size_t hash = 1469598103934665603ull;
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(lower(c))) * 1099511628211ull;
    return hash;
}

bool foldedEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

} // namespace

FolderIndex::FolderIndex(std::string folder) : folder_(std::move(folder)), names_(filesOf(folder_, {})) {
    byHash_.reserve(names_.size());
    for (std::size_t i = 0; i < names_.size(); ++i) byHash_.push_back(Hashed{foldedHash(names_[i]), i});
    std::sort(byHash_.begin(), byHash_.end(), [this](const Hashed& a, const Hashed& b) {
        return a.hash != b.hash ? a.hash < b.hash : nameLess(names_[a.index], names_[b.index]);
    });
}

std::vector<std::string> FolderIndex::names() const {
    std::vector<std::string> out = names_;
    sortByName(out);
    return out;
}

std::vector<std::string> FolderIndex::list(const std::string& pattern) const {
    if (hasFolderPart(pattern)) return listFiles(folder_ + pattern);
    std::vector<std::string> out;
    for (const auto& name : names_)
        if (pattern.empty() || wildcardMatch(pattern, name)) out.push_back(name);
    sortByName(out);
    return out;
}

bool FolderIndex::existsExact(const std::string& name) const {
    // A listing of folder + name finds the names equal to it without regard
    // to case; the first of them in name order must be `name` itself.
    if (name.empty() || name.find_first_of("*?") != std::string::npos || hasFolderPart(name)) return false;
    const std::size_t hash = foldedHash(name);
    auto it = std::lower_bound(byHash_.begin(), byHash_.end(), hash,
                               [](const Hashed& entry, std::size_t h) { return entry.hash < h; });
    // The first name equal to it without regard to case is the one a listing
    // returns first; another name may share the hash.
    for (; it != byHash_.end() && it->hash == hash; ++it)
        if (foldedEqual(names_[it->index], name)) return names_[it->index] == name;
    return false;
}

bool readFile(const std::string& path, std::string& content) {
    // The size tells an ordinary file too: a folder or a missing file has none.
    const fs::path file = fsPath(path);
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    // One read into a buffer of the file's size; a file that grew since is
    // read on to its end, one that shrank is cut where the read ended.
    std::string text;
    text.resize(static_cast<std::size_t>(size));
    in.read(text.data(), static_cast<std::streamsize>(size));
    const std::size_t got = static_cast<std::size_t>(in.gcount());
    text.resize(got);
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
