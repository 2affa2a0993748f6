// Finding, reading and writing one save slot file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/FileFailure.h"

namespace dv {

// The file of slot `n`: the slot path prefix ("<program folder>/User
// Settings/save"), the number and ".sav".
std::string slotPath(const std::string& slotPrefix, int n);

enum class SlotFileState {
    Ok,          // readable and holds every value
    Missing,     // no such file
    Unreadable,  // there, but cannot be read as a file
    Short,       // fewer lines than the fifty values need
    NotText,     // not text as the program writes it (UTF-16, binary data)
};

// Reads a slot file into `lines` (its first kSlotLineCount lines only) and
// tells whether it can be used.
SlotFileState readSlotFile(const std::string& path, std::vector<std::string>& lines);

// Writes a slot file whole: into a temporary file beside it, then renamed
// over it, so a failed or interrupted save leaves the earlier file as it was.
// Returns the failure when the save failed.
std::optional<FileFailure> writeSlotFile(const std::string& path, const std::vector<std::string>& lines);

} // namespace dv
