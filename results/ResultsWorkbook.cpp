/*
 * Replays the export keystrokes into a cell grid and saves it as an .xlsx workbook whose name is
 * derived from the result file name.
 */
#include "results/ResultsWorkbook.h"

#include <filesystem>
#include <system_error>

#include "platform/Paths.h"
#include "platform/Utf8.h"
#include "results/KeystrokeGrid.h"
#include "results/XlsxWorkbook.h"

namespace dv {

std::string workbookName(const std::string& resultFileName) {
    std::string name = resultFileName;
    // A name that is not plain, or that holds a wildcard, a quote, an angle bracket or a pipe,
    // falls back to the default.
    bool plain = isPlainFileName(name) && name.find_first_of("*?\"<>|") == std::string::npos;
    if (!plain) name = "dvl_results.txt";
    auto dot = name.rfind('.');
    // Only the last extension is removed: "a.b.txt" gives "a.b.xlsx". The check dot > 0 keeps
    // ".txt" whole, which gives ".txt.xlsx".
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name + ".xlsx";
}

WorkbookOutcome writeResultsWorkbook(const ExcelKeystrokes& list, const std::string& resultsFolder) {
    KeystrokeGrid grid;
    grid.play(list.keys);
    std::error_code ec;
    std::filesystem::create_directories(fsPath(resultsFolder), ec);  // a failure shows when the workbook is written
    WorkbookOutcome out;
    const std::string name = workbookName(list.resultFileName);
    out.path = resultsFolder + name;
    std::string error;
    if (!writeXlsxWorkbook(out.path, grid.cells(), error)) out.failure = FileFailure{name, error};
    return out;
}

} // namespace dv
