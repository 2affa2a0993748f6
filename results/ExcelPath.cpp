#include "results/ExcelPath.h"

#include <algorithm>
#include <cctype>

#include "platform/FileSystem.h"
#include "platform/Paths.h"

namespace dv {

namespace {

#ifdef _WIN32
bool sameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
#endif

constexpr const char* kPathFile = "e_path.ini";


} // namespace

const std::vector<std::string>& acceptedSpreadsheetNames() {
#ifdef _WIN32
    static const std::vector<std::string> names{"EXCEL.EXE"};
#else
    static const std::vector<std::string> names{"EXCEL.EXE", "localc", "libreoffice", "soffice", "gnumeric"};
#endif
    return names;
}

std::string spreadsheetLocateFilter() {
#ifdef _WIN32
    return "EXCEL.EXE";
#else
    std::string names;
    for (const auto& n : acceptedSpreadsheetNames()) names += (names.empty() ? "" : " ") + n;
    return "Spreadsheet programs (" + names + ")";
#endif
}

bool spreadsheetPathAccepted(const std::string& path) {
    if (path.empty() || path.find_first_of("*?") != std::string::npos) return false;
    auto found = listFiles(path);
    if (found.empty()) return false;
    const std::string& name = found.front();
    // The listing matches without regard to case; the name asked for must be
    // that file itself (a folder path would list its first file instead).
#ifdef _WIN32
    if (!sameIgnoringCase(name, fileNameOf(path))) return false;
#else
    // Where letter case matters, a name that differs by case alone cannot
    // start the program: only the exact name is that file.
    if (name != fileNameOf(path)) return false;
#endif
    const auto& ok = acceptedSpreadsheetNames();
    return std::find(ok.begin(), ok.end(), name) != ok.end();
}

std::optional<std::string> storedSpreadsheetPath(const std::string& appFolder) {
    if (!existsExact(appFolder, kPathFile)) return std::nullopt;
    std::vector<std::string> lines;
    if (readLines(appFolder + kPathFile, lines) && !lines.empty() && spreadsheetPathAccepted(lines.front()))
        return lines.front();
    return std::nullopt;
}

std::optional<FileFailure> storeSpreadsheetPath(const std::string& appFolder, const std::string& path) {
    std::string error;
    if (!writeFileAtomic(appFolder + kPathFile, joinCrlf({path}), &error)) return FileFailure{kPathFile, error};
    return std::nullopt;
}

} // namespace dv
