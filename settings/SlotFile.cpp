#include "settings/SlotFile.h"

#include <filesystem>

#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "settings/SaveSlotFormat.h"

namespace dv {

std::string slotPath(const std::string& slotPrefix, int n) { return slotPrefix + std::to_string(n) + ".sav"; }

SlotFileState readSlotFile(const std::string& path, std::vector<std::string>& lines) {
    lines.clear();
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::path(path), ec)) return SlotFileState::Missing;
    if (!std::filesystem::is_regular_file(std::filesystem::path(path), ec) || !readLines(path, lines)) {
        lines.clear();
        return SlotFileState::Unreadable;
    }
    return lines.size() < kSlotMinLines ? SlotFileState::Short : SlotFileState::Ok;
}

std::optional<FileFailure> writeSlotFile(const std::string& path, const std::vector<std::string>& lines) {
    std::string reason;
    if (writeFileAtomic(path, joinCrlf(lines), &reason)) return std::nullopt;
    return FileFailure{fileNameOf(path), reason};
}

} // namespace dv
