// Writes a filled sheet as an .xlsx workbook (one worksheet), so any
// spreadsheet program can open the results.
#pragma once

#include <map>
#include <string>
#include <utility>

namespace dv {

// True for a number written in plain decimal form ("37.9", "138", "-2.5"):
// digits with at most one point between digits, an optional leading minus,
// and no more than 15 digits so that the number keeps every digit.
bool isDecimalNumber(const std::string& text);

// Writes `cells` (by row and column from 0) to `path`, replacing it. Decimal
// numbers become number cells, everything else text cells. The workbook is
// written beside `path` first and renamed over it, so a failure leaves no
// damaged file. Returns false with a short reason in `error` on failure.
bool writeXlsxWorkbook(const std::string& path, const std::map<std::pair<int, int>, std::string>& cells,
                       std::string& error);

} // namespace dv
