#include "platform/Paths.h"

namespace dv {

bool folderOf(const std::string& fullPath, std::string& folder) {
    if (fullPath.empty()) return false;
#ifdef _WIN32
    // Scan from the end down to position 5 (1-based); otherwise the drive root.
    for (std::size_t pos = fullPath.size(); pos >= 5; --pos) {
        char c = fullPath[pos - 1];
        if (c == '\\' || c == '/') {
            folder = fullPath.substr(0, pos - 1);
            return true;
        }
    }
    if (fullPath.size() < 3) return false;
    folder = fullPath.substr(0, 3);
    return true;
#else
    auto pos = fullPath.rfind('/');
    if (pos == std::string::npos) return false;
    folder = pos == 0 ? std::string("/") : fullPath.substr(0, pos);
    return true;
#endif
}

std::string withTrailingSep(const std::string& folder) {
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
