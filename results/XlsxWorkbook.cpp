#include "results/XlsxWorkbook.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <clocale>
#include <filesystem>
#include <system_error>

#include <xlsxwriter.h>

namespace dv {

namespace fs = std::filesystem;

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

bool toNumber(const std::string& text, double& value) {
    // from_chars reads "." as the point whatever the user's locale.
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && p == text.data() + text.size();
}

// The library prints numbers with the C library, which follows the user's
// locale; the file format wants "." as the point. Holds the "C" numeric
// locale while the workbook is written.
class ClassicNumbers {
public:
    ClassicNumbers() {
        const char* now = std::setlocale(LC_NUMERIC, nullptr);
        saved_ = now ? now : "C";
        std::setlocale(LC_NUMERIC, "C");
    }
    ~ClassicNumbers() { std::setlocale(LC_NUMERIC, saved_.c_str()); }
    ClassicNumbers(const ClassicNumbers&) = delete;
    ClassicNumbers& operator=(const ClassicNumbers&) = delete;

private:
    std::string saved_;
};

// Decimals after the point of a decimal number text ("37.9" has 1).
int decimalsOf(const std::string& text) {
    std::size_t point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

} // namespace

std::vector<SheetColumn> sheetColumns(const std::map<std::pair<int, int>, std::string>& cells) {
    // Cells alone in their row are headings that may run on over the empty
    // cells beside them; they do not widen their column.
    std::map<int, int> perRow;
    for (const auto& [at, text] : cells)
        if (!text.empty()) ++perRow[at.first];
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
    std::map<int, int> perRow;
    for (const auto& [at, text] : cells)
        if (!text.empty()) ++perRow[at.first];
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
        while (width < needed && column < LXW_COL_MAX - 1) width += columnWidth(columns, ++column);
        last = std::max(last, column);
    }
    return last;
}

double printedWidth(const std::map<std::pair<int, int>, std::string>& cells,
                    const std::vector<SheetColumn>& columns) {
    std::map<int, int> perRow;
    for (const auto& [at, text] : cells)
        if (!text.empty()) ++perRow[at.first];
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

bool writeXlsxWorkbook(const std::string& path, const std::map<std::pair<int, int>, std::string>& cells,
                       std::string& error) {
    ClassicNumbers classic;
    const std::string part = path + ".part";
    std::error_code ec;
    fs::remove(part, ec);

    lxw_workbook* book = workbook_new(part.c_str());
    if (!book) {
        error = "the workbook could not be created";
        return false;
    }
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_error failed = sheet ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED;
    // Each column as wide as its contents with two characters to spare, its
    // numbers shown with one number of decimals.
    const std::vector<SheetColumn> columns = sheetColumns(cells);
    std::map<int, int> perRow;
    for (const auto& [at, text] : cells)
        if (!text.empty()) ++perRow[at.first];
    // Texts right of a row's first cell ("AVERAGE:") stand one indent in,
    // apart from the right-aligned number before them.
    lxw_format* indented = workbook_add_format(book);
    if (indented) format_set_indent(indented, 1);
    std::vector<lxw_format*> formats;
    for (std::size_t c = 0; c < columns.size() && failed == LXW_NO_ERROR; ++c) {
        if (c >= LXW_COL_MAX) {
            failed = LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE;
            break;
        }
        lxw_format* format = workbook_add_format(book);
        format_set_num_format(format, numberFormat(columns[c].decimals).c_str());
        formats.push_back(format);
        if (columns[c].chars > 0)
            failed = worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                          columnWidth(columns, static_cast<int>(c)), nullptr);
    }
    int lastRow = 0, lastCol = 0;
    for (const auto& [at, text] : cells) {
        if (failed != LXW_NO_ERROR) break;
        auto row = static_cast<lxw_row_t>(at.first);
        auto col = static_cast<lxw_col_t>(at.second);
        lastRow = std::max(lastRow, at.first);
        lastCol = std::max(lastCol, at.second);
        double number = 0;
        if (isDecimalNumber(text) && toNumber(text, number))
            failed = worksheet_write_number(sheet, row, col, number, 
                                            formats.at(static_cast<std::size_t>(at.second)));
        else
            failed = worksheet_write_string(sheet, row, col, text.c_str(),
                                            at.second > 0 && perRow[at.first] > 1 ? indented : nullptr);
    }
    lastCol = std::max(lastCol, lastPrintedColumn(cells, columns));
    // Printed as one page wide, headings whole; on one page altogether while
    // the rows fit legibly (extra screen sizes in every preset run on to
    // further pages), across those pages when the print is wide.
    if (failed == LXW_NO_ERROR && !cells.empty()) {
        failed = worksheet_print_area(sheet, 0, 0, static_cast<lxw_row_t>(lastRow), static_cast<lxw_col_t>(lastCol));
        const bool onePage = lastRow < kRowsOnOnePage;
        worksheet_fit_to_pages(sheet, 1, onePage ? 1 : 0);
        if (!onePage && printedWidth(cells, columns) > kPortraitPageChars) worksheet_set_landscape(sheet);
    }
    // Closing writes the file and frees the workbook, also after a failure.
    lxw_error closed = workbook_close(book);
    if (failed == LXW_NO_ERROR) failed = closed;
    if (failed != LXW_NO_ERROR) {
        error = lxw_strerror(failed);
        fs::remove(part, ec);
        return false;
    }
    fs::rename(part, path, ec);
    if (ec) {
        error = ec.message();
        fs::remove(part, ec);
        return false;
    }
    return true;
}

} // namespace dv
