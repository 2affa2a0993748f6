/*
 * Lists the archived reports newest-listed first, rebuilds a report's text as the window shows it,
 * and copies a freshly generated report into the results folder.
 */
#include "results/ResultsArchive.h"

#include <filesystem>
#include <system_error>

#include "platform/FileSystem.h"
#include "platform/Utf8.h"
#include "results/RawDataArchive.h"

namespace dv {

std::vector<std::string> archivedReports(const std::string& resultsFolder) {
    std::vector<std::string> out;
    for (const auto& name : listFiles(resultsFolder))
        if (isArchivedReportName(name)) out.insert(out.begin(), resultsFolder + name);  // not the raw data kept beside
    return out;
}

std::optional<std::string> reportText(const std::string& path) {
    std::vector<std::string> lines;
    if (!readLines(path, lines)) return std::nullopt;
    std::string text;
    // Each line is preceded by CR LF rather than followed by it, so the text starts with an empty
    // line and has no trailing line end.
    for (const auto& line : lines) text += "\r\n" + line;
    return text;
}

ArchiveOutcome archiveReport(const std::string& workingPath, const std::string& resultsFolder,
                             const std::string& reportName) {
    ArchiveOutcome out;
    std::error_code ec;
    // The error_code overload does not throw, and a folder that already exists is not an error.
    std::filesystem::create_directories(fsPath(resultsFolder), ec);
    std::string target = resultsFolder + reportName;
    if (ec) {
        out.error = "the folder " + resultsFolder + " could not be created (" + ec.message() + ")";
    } else if (!copyFile(workingPath, target, &out.error)) {
        // copyFile can fail without giving a reason, so a generic one is filled in.
        if (out.error.empty()) out.error = "the copy failed";
    } else {
        out.archived = true;
    }
    out.path = out.archived ? target : workingPath;
    return out;
}

} // namespace dv
