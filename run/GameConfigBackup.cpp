#include "run/GameConfigBackup.h"

#include <filesystem>
#include <system_error>

#include "platform/FileSystem.h"
#include "platform/Utf8.h"

namespace fs = std::filesystem;

namespace dv {

std::string liveConfigName(const GameProfile& profile, const std::string& dataPath) {
    auto names = listFiles(dataPath + profile.liveConfig);
    return names.empty() ? std::string() : names.front();
}

std::optional<FileFailure> backUpGameConfig(const GameProfile& profile, const std::string& dataPath) {
    const std::string live = liveConfigName(profile, dataPath);
    if (live.empty()) return FileFailure{profile.liveConfig, "the file was not found"};
    std::string why;
    if (!copyFile(dataPath + live, dataPath + profile.configBackup, &why)) return FileFailure{profile.liveConfig, why};
    return std::nullopt;
}

ConfigRestore restoreGameConfig(const GameProfile& profile, const std::string& dataPath) {
    ConfigRestore out;
    const std::string backup = dataPath + profile.configBackup;
    // Only the file listed under exactly the backup's name is the backup; one
    // that differs from it by case alone is left alone.
    if (!existsExact(dataPath, profile.configBackup)) {
        out.status = ConfigRestore::Status::BackupMissing;
        out.reason = "cannot read " + backup;
    } else if (!copyFile(backup, dataPath + profile.liveConfig, &out.reason)) {
        out.status = ConfigRestore::Status::NotWritten;
    }
    return out;
}

CopyOutcome restoreGameConfigFrom(const std::string& chosen, const GameProfile& profile, const std::string& dataPath) {
    std::string content;
    if (!readFile(chosen, content)) return CopyOutcome::SourceUnreadable;
    std::error_code ec;
    if (dataPath.empty() || !fs::is_directory(fsPath(dataPath), ec)) return CopyOutcome::FolderMissing;
    if (!writeFileAtomic(dataPath + profile.liveConfig, content)) return CopyOutcome::TargetNotWritten;
    return CopyOutcome::Copied;
}

} // namespace dv
