#include "results/SheetLayout.h"

#include <algorithm>
#include <cctype>


namespace dv {

bool isDecimalNumber(const std::string& text) {
    std::size_t i = text.empty() || text[0] != '-' ? 0 : 1;
    int digits = 0, points = 0;
    bool digitBeforePoint = false, digitAfterPoint = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            ++digits;
            (points ? digitAfterPoint : digitBeforePoint) = true;
        } else if (c == '.' && points == 0) {
            ++points;
        } else {
            return false;
        }
    }
    return digitBeforePoint && (points == 0 || digitAfterPoint) && digits <= 15;
}

namespace {

// Decimals after the point of a decimal number text ("37.9" has 1).
int decimalsOf(const std::string& text) {
    std::size_t point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

// How many cells of each row hold text: a lone text in its row may run on
// over the columns to its right.
std::map<int, int> filledCellsPerRow(const std::map<std::pair<int, int>, std::string>& cells) {
    std::map<int, int> perRow;
    for (const auto& [at, text] : cells)
        if (!text.empty()) ++perRow[at.first];
    return perRow;
}

} // namespace

std::vector<SheetColumn> sheetColumns(const std::map<std::pair<int, int>, std::string>& cells) {
    // Cells alone in their row are headings that may run on over the empty
    // cells beside them; they do not widen their column.
    std::map<int, int> perRow = filledCellsPerRow(cells);
    std::vector<SheetColumn> columns;
    for (const auto& [at, text] : cells) {
        if (at.second < 0) continue;
        auto c = static_cast<std::size_t>(at.second);
        if (columns.size() <= c) columns.resize(c + 1);
        SheetColumn& col = columns[c];
        const bool number = isDecimalNumber(text);
        if (number) col.decimals = std::max(col.decimals, std::min(decimalsOf(text), 2));
        if (perRow[at.first] > 1) col.chars = std::max(col.chars, static_cast<int>(text.size()));
        if (perRow[at.first] > 1 && at.second > 0 && !number && !text.empty()) col.indented = true;
    }
    // Numbers shown with the column's decimals may be longer than typed.
    for (const auto& [at, text] : cells) {
        if (at.second < 0 || !isDecimalNumber(text) || perRow[at.first] < 2) continue;
        SheetColumn& col = columns[static_cast<std::size_t>(at.second)];
        std::size_t point = text.find('.');
        int whole = static_cast<int>(point == std::string::npos ? text.size() : point);
        col.chars = std::max(col.chars, whole + (col.decimals ? col.decimals + 1 : 0));
    }
    return columns;
}

double columnWidth(const std::vector<SheetColumn>& columns, int column) {
    if (column < 0 || column >= static_cast<int>(columns.size())) return kDefaultColumnChars;
    const SheetColumn& c = columns[static_cast<std::size_t>(column)];
    return c.chars > 0 ? c.chars + 2 + (c.indented ? 2 : 0) : kDefaultColumnChars;
}

int lastPrintedColumn(const std::map<std::pair<int, int>, std::string>& cells,
                      const std::vector<SheetColumn>& columns) {
    std::map<int, int> perRow = filledCellsPerRow(cells);
    int last = 0;
    for (const auto& [at, text] : cells) {
        if (at.second < 0 || text.empty()) continue;
        last = std::max(last, at.second);
        if (perRow[at.first] != 1) continue;
        // A character of text is about as wide as a character of column
        // width; one more for the cell's own margins.
        const double needed = static_cast<double>(text.size()) + 1;
        int column = at.second;
        double width = columnWidth(columns, column);
        while (width < needed && column < kSheetColumns - 1) width += columnWidth(columns, ++column);
        last = std::max(last, column);
    }
    return last;
}

double printedWidth(const std::map<std::pair<int, int>, std::string>& cells,
                    const std::vector<SheetColumn>& columns) {
    std::map<int, int> perRow = filledCellsPerRow(cells);
    double widest = 0;
    for (const auto& [at, text] : cells) {
        if (at.second < 0 || text.empty()) continue;
        double before = 0;
        for (int c = 0; c < at.second; ++c) before += columnWidth(columns, c);
        const double own = perRow[at.first] == 1 ? static_cast<double>(text.size()) + 1
                                                 : columnWidth(columns, at.second);
        widest = std::max(widest, before + own);
    }
    return widest;
}

std::string numberFormat(int decimals) { return decimals <= 0 ? "0" : "0." + std::string(static_cast<std::size_t>(decimals), '0'); }

} // namespace dv
