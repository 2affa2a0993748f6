// The file work behind the two maintenance commands: removing the files the
// program wrote into the game's data folder, and copying a chosen file over
// the game's configuration. Each reports exactly what failed so the window can
// say so; nothing here shows anything.
#pragma once

#include <string>
#include <vector>

namespace dv {

// True for the names of files the program writes into the data folder: they
// begin with "dvl_", in exactly that case.
bool isGeneratedFileName(const std::string& name);

struct FileFailure {
    std::string name;    // the file name, without its folder
    std::string reason;  // a short reason for the user
};

struct RemovalResult {
    bool folderFound = true;            // false: the data folder does not exist
    std::vector<std::string> removed;   // names, in listing order
    std::vector<FileFailure> failed;    // names that could not be deleted
};

// Deletes, by full path, every name of `listing` that isGeneratedFileName
// accepts; `listing` is a listing of `dataPath` taken earlier. A listed file
// that is gone by the time it is deleted counts as failed: it was not removed
// by this command and the user should know the folder changed under it.
RemovalResult removeGeneratedFiles(const std::string& dataPath, const std::vector<std::string>& listing);

// Lists the ordinary files of `dataPath` and deletes the generated ones.
RemovalResult removeGeneratedFiles(const std::string& dataPath);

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
