#include "results/workbook/XlsxWriter.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <filesystem>
#include <system_error>

#include <xlsxwriter.h>

#include "results/SheetLayout.h"
#include "results/WorkbookModule.h"

namespace dv {

namespace fs = std::filesystem;

static_assert(kSheetColumns == LXW_COL_MAX, "the sheet layout counts the columns the library has");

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

} // namespace

bool writeXlsxFile(const std::string& path, const std::map<std::pair<int, int>, std::string>& cells,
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

// The module's entry: the same writer, reached by name once the module is loaded.
extern "C" DRUVALO_MODULE_EXPORT bool druvaloWriteXlsx(const std::string& path,
                                                   const std::map<std::pair<int, int>, std::string>& cells,
                                                   std::string& error) {
    return dv::writeXlsxFile(path, cells, error);
}
