#include "settings/SlotFile.h"

#include <filesystem>

#include "platform/FileSystem.h"
#include "platform/Utf8.h"
#include "settings/SaveSlotFormat.h"

namespace dv {

std::string slotPath(const App& app, int n) { return app.slotPrefix + std::to_string(n) + ".sav"; }

SlotFileState readSlotFile(const std::string& path, std::vector<std::string>& lines) {
    lines.clear();
    std::error_code ec;
    if (!std::filesystem::exists(fsPath(path), ec)) return SlotFileState::Missing;
    if (!std::filesystem::is_regular_file(fsPath(path), ec) || !readLines(path, lines)) {
        lines.clear();
        return SlotFileState::Unreadable;
    }
    return lines.size() < kSlotMinLines ? SlotFileState::Short : SlotFileState::Ok;
}

bool writeSlotFile(const std::string& path, const std::vector<std::string>& lines, std::string& error) {
    return writeFileAtomic(path, joinCrlf(lines), &error);
}

std::string slotFileProblem(SlotFileState state, const std::string& path, std::size_t lineCount) {
    switch (state) {
    case SlotFileState::Missing: return "ERROR:  This save file is missing:\r\n" + path;
    case SlotFileState::Unreadable: return "ERROR:  This save file cannot be read:\r\n" + path;
    case SlotFileState::Short:
        return "ERROR:  This save file is damaged (" + std::to_string(lineCount) + " of its " +
               std::to_string(kSlotLineCount) + " lines):\r\n" + path;
    case SlotFileState::Ok: break;
    }
    return {};
}

} // namespace dv
