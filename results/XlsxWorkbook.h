// Writes a filled sheet as an .xlsx workbook (one worksheet), so any
// spreadsheet program can open the results.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace dv {

// True for a number written in plain decimal form ("37.9", "138", "-2.5"):
// digits with at most one point between digits, an optional leading minus,
// and no more than 15 digits so that the number keeps every digit.
bool isDecimalNumber(const std::string& text);

// How a column is laid out: as wide as its longest text or number (in
// characters; cells alone in their row, the headings, do not count) and its
// numbers shown with the most decimals any of them has (two at most).
struct SheetColumn {
    int chars = 0;
    int decimals = 0;
};
std::vector<SheetColumn> sheetColumns(const std::map<std::pair<int, int>, std::string>& cells);

// The number format showing `decimals` decimals: "0", "0.0", "0.00".
std::string numberFormat(int decimals);

// Up to this many rows the sheet prints on one page.
inline constexpr int kRowsOnOnePage = 70;

// Writes `cells` (by row and column from 0) to `path`, replacing it. Decimal
// numbers become number cells, everything else text cells; the columns are
// laid out by sheetColumns and the sheet prints one page wide. The workbook is
// written beside `path` first and renamed over it, so a failure leaves no
// damaged file. Returns false with a short reason in `error` on failure.
bool writeXlsxWorkbook(const std::string& path, const std::map<std::pair<int, int>, std::string>& cells,
                       std::string& error);

} // namespace dv
