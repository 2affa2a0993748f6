// What the spreadsheet panel does: locating the spreadsheet program and
// typing the results of the last benchmark into a new sheet.
#pragma once

#include "ui/App.h"

namespace dv {

// The first messages of the locate procedure.
inline constexpr const char* kLocateFromExcelButton = "Please locate the EXCEL.EXE:";
inline constexpr const char* kLocateFromGenerate = "EXCEL Location not known!  Please locate the EXCEL.EXE:";

// Shows the panel and finds the spreadsheet program: the stored path when it
// is still accepted, otherwise the user picks one.
void locateSpreadsheetProgram(App& app);

// "UPDATE EXCEL PATH": the user picks the spreadsheet program again, even
// when a stored path is still accepted; giving up keeps the stored one.
void pickSpreadsheetProgramAgain(App& app);

// Shows the panel, finds the program, puts the user's game configuration
// back and types the results of the last benchmark into a new sheet (where
// no send-keys service can, into a workbook the program opens).
void exportToSpreadsheet(App& app);

} // namespace dv
