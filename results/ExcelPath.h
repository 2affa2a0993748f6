// Where the spreadsheet program is: the path kept in "e_path.ini" beside the
// program, checked each time it is used, and which picked files are accepted
// as the program.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/FileFailure.h"

namespace dv {

// The file names a spreadsheet program may have. On Windows only "EXCEL.EXE";
// elsewhere the free spreadsheet programs' launchers are accepted as well.
const std::vector<std::string>& acceptedSpreadsheetNames();

// The locate dialog's filter: "EXCEL.EXE" on Windows; elsewhere every
// accepted name, "Spreadsheet programs (EXCEL.EXE localc ...)".
std::string spreadsheetLocateFilter();

// True when `path` names an existing file whose name, as the folder listing
// returns it, is one of the accepted names exactly (case included). Where the
// file system tells letter case apart, `path` must spell the name exactly as
// well. Folders, wildcards and empty paths are never accepted.
bool spreadsheetPathAccepted(const std::string& path);

// The path stored in `appFolder` (with its trailing separator), when there is
// one and it is still accepted.
std::optional<std::string> storedSpreadsheetPath(const std::string& appFolder);

// Stores `path` in `appFolder` for next time. A failure names the path file.
std::optional<FileFailure> storeSpreadsheetPath(const std::string& appFolder, const std::string& path);

} // namespace dv
