#include "ui/MaintenanceFiles.h"

#include <filesystem>
#include <system_error>

#include "platform/FileSystem.h"

namespace fs = std::filesystem;

namespace dv {

bool isGeneratedFileName(const std::string& name) { return name.rfind("dvl_", 0) == 0; }

namespace {

bool isFolder(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

} // namespace

RemovalResult removeGeneratedFiles(const std::string& dataPath, const std::vector<std::string>& listing) {
    RemovalResult result;
    if (!isFolder(dataPath)) {
        result.folderFound = false;
        return result;
    }
    for (const auto& name : listing) {
        if (!isGeneratedFileName(name)) continue;
        std::error_code ec;
        if (fs::remove(dataPath + name, ec)) {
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

CopyOutcome copyOverFile(const std::string& source, const std::string& folder, const std::string& target) {
    std::string content;
    if (!readFile(source, content)) return CopyOutcome::SourceUnreadable;
    if (!isFolder(folder)) return CopyOutcome::FolderMissing;
    if (!writeFileAtomic(folder + target, content)) return CopyOutcome::TargetNotWritten;
    return CopyOutcome::Copied;
}

} // namespace dv
