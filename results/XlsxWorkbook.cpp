#include "results/XlsxWorkbook.h"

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

} // namespace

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
    for (const auto& [at, text] : cells) {
        if (failed != LXW_NO_ERROR) break;
        auto row = static_cast<lxw_row_t>(at.first);
        auto col = static_cast<lxw_col_t>(at.second);
        double number = 0;
        if (isDecimalNumber(text) && toNumber(text, number))
            failed = worksheet_write_number(sheet, row, col, number, nullptr);
        else
            failed = worksheet_write_string(sheet, row, col, text.c_str(), nullptr);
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
