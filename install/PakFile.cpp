/*
 * Lists the files stored in zip-format pak archives and gathers the demo names kept directly in
 * their "demos/" folder. pakEntries walks one archive's directory through minizip. pakDemos calls
 * it for each *.pk3 that listFiles finds in the data folder, filters the entries with
 * wildcardMatch, then sorts the names and drops repeats.
 */
#include "install/PakFile.h"

#include <algorithm>

#ifdef DRUVALO_HAVE_MINIZIP
#include <unzip.h>
#endif

#include "platform/FileSystem.h"

namespace dv {

std::optional<std::vector<std::string>> pakEntries(const std::string& path) {
#ifndef DRUVALO_HAVE_MINIZIP
    // Built without the zip reader: no pak file can be read.
    (void)path;
    return std::nullopt;
#else
    unzFile zip = unzOpen64(path.c_str());
    if (!zip) return std::nullopt;
    std::vector<std::string> names;
    for (int r = unzGoToFirstFile(zip); r == UNZ_OK; r = unzGoToNextFile(zip)) {
        unz_file_info64 info;
        char name[1024];
        // A failed read of one entry ends the walk; the names gathered so far are still returned.
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) break;
        // info.size_filename is the stored name's full length, which can exceed the buffer, so the
        // copy is capped at 1023 bytes.
        std::string n(name, std::min<std::size_t>(info.size_filename, sizeof name - 1));
        // Entries ending in '/' are folder entries.
        if (!n.empty() && n.back() != '/') names.push_back(n);
    }
    unzClose(zip);
    return names;
#endif
}

std::vector<std::string> pakDemos(const std::string& dataPath, const std::string& pattern) {
    std::vector<std::string> demos;
    const std::string folder = "demos/";
    for (const auto& pak : listFiles(dataPath + "*.pk3")) {
        auto entries = pakEntries(dataPath + pak);
        if (!entries) continue;
        for (const auto& e : *entries) {
            // The engines' own paths use "/"; names in folders below demos/ are not demos they play.
            if (e.size() <= folder.size() || !wildcardMatch(folder, e.substr(0, folder.size()))) continue;
            // For example, "demos/demo1.dm_68" becomes "demo1.dm_68".
            std::string name = e.substr(folder.size());
            if (name.find('/') != std::string::npos) continue;
            if (!pattern.empty() && !wildcardMatch(pattern, name)) continue;
            demos.push_back(name);
        }
    }
    std::sort(demos.begin(), demos.end());
    // After sorting, unique drops a demo that several paks hold.
    demos.erase(std::unique(demos.begin(), demos.end()), demos.end());
    return demos;
}

} // namespace dv
