// How a filled sheet is laid out in a workbook: which cells are numbers,
// column widths and decimals, and how the sheet prints.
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
    bool indented = false;  // holds a text right of its row's first cell
};
std::vector<SheetColumn> sheetColumns(const std::map<std::pair<int, int>, std::string>& cells);

// How many columns a worksheet has (A to XFD).
inline constexpr int kSheetColumns = 16384;

// Width of a column the writer leaves as it is, in characters.
inline constexpr double kDefaultColumnChars = 8.43;

// The width a column is given, in characters: its contents' with two to spare
// (two more for an indent), or the default width for a column without any.
double columnWidth(const std::vector<SheetColumn>& columns, int column);

// The last column the printed sheet takes in: the last one holding a cell,
// or further right where a cell alone in its row (a heading) runs on over the
// empty cells beside it, so the heading is printed whole.
int lastPrintedColumn(const std::map<std::pair<int, int>, std::string>& cells,
                      const std::vector<SheetColumn>& columns);

// How wide the printed sheet is, in characters: the columns holding cells,
// or a heading's run from its column on where that is wider.
double printedWidth(const std::map<std::pair<int, int>, std::string>& cells,
                    const std::vector<SheetColumn>& columns);

// The number format showing `decimals` decimals: "0", "0.0", "0.00".
std::string numberFormat(int decimals);

// Up to this many rows the sheet prints on one page.
inline constexpr int kRowsOnOnePage = 70;

// A sheet of more than one page whose print is wider than this many
// characters prints across the page (landscape), so it keeps a legible size
// one page wide. A sheet on one page stays upright: across the page its
// rows would shrink it further.
inline constexpr double kPortraitPageChars = 80;

} // namespace dv
