// Writes a filled sheet as an .xlsx workbook (one worksheet), so any
// spreadsheet program can open the results.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "results/SheetLayout.h"

namespace dv {

// Writes `cells` (by row and column from 0) to `path`, replacing it. Decimal
// numbers become number cells, everything else text cells; the columns are
// laid out by sheetColumns, a text beside other cells of its row stands
// indented (apart from a number right-aligned before it), and the sheet
// prints one page wide, up to lastPrintedColumn; a sheet of more than one
// page prints across the page when printedWidth exceeds kPortraitPageChars. The workbook is
// written beside `path` first and renamed over it, so a failure leaves no
// damaged file. Returns false with a short reason in `error` on failure
// (also when the writer's module, druvalo_workbook beside the program,
// cannot be loaded).
bool writeXlsxWorkbook(const std::string& path, const std::map<std::pair<int, int>, std::string>& cells,
                       std::string& error);

// Where writeXlsxWorkbook looks for its module from now on (a folder with
// its trailing separator; empty: the running program's folder).
void setWorkbookModuleFolder(const std::string& folder);

} // namespace dv
