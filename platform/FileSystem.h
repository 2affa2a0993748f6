// File-system operations with the semantics the program relies on: a wildcard
// listing of ordinary files (matched without regard to case, names in name
// order), existence by exact name, and whole-file text reads and writes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileFailure.h"

namespace dv {

// Lists the ordinary files matching `pathWithPattern` ("folder/" lists every
// file, "folder/*.dm_67" or "folder/pak7.pk3" filter). No folders, no hidden
// dot-files. The pattern (with * and ?) matches without regard to case, as on
// Windows; names come back without their folder, sorted by name. A missing
// folder gives an empty list.
std::vector<std::string> listFiles(const std::string& pathWithPattern);

// True when a listing of `folder` + `name` returns exactly `name`, case included.
bool existsExact(const std::string& folder, const std::string& name);

// Case-insensitive wildcard match (* and ?), as the Windows listing does.
bool wildcardMatch(const std::string& pattern, const std::string& name);

// Sorts names into the listing's name order (see listFiles).
void sortByName(std::vector<std::string>& names);

// One listing of a folder, made when the index is built, that answers what
// listFiles and existsExact answer for that folder without listing it again:
// for a command that looks up many names in one folder. It does not see
// files added or removed after it was built.
class FolderIndex {
public:
    FolderIndex() = default;  // a folder without files

    // Lists `folder` (a folder path with its trailing separator, as
    // listFiles takes it). A missing folder gives an empty index.
    explicit FolderIndex(std::string folder);

    const std::string& folder() const { return folder_; }

    // Every ordinary file, as listFiles(folder) returns them.
    std::vector<std::string> names() const;

    // listFiles(folder + pattern), for a pattern without a folder part.
    std::vector<std::string> list(const std::string& pattern) const;

    // existsExact(folder, name).
    bool existsExact(const std::string& name) const;

private:
    std::string folder_;
    std::vector<std::string> names_;  // in the order the folder gave them
    // Every name with its hash taken without regard to case, sorted by that
    // hash and, among names that share it, in name order: the names a
    // listing of the folder + some name would return sit together, the one
    // it returns first in front. A sorted array: no allocation per name.
    struct Hashed {
        std::size_t hash;
        std::size_t index;  // into names_
    };
    std::vector<Hashed> byHash_;
};

// Reads a whole file. Returns false when it cannot be read.
bool readFile(const std::string& path, std::string& content);

// Splits text into lines at CR LF, bare LF or bare CR. A final line ending does
// not start another line.
std::vector<std::string> splitLines(const std::string& text);

// Reads a text file as lines (see splitLines). Returns false when unreadable.
bool readLines(const std::string& path, std::vector<std::string>& lines);

// Reads the first `count` lines of a text file (see splitLines) without
// reading the rest: at most `maxBytes` bytes are read, so a huge file costs
// no more than a small one. A line cut by `maxBytes` ends there. Returns
// false when the file cannot be read.
bool readFirstLines(const std::string& path, std::size_t count, std::size_t maxBytes, std::vector<std::string>& lines);

// Writes `content` to `path` safely: into a temporary file in the same folder,
// then renamed over the target, so a failure never leaves a damaged file.
// Returns false (and leaves any earlier file untouched) on failure; `error`
// then holds a short reason.
bool writeFileAtomic(const std::string& path, const std::string& content, std::string* error = nullptr);

// Joins lines with CR LF after each one.
std::string joinCrlf(const std::vector<std::string>& lines);

// Writes `lines` with CR LF line ends as `folder` + `name`, safely (see
// writeFileAtomic). A failure names the file (without its folder) and says why.
std::optional<FileFailure> writeTextFile(const std::string& folder, const std::string& name,
                                         const std::vector<std::string>& lines);

// Copies `from` onto `to`, replacing it. Returns false on failure.
bool copyFile(const std::string& from, const std::string& to, std::string* error = nullptr);

// Deletes a file. Returns false on failure.
bool removeFile(const std::string& path, std::string* error = nullptr);

} // namespace dv
