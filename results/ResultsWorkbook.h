// Where no send-keys service can type into a spreadsheet program, the
// export's keys fill a sheet here instead, which is saved as a workbook in
// "User Results" for the spreadsheet program to open.
#pragma once

#include <optional>
#include <string>

#include "platform/FileFailure.h"
#include "results/ExcelKeystrokes.h"

namespace dv {

// The workbook's name: the result file name the run chose, with ".xlsx" in
// place of its extension. A name that is not a plain file name is not used
// ("dvl_results.xlsx" then).
std::string workbookName(const std::string& resultFileName);

struct WorkbookOutcome {
    std::string path;                    // the workbook written (or not)
    std::optional<FileFailure> failure;  // why it could not be written
};

// Replays `list` into a sheet and writes it to `resultsFolder` (created when
// missing) under workbookName(list.resultFileName).
WorkbookOutcome writeResultsWorkbook(const ExcelKeystrokes& list, const std::string& resultsFolder);

} // namespace dv
