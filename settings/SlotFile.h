// Finding and reading one save slot file.
#pragma once

#include <string>
#include <vector>

#include "ui/App.h"

namespace dv {

// The file of slot `n`: the slot path prefix, the number and ".sav".
std::string slotPath(const App& app, int n);

enum class SlotFileState {
    Ok,          // readable and holds every value
    Missing,     // no such file
    Unreadable,  // there, but cannot be read as a file
    Short,       // fewer lines than the fifty values need
};

// Reads a slot file into `lines` and tells whether it can be used.
SlotFileState readSlotFile(const std::string& path, std::vector<std::string>& lines);

// Writes a slot file whole: into a temporary file beside it, then renamed
// over it, so a failed or interrupted save leaves the earlier file as it was.
// Returns false with a short reason in `error` when the save failed.
bool writeSlotFile(const std::string& path, const std::vector<std::string>& lines, std::string& error);

// The message for a slot file that cannot be used, naming the file.
std::string slotFileProblem(SlotFileState state, const std::string& path, std::size_t lineCount);

} // namespace dv
