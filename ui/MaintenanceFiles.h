// The file work behind the restore command: copying a chosen file over the
// game's configuration, reporting exactly what failed so the window can say
// so. (Removing the generated files is in run/GeneratedFiles.h.)
#pragma once

#include <string>

namespace dv {

enum class CopyOutcome {
    Copied,
    SourceUnreadable,  // the chosen file is missing, a folder, or cannot be read
    FolderMissing,     // the folder of the target does not exist
    TargetNotWritten,  // the target could not be replaced; it is left as it was
};

// Replaces `target` (in `folder`) with the bytes of `source`. The target is
// written through a temporary file, so a failure never leaves it damaged.
CopyOutcome copyOverFile(const std::string& source, const std::string& folder, const std::string& target);

} // namespace dv
