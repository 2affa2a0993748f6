#include "run/GameConfigBackup.h"

#include <filesystem>
#include <system_error>

#include "platform/FileSystem.h"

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

namespace {

// `backupListed`: the data folder lists a file of exactly the backup's name.
// One that differs from it by case alone is not the backup and is left alone.
ConfigRestore restoreListedBackup(const GameProfile& profile, const std::string& dataPath, bool backupListed) {
    ConfigRestore out;
    const std::string backup = dataPath + profile.configBackup;
    if (!backupListed) {
        out.status = ConfigRestore::Status::BackupMissing;
        out.reason = "cannot read " + backup;
    } else if (!copyFile(backup, dataPath + profile.liveConfig, &out.reason)) {
        out.status = ConfigRestore::Status::NotWritten;
    }
    return out;
}

} // namespace

ConfigRestore restoreGameConfig(const GameProfile& profile, const std::string& dataPath) {
    return restoreListedBackup(profile, dataPath, existsExact(dataPath, profile.configBackup));
}

ConfigRestore restoreGameConfig(const GameProfile& profile, const FolderIndex& dataFolder) {
    return restoreListedBackup(profile, dataFolder.folder(), dataFolder.existsExact(profile.configBackup));
}

CopyOutcome restoreGameConfigFrom(const std::string& chosen, const GameProfile& profile, const std::string& dataPath) {
    std::string content;
    if (!readFile(chosen, content)) return CopyOutcome::SourceUnreadable;
    std::error_code ec;
    if (dataPath.empty() || !fs::is_directory(dataPath, ec)) return CopyOutcome::FolderMissing;
    if (!writeFileAtomic(dataPath + profile.liveConfig, content)) return CopyOutcome::TargetNotWritten;
    return CopyOutcome::Copied;
}

} // namespace dv
