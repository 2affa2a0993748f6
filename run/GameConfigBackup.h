// The game's own configuration around a benchmark: RUN backs it up, Generate
// Results and the spreadsheet export put the backup back, and the user can
// restore it from any file. Each step returns what happened; the commands
// word it for the user.
//
// The one rule for the user's configuration: from the moment RUN backs it up
// until a restore has put it back and read it back byte for byte, the backup
// is the only copy of it. While that holds, nothing overwrites the backup or
// removes the sign that it is pending (the setup record, or the mark left in
// the record's place when the benchmark's files have to go).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/FileFailure.h"
#include "platform/FileSystem.h"
#include "profile/GameProfile.h"

namespace dv {

// Left in the data folder in place of the setup record when an earlier
// benchmark's files are removed while its backup is still the only copy of
// the user's configuration (a new RUN's clean-up, or "Remove all").
inline constexpr const char* kBackupPendingMark = "dvl_backup_pending.ini";
// Left beside the setup record once the spreadsheet export has put the
// backup back and checked it: the live configuration is the user's again.
inline constexpr const char* kConfigRestoredMark = "dvl_config_restored.ini";

// The live configuration as the data folder lists it (names match without
// regard to case, as on Windows); empty when there is none.
std::string liveConfigName(const GameProfile& profile, const std::string& dataPath);

// True while the backup in `dataPath` is the only copy of the user's own
// configuration: it exists, a benchmark's setup record or the pending mark is
// there, and no checked restore has happened since.
bool backupIsOnlyCopy(const GameProfile& profile, const std::string& dataPath);

// True when the spreadsheet export has already put the backup back (and
// checked it) for the benchmark whose setup record is in `dataPath`.
bool configAlreadyRestored(const std::string& dataPath);

// The generated files a clean-up of `dataPath` must leave so the pending
// backup stays known: the pending mark (written now when it is missing) or,
// when the mark cannot be written, the setup record itself. Empty when the
// backup is not the only copy of the user's configuration.
std::vector<std::string> filesGuardingBackup(const GameProfile& profile, const std::string& dataPath);

// Copies the live configuration over the backup in `dataPath`. A failure
// names the live configuration (profile.liveConfig) and says why.
std::optional<FileFailure> backUpGameConfig(const GameProfile& profile, const std::string& dataPath);

struct ConfigRestore {
    enum class Status {
        Restored,       // written and read back equal to the backup
        BackupMissing,  // no file of exactly the backup's name is listed
        NotWritten,     // the copy failed or reads back different; the backup is untouched
    };
    Status status = Status::Restored;
    std::string reason;  // BackupMissing and NotWritten: what the copy says ("cannot read PATH", ...)
};

// Copies the backup over the live configuration in `dataPath` and reads the
// result back: only identical bytes count as restored. After a restore the
// pending mark is removed; the setup record is left to the caller.
ConfigRestore restoreGameConfig(const GameProfile& profile, const std::string& dataPath);

// The same, for a command that has listed the data folder already: whether a
// file of exactly the backup's name is there is taken from that listing (the
// read that follows still finds out whether it is there now).
ConfigRestore restoreGameConfig(const GameProfile& profile, const FolderIndex& dataFolder);

// restoreGameConfig, then the restored mark beside the setup record, so that a
// later RUN backs up the user's configuration afresh and a later Generate
// Results does not put the older backup over the user's newer edits.
ConfigRestore restoreGameConfigKeepingRecord(const GameProfile& profile, const FolderIndex& dataFolder);

enum class CopyOutcome {
    Copied,
    SourceUnreadable,  // the chosen file is missing, a folder, or cannot be read
    FolderMissing,     // the folder of the target does not exist
    TargetNotWritten,  // the target could not be replaced; it is left as it was
};

// Replaces the live configuration in `dataPath` with the bytes of `chosen`,
// a file the user picked. The target is written through a temporary file, so
// a failure never leaves it damaged.
CopyOutcome restoreGameConfigFrom(const std::string& chosen, const GameProfile& profile, const std::string& dataPath);

} // namespace dv
