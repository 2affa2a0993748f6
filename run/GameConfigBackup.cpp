/*
 * Backs up and restores the game's live configuration in its data folder, and tracks whether the
 * backup is the only copy of it. backUpGameConfig copies the listed live file over the backup.
 * Both restoreGameConfig overloads go through restoreFromBackup, which writes the backup over the
 * live file with writeFileAtomic and then compares the bytes read back. The setup record, the
 * pending mark and the restored mark together decide backupIsOnlyCopy, and filesGuardingBackup
 * tells a clean-up which of them to spare. restoreGameConfigFrom copies a file the user chose and
 * changes no mark.
 */
#include "run/GameConfigBackup.h"

#include <filesystem>
#include <system_error>

#include "platform/FileSystem.h"
#include "platform/Utf8.h"
#include "run/GeneratedFiles.h"

namespace fs = std::filesystem;

namespace dv {

std::string liveConfigName(const GameProfile& profile, const std::string& dataPath) {
    // Listing the live configuration's full path yields the names that match it; only the first is
    // used, and an empty listing means there is no live configuration.
    auto names = listFiles(dataPath + profile.liveConfig);
    return names.empty() ? std::string() : names.front();
}

bool backupIsOnlyCopy(const GameProfile& profile, const std::string& dataPath) {
    // Order matters: without a backup there is nothing to protect, the pending mark alone keeps it
    // pending, and otherwise a setup record keeps it pending until the restored mark sits beside
    // it.
    if (!existsExact(dataPath, profile.configBackup)) return false;
    if (existsExact(dataPath, kBackupPendingMark)) return true;
    return existsExact(dataPath, kSetupRecordName) && !configAlreadyRestored(dataPath);
}

bool configAlreadyRestored(const std::string& dataPath) {
    // The restored mark counts only beside a setup record, so a mark left alone from an earlier
    // benchmark says nothing.
    return existsExact(dataPath, kConfigRestoredMark) && existsExact(dataPath, kSetupRecordName);
}

std::vector<std::string> filesGuardingBackup(const GameProfile& profile, const std::string& dataPath) {
    if (!backupIsOnlyCopy(profile, dataPath)) return {};
    // writeTextFile returns a failure or nothing, so the negation is true when the write succeeds:
    // an existing or newly written mark is what must stay, and only when writing the mark fails is
    // the setup record itself spared.
    if (existsExact(dataPath, kBackupPendingMark) ||
        !writeTextFile(dataPath, kBackupPendingMark, {profile.configBackup}))
        return {kBackupPendingMark};
    return {kSetupRecordName};
}

std::optional<FileFailure> backUpGameConfig(const GameProfile& profile, const std::string& dataPath) {
    const std::string live = liveConfigName(profile, dataPath);
    // With nothing listed there is no on-disk name to report, so the failure names the profile's
    // file.
    if (live.empty()) return FileFailure{profile.liveConfig, "the file was not found"};
    std::string why;
    // The copy reads the live file under its listed spelling and writes the backup under the
    // profile's exact name.
    if (!copyFile(dataPath + live, dataPath + profile.configBackup, &why)) return FileFailure{profile.liveConfig, why};
    return std::nullopt;
}

namespace {

// `backupListed`: a file of exactly the backup's name is listed in dataPath.
ConfigRestore restoreFromBackup(const GameProfile& profile, const std::string& dataPath, bool backupListed) {
    ConfigRestore out;
    const std::string backup = dataPath + profile.configBackup;
    // The restore always writes the profile's exact name, not the listed spelling that
    // liveConfigName would return.
    const std::string live = dataPath + profile.liveConfig;
    std::string saved;
    // Only the file listed under exactly the backup's name is the backup; one
    // that differs from it by case alone is left alone.
    if (!backupListed || !readFile(backup, saved)) {
        out.status = ConfigRestore::Status::BackupMissing;
        out.reason = "cannot read " + backup;
        return out;
    }
    std::string written;
    // status starts as Restored, so success needs no assignment; on failure the write is handed
    // out.reason for its message.
    if (!writeFileAtomic(live, saved, &out.reason)) {
        out.status = ConfigRestore::Status::NotWritten;
    } else if (!readFile(live, written) || written != saved) {
        out.status = ConfigRestore::Status::NotWritten;
        out.reason = live + " does not read back the same as " + backup;
    } else {
        // The pending mark is dropped only after a checked write; the backup and the setup record
        // both stay, and a failed removal is ignored.
        removeFile(dataPath + kBackupPendingMark);
    }
    return out;
}

} // namespace

ConfigRestore restoreGameConfig(const GameProfile& profile, const std::string& dataPath) {
    // Whether the backup is there is checked in the folder now, by its exact name.
    return restoreFromBackup(profile, dataPath, existsExact(dataPath, profile.configBackup));
}

ConfigRestore restoreGameConfig(const GameProfile& profile, const FolderIndex& dataFolder) {
    // The earlier listing decides whether the backup is listed; the read in restoreFromBackup
    // still fails if the file has gone since.
    return restoreFromBackup(profile, dataFolder.folder(), dataFolder.existsExact(profile.configBackup));
}

ConfigRestore restoreGameConfigKeepingRecord(const GameProfile& profile, const FolderIndex& dataFolder) {
    ConfigRestore out = restoreGameConfig(profile, dataFolder);
    // Without the mark a later RUN keeps the backup as the user's only copy:
    // the careful side, so a mark that cannot be written is not an error.
    if (out.status == ConfigRestore::Status::Restored)
        writeTextFile(dataFolder.folder(), kConfigRestoredMark, {profile.liveConfig});
    return out;
}

CopyOutcome restoreGameConfigFrom(const std::string& chosen, const GameProfile& profile, const std::string& dataPath) {
    std::string content;
    // The source is read first, so an unreadable choice is reported as such even when the data
    // folder is missing as well.
    if (!readFile(chosen, content)) return CopyOutcome::SourceUnreadable;
    std::error_code ec;
    // An empty path is refused before is_directory is called, and a filesystem error there also
    // counts as a missing folder.
    if (dataPath.empty() || !fs::is_directory(fsPath(dataPath), ec)) return CopyOutcome::FolderMissing;
    // Unlike the backup restore, the written bytes are not read back and no mark is touched.
    if (!writeFileAtomic(dataPath + profile.liveConfig, content)) return CopyOutcome::TargetNotWritten;
    return CopyOutcome::Copied;
}

} // namespace dv
