/*
 * Copies a chosen file over a target in a folder and reports which step stopped it.
 */
#include "ui/MaintenanceFiles.h"

#include <filesystem>
#include <system_error>

#include "platform/FileSystem.h"
#include "platform/Utf8.h"

namespace fs = std::filesystem;

namespace dv {

CopyOutcome copyOverFile(const std::string& source, const std::string& folder, const std::string& target) {
    std::string content;
    if (!readFile(source, content)) return CopyOutcome::SourceUnreadable;
    std::error_code ec;
    // Checked after the read, so an unreadable source is reported even when the folder is missing.
    // An empty folder counts as missing.
    if (folder.empty() || !fs::is_directory(fsPath(folder), ec)) return CopyOutcome::FolderMissing;
    if (!writeFileAtomic(folder + target, content)) return CopyOutcome::TargetNotWritten;
    return CopyOutcome::Copied;
}

} // namespace dv
