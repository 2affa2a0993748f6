/*
 * Reads the About tab's links file into a map from lower-cased section names to lower-cased keys
 * and trimmed values, and turns a written address into what the shell may open. parse walks the
 * lines once; name and address look up the edition's own section before the plain one.
 * resolveLinkAddress passes web and mail addresses through as written, turns a document or folder
 * name into a fileUrl under the program folder, and returns empty text for anything it refuses.
 */
#include "help/LinksFile.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Paths.h"

namespace dv {

namespace {

std::string trim(const std::string& s) {
    auto notBlank = [](unsigned char c) { return !std::isspace(c); };
    auto b = std::find_if(s.begin(), s.end(), notBlank);
    auto e = std::find_if(s.rbegin(), s.rend(), notBlank).base();
    // An all-blank string leaves b at the end and e at the start, so b < e fails and the result is
    // empty; "  x " gives "x".
    return b < e ? std::string(b, e) : std::string();
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool startsWithNoCase(const std::string& s, const std::string& prefix) {
    // Only the front of s is folded, so prefix must already be lower case.
    return s.size() >= prefix.size() && lower(s.substr(0, prefix.size())) == prefix;
}

// No blanks, quotes, angle brackets or control characters: an address the
// shell reads as one word and nothing more.
bool plainAddressText(const std::string& s) {
    for (unsigned char c : s)
        if (c <= 0x20 || c == 0x7f || c == '"' || c == '<' || c == '>' || c == '`') return false;
    return true;
}

// Kinds of document a link beside the program may open; nothing that runs.
bool isDocumentName(const std::string& name) {
    static const char* const kinds[] = {".txt", ".htm", ".html", ".pdf", ".png", ".jpg", ".csv"};
    std::string l = lower(name);
    for (const char* k : kinds) {
        std::string ext(k);
        // The name must be longer than the extension, so ".txt" alone is not a document.
        if (l.size() > ext.size() && l.compare(l.size() - ext.size(), ext.size(), ext) == 0) return true;
    }
    return false;
}

} // namespace

LinksFile LinksFile::parse(const std::string& text) {
    LinksFile f;
    std::string body = text;
    // A three-byte marker at the start is dropped so that the first header still begins with '['.
    if (body.rfind("\xEF\xBB\xBF", 0) == 0) body.erase(0, 3);
    std::string section;
    bool inSection = false;
    for (const auto& raw : splitLines(body)) {
        std::string line = trim(raw);
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line.front() == '[') {
            auto close = line.find(']');
            // A header without ']' clears inSection, so the key lines under it are skipped until
            // the next valid header; "[ RTCW:Label8 ]" becomes "rtcw:label8".
            inSection = close != std::string::npos;
            if (inSection) section = lower(trim(line.substr(1, close - 1)));
            continue;
        }
        auto eq = line.find('=');
        // Keys before any header are dropped.
        if (!inSection || eq == std::string::npos) continue;
        std::string key = lower(trim(line.substr(0, eq)));
        std::string value = trim(line.substr(eq + 1));
        // A repeated key keeps its last value; an empty value is stored but value() treats it as
        // absent.
        if (!key.empty()) f.sections_[section][key] = value;
    }
    return f;
}

LinksFile LinksFile::read(const std::string& path) {
    std::string text;
    // An unreadable file gives a LinksFile with no sections.
    if (!readFile(path, text)) return {};
    return parse(text);
}

std::string LinksFile::value(const std::string& edition, const std::string& control, const std::string& key) const {
    // The edition's section comes first, so "[rtcw:Label8]" wins over "[Label8]". Both names are
    // lower-cased as parse stored them, but key is not, so callers pass it in lower case.
    for (const std::string& sec : {lower(edition + ":" + control), lower(control)}) {
        auto s = sections_.find(sec);
        if (s == sections_.end()) continue;
        auto k = s->second.find(key);
        // An empty value falls through to the plain section, so "address=" under an edition does
        // not hide the plain address.
        if (k != s->second.end() && !k->second.empty()) return k->second;
    }
    return {};
}

std::string LinksFile::name(const std::string& edition, const std::string& control) const {
    return value(edition, control, "name");
}

std::string LinksFile::address(const std::string& edition, const std::string& control) const {
    return value(edition, control, "address");
}

std::string fileUrl(const std::string& path) {
    std::string p = path;
    std::replace(p.begin(), p.end(), '\\', '/');
    std::string out = p.rfind('/', 0) == 0 ? "file://" : "file:///";
    static const char* hex = "0123456789ABCDEF";
    for (unsigned char c : p) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~' || c == ':') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // Every other byte becomes '%' and its two hex digits, high half first: a blank
            // becomes "%20".
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string resolveLinkAddress(const std::string& address, const std::string& programFolder) {
    const std::string& a = address;
    bool hasControl = std::any_of(a.begin(), a.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
    if (a.empty() || hasControl) return {};
    // Web and mail addresses are one word; a document name may hold blanks.
    if (startsWithNoCase(a, "http://") || startsWithNoCase(a, "https://")) {
        std::size_t rest = a.find("//") + 2;
        return rest < a.size() && plainAddressText(a) ? a : std::string();
    }
    // "mailto:" has 7 characters, so something must follow it.
    if (startsWithNoCase(a, "mailto:")) return a.size() > 7 && plainAddressText(a) ? a : std::string();
    // Anything else with a colon is another kind of address or a drive path.
    if (a.find(':') != std::string::npos) return {};
    if (a.front() == '/' || a.front() == '\\') return {};
    for (char c : std::string("\"<>|*?`")) if (a.find(c) != std::string::npos) return {};

    // A document or folder beside the program: no step out of the folder.
    std::vector<std::string> parts;
    std::string cur;
    for (char c : a) {
        if (c == '/' || c == '\\') {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    // A trailing separator leaves cur empty and marks a folder: "User Results/" gives the single
    // part "User Results".
    bool isFolder = cur.empty();
    if (!isFolder) parts.push_back(cur);
    std::string rel;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        // Empty parts from doubled separators, "." and "..", and parts with outer blanks are
        // refused.
        if (part.empty() || part == "." || part == ".." || trim(part) != part) return {};
        rel += part;
        if (i + 1 < parts.size() || isFolder) rel += kSep;
    }
    if (!isFolder && !isDocumentName(parts.back())) return {};
    // rel is appended straight to programFolder, so programFolder must end with a separator.
    return fileUrl(programFolder + rel);
}

} // namespace dv
