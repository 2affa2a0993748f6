/*
 * Path helpers that work on text only and never touch the file system. On Windows both "\" and "/"
 * count as separators.
 */
#include "platform/Paths.h"

namespace dv {

bool folderOf(const std::string& fullPath, std::string& folder) {
#ifdef _WIN32
    const char* separators = "\\/";
#else
    const char* separators = "/";
#endif
    auto pos = fullPath.find_last_of(separators);
    if (pos == std::string::npos) return false;
    // A separator that starts the path, or follows a drive, is the root: kept.
    bool root = pos == 0;
#ifdef _WIN32
    // For "C:\x" the last separator is at index 2, after "C:", so the folder is "C:\"; "C:x" has
    // none and gives false.
    root = root || (pos == 2 && fullPath[1] == ':');
#endif
    folder = fullPath.substr(0, root ? pos + 1 : pos);
    return true;
}

std::string withTrailingSep(const std::string& folder) {
    // A folder ending in "/" is kept as it is, so "C:/" on Windows does not become "C:/\".
    if (!folder.empty() && (folder.back() == kSep || folder.back() == '/')) return folder;
    return folder + kSep;
}

bool isPlainFileName(const std::string& name) {
    return !name.empty() && name.find_first_of("/\\:") == std::string::npos && name != "." && name != "..";
}

std::string fileNameOf(const std::string& path) {
    auto pos = path.find_last_of(kSep == '/' ? "/" : "\\/");
    return pos == std::string::npos ? path : path.substr(pos + 1);
}

} // namespace dv
