// The game's own configuration around a benchmark: RUN backs it up, Generate
// Results and the spreadsheet export put the backup back, and the user can
// restore it from any file. Each step returns what happened; the commands
// word it for the user.
#pragma once

#include <optional>
#include <string>

#include "platform/FileFailure.h"
#include "platform/FileSystem.h"
#include "profile/GameProfile.h"

namespace dv {

// The live configuration as the data folder lists it (names match without
// regard to case, as on Windows); empty when there is none.
std::string liveConfigName(const GameProfile& profile, const std::string& dataPath);

// Copies the live configuration over the backup in `dataPath`. A failure
// names the live configuration (profile.liveConfig) and says why.
std::optional<FileFailure> backUpGameConfig(const GameProfile& profile, const std::string& dataPath);

struct ConfigRestore {
    enum class Status {
        Restored,
        BackupMissing,  // no file of exactly the backup's name is listed
        NotWritten,     // the copy failed; the live configuration is as it was
    };
    Status status = Status::Restored;
    std::string reason;  // BackupMissing and NotWritten: what the copy says ("cannot read PATH", ...)
};

// Copies the backup over the live configuration in `dataPath`.
ConfigRestore restoreGameConfig(const GameProfile& profile, const std::string& dataPath);

// The same in a data folder a command has listed already (see FolderIndex).
ConfigRestore restoreGameConfig(const GameProfile& profile, const FolderIndex& dataFolder);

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
