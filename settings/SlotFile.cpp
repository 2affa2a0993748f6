#include "settings/SlotFile.h"

#include <filesystem>

#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Utf8.h"
#include "settings/SaveSlotFormat.h"

namespace dv {

std::string slotPath(const std::string& slotPrefix, int n) { return slotPrefix + std::to_string(n) + ".sav"; }

SlotFileState readSlotFile(const std::string& path, std::vector<std::string>& lines) {
    lines.clear();
    std::error_code ec;
    if (!std::filesystem::exists(fsPath(path), ec)) return SlotFileState::Missing;
    // Only the lines the format has are read, and no more bytes than a slot
    // the program writes could ever hold.
    constexpr std::size_t kLargestSlot = 1024 * 1024;
    if (!std::filesystem::is_regular_file(fsPath(path), ec) ||
        !readFirstLines(path, kSlotLineCount, kLargestSlot, lines)) {
        lines.clear();
        return SlotFileState::Unreadable;
    }
    // The program writes plain 8-bit text: control characters (the zero bytes
    // of UTF-16 among them) or a UTF-16 byte-order mark mean another kind of
    // file, which would load as every choice cleared.
    for (const auto& line : lines) {
        for (unsigned char c : line)
            if (c < 0x20 && c != '\t') return SlotFileState::NotText;
    }
    if (!lines.empty() && lines.front().size() >= 2) {
        const auto b0 = static_cast<unsigned char>(lines.front()[0]), b1 = static_cast<unsigned char>(lines.front()[1]);
        if ((b0 == 0xFF && b1 == 0xFE) || (b0 == 0xFE && b1 == 0xFF)) return SlotFileState::NotText;
    }
    return lines.size() < kSlotMinLines ? SlotFileState::Short : SlotFileState::Ok;
}

std::optional<FileFailure> writeSlotFile(const std::string& path, const std::vector<std::string>& lines) {
    std::string reason;
    if (writeFileAtomic(path, joinCrlf(lines), &reason)) return std::nullopt;
    return FileFailure{fileNameOf(path), reason};
}

} // namespace dv
