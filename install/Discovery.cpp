#include "install/Discovery.h"

#include <vector>

#include "platform/FileSystem.h"
#include "platform/Paths.h"

namespace dv {

namespace {

const std::string kCrLf = "\r\n";
const std::string kQ = "\"";

} // namespace

std::string registryFolder(const RegistryValue& v) {
    if (v.kind != RegistryValue::Kind::String || v.text.empty()) return {};
    // The stored text names the executable; its folder is the part before the last separator.
    std::string text = v.text;
#ifndef _WIN32
    // A Windows-shaped value is still cut at its last backslash.
    if (text.find('/') == std::string::npos && text.find('\\') != std::string::npos)
        return text.substr(0, text.rfind('\\'));
#endif
    std::string folder;
    if (!folderOf(text, folder)) return {};
    return folder;
}

std::string confirmationText(const GameProfile& profile, const std::string& folder, bool atStartup) {
    if (profile.confirmNamesExe && atStartup)
        return "Is: " + kQ + folder + kSep + profile.gameExeShown + kQ + profile.startupQuestion + kCrLf + kCrLf +
               profile.shortNameNote;
    return "Is: " + kQ + folder + kSep + kQ + "  the correct path to Quake3?";
}

std::optional<std::string> readPathFile(const std::string& pathFilePath) {
    std::vector<std::string> lines;
    // Only the first line is used; a folder path is never longer than this.
    constexpr std::size_t kLongestLine = 64 * 1024;
    if (!readFirstLines(pathFilePath, 1, kLongestLine, lines) || lines.empty() || lines.front().empty())
        return std::nullopt;
    // A path written by hand may lack the trailing separator the rest of the
    // program expects after a folder.
    return withTrailingSep(lines.front());
}

std::optional<FileFailure> storeGameFolder(const std::string& pathFilePath, const std::string& folder) {
    std::string reason;
    if (writeFileAtomic(pathFilePath, folder + kSep + "\r\n", &reason)) return std::nullopt;
    return FileFailure{fileNameOf(pathFilePath), reason};
}

} // namespace dv
