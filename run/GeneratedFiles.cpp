/*
 * Recognises and removes the files the program leaves in the game's data folder, all named with
 * the prefix "dvl_". removeGeneratedFiles works from a listing and reports each name as removed or
 * failed without stopping. clearEarlierBenchmark lists the folder afresh, spares the names in keep
 * and stops at the first failure.
 */
#include "run/GeneratedFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/FileSystem.h"
#include "platform/Utf8.h"

namespace fs = std::filesystem;

namespace dv {

// rfind at position 0 matches only a prefix, and case-sensitively: "DVL_setup.ini" is not taken as
// generated.
bool isGeneratedFileName(const std::string& name) { return name.rfind("dvl_", 0) == 0; }

RemovalResult removeGeneratedFiles(const std::string& dataPath, const std::vector<std::string>& listing) {
    RemovalResult result;
    std::error_code folderError;
    if (dataPath.empty() || !fs::is_directory(fsPath(dataPath), folderError)) {
        result.folderFound = false;
        return result;
    }
    for (const auto& name : listing) {
        if (!isGeneratedFileName(name)) continue;
        std::error_code ec;
        // fs::remove returns false without an error when nothing was there, and that case gets its
        // own message.
        if (fs::remove(fsPath(dataPath + name), ec)) {
            result.removed.push_back(name);
        } else if (ec) {
            result.failed.push_back({name, ec.message()});
        } else {
            result.failed.push_back({name, "it was no longer there"});
        }
    }
    return result;
}

RemovalResult removeGeneratedFiles(const std::string& dataPath) {
    return removeGeneratedFiles(dataPath, listFiles(dataPath));
}

bool isReportFileName(const std::string& name) {
    const std::string shape = "dvl_######_######.txt";
    if (name.size() != shape.size()) return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        // Each '#' needs a digit and every other character must match exactly;
        // "dvl_000001_000002.txt" passes, and a name one character longer fails on size.
        if (shape[i] == '#' ? !std::isdigit(static_cast<unsigned char>(name[i])) : name[i] != shape[i]) return false;
    }
    return true;
}

std::optional<FileFailure> clearEarlierBenchmark(const std::string& dataPath, const std::vector<std::string>& keep) {
    for (const auto& name : listFiles(dataPath)) {
        // Report names also start with "dvl_", so they are removed too unless keep holds them.
        if (!isGeneratedFileName(name) || std::find(keep.begin(), keep.end(), name) != keep.end()) continue;
        std::string why;
        if (!removeFile(dataPath + name, &why)) return FileFailure{name, why};
    }
    return std::nullopt;
}

} // namespace dv
