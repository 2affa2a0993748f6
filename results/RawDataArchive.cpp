/*
 * Sorts the names in the results folder by their ending, ignoring case, into reports, raw-data
 * files and frames files, and returns the files as full paths.
 */
#include "results/RawDataArchive.h"

#include <cctype>

#include "platform/FileSystem.h"
#include "results/FramesCsv.h"

namespace dv {

namespace {

// Only the name is lowered, so every tail passed here must be lower case.
bool endsWithNoCase(const std::string& name, const std::string& tail) {
    if (name.size() < tail.size()) return false;
    for (std::size_t i = 0; i < tail.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[name.size() - tail.size() + i])) != tail[i]) return false;
    return true;
}

} // namespace

bool isArchivedReportName(const std::string& name) {
    // Frames files end in ".csv" as well, so they are not reports either.
    return !endsWithNoCase(name, ".csv") && !endsWithNoCase(name, ".xlsx");
}

std::vector<std::string> archivedRawDataFiles(const std::string& resultsFolder) {
    std::vector<std::string> out;
    for (const auto& name : listFiles(resultsFolder))
        if (endsWithNoCase(name, ".csv") && !isFramesFileName(name)) out.insert(out.begin(), resultsFolder + name);
    return out;
}

std::vector<std::string> archivedFramesFiles(const std::string& resultsFolder) {
    std::vector<std::string> out;
    for (const auto& name : listFiles(resultsFolder))
        if (isFramesFileName(name)) out.insert(out.begin(), resultsFolder + name);
    return out;
}

} // namespace dv
