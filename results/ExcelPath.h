// Where the spreadsheet program is: the path kept in "e_path.ini" beside the
// program, checked each time it is used, and asked for when it is not usable.
#pragma once

#include <string>
#include <vector>

#include "ui/App.h"

namespace dv {

// The file names a spreadsheet program may have. On Windows only "EXCEL.EXE";
// elsewhere the free spreadsheet programs' launchers are accepted as well.
const std::vector<std::string>& acceptedSpreadsheetNames();

// True when `path` names an existing file whose name, as the folder listing
// returns it, is one of the accepted names exactly (case included). Folders,
// wildcards and empty paths are never accepted.
bool spreadsheetPathAccepted(const std::string& path);

// The first messages of the locate procedure.
inline constexpr const char* kLocateFromExcelButton = "Please locate the EXCEL.EXE:";
inline constexpr const char* kLocateFromGenerate = "EXCEL Location not known!  Please locate the EXCEL.EXE:";

// Finds the spreadsheet program: the stored path when it is accepted,
// otherwise the user picks one (asked again after a refused pick until the
// user gives up). A new path is stored in "e_path.ini". The path found is
// shown in ExcelPathTextBox. Returns false when the user gave up.
bool locateSpreadsheet(App& app, const std::string& firstMessage, std::string& path);

} // namespace dv
