// The workbook written off Windows: its cells as a real spreadsheet program
// reads them, and the file handling around it.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "results/ExcelKeystrokes.h"
#include "results/KeystrokeGrid.h"
#include "results/ResultsWorkbook.h"
#include "results/XlsxWorkbook.h"
#include "support/ExcelFixture.h"

using namespace dv;
using namespace dv::test;

namespace {

using Cells = std::map<std::pair<int, int>, std::string>;

// A spreadsheet program that converts files without a window, or empty.
std::string findOfficeProgram() {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (const char* name : {"soffice", "libreoffice", "localc"}) {
        std::size_t from = 0;
        while (from <= dirs.size()) {
            std::size_t to = dirs.find(':', from);
            if (to == std::string::npos) to = dirs.size();
            std::filesystem::path p = std::filesystem::path(dirs.substr(from, to - from)) / name;
            std::error_code ec;
            if (!dirs.substr(from, to - from).empty() && std::filesystem::is_regular_file(p, ec)) return p.string();
            from = to + 1;
        }
    }
    return {};
}

// One CSV record per line (the cells hold no line breaks): fields split at
// commas, a quoted field is marked so a test can tell text from numbers.
struct Field {
    std::string text;
    bool quoted = false;
};
std::vector<std::vector<Field>> parseCsv(const std::string& content) {
    std::vector<std::vector<Field>> rows;
    for (const auto& line : splitLines(content)) {
        std::vector<Field> row;
        Field f;
        bool inQuotes = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            char c = line[i];
            if (inQuotes) {
                if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                    f.text += '"';
                    ++i;
                } else if (c == '"') {
                    inQuotes = false;
                } else {
                    f.text += c;
                }
            } else if (c == '"') {
                inQuotes = true;
                f.quoted = true;
            } else if (c == ',') {
                row.push_back(f);
                f = Field{};
            } else {
                f.text += c;
            }
        }
        row.push_back(f);
        rows.push_back(row);
    }
    return rows;
}

} // namespace

TEST(ExcelWorkbook, DecimalNumbersBecomeNumberCells) {
    struct Case {
        const char* text;
        bool number;
    };
    const Case cases[] = {
        {"37.9", true},      {"38", true},       {"0.5", true},       {"-2.25", true},   {"123456789012345", true},
        {"1234567890123456", false},             {"", false},         {".5", false},     {"5.", false},
        {"1.2.3", false},    {" 37.9", false},   {"37.9 ", false},    {"(640x480) ", false},
        {"AVERAGE:", false}, {"1e5", false},     {"-", false},        {"+5", false},     {"3,5", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isDecimalNumber(c.text), c.number) << '"' << c.text << '"';
}

TEST(ExcelWorkbook, ReplacesAnOlderFileAndLeavesNothingBehindOnFailure) {
    TempDir dir;
    std::string error;
    const std::string book = dir / "r.xlsx";
    dir.write("r.xlsx", "an older export");
    ASSERT_TRUE(writeXlsxWorkbook(book, {{{0, 0}, "Druvalo RESULTS"}, {{1, 1}, "37.9"}}, error)) << error;
    std::string bytes;
    ASSERT_TRUE(readFile(book, bytes));
    EXPECT_EQ(bytes.substr(0, 2), "PK");  // a zip package, as .xlsx files are
    EXPECT_EQ(listFiles(dir.folder()), std::vector<std::string>{"r.xlsx"});

    // A folder that does not exist: a clear failure, no file.
    EXPECT_FALSE(writeXlsxWorkbook(dir / "missing/r.xlsx", {{{0, 0}, "x"}}, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(dir.exists("missing"));
    // A cell the format cannot hold (past the last column): the older file stays.
    EXPECT_FALSE(writeXlsxWorkbook(book, {{{0, 0}, "y"}, {{0, 20000}, "z"}}, error));
    std::string after;
    ASSERT_TRUE(readFile(book, after));
    EXPECT_EQ(after, bytes);
    EXPECT_EQ(listFiles(dir.folder()), std::vector<std::string>{"r.xlsx"});
}

TEST(ExcelWorkbook, AMissingWriterModuleIsAClearFailureAndIsLookedForAgain) {
    // The writer is a module beside the program; without it the export fails
    // with a reason naming the module, writes nothing and keeps an older file.
    TempDir dir;
    const std::string book = dir / "r.xlsx";
    dir.write("r.xlsx", "an older export");
    setWorkbookModuleFolder(withTrailingSep(dir / "no-module-here"));
    std::string error;
    EXPECT_FALSE(writeXlsxWorkbook(book, {{{0, 0}, "Druvalo RESULTS"}}, error));
    EXPECT_NE(error.find("workbook module"), std::string::npos) << error;
    EXPECT_NE(error.find("druvalo_workbook"), std::string::npos) << error;
    std::string bytes;
    ASSERT_TRUE(readFile(book, bytes));
    EXPECT_EQ(bytes, "an older export");
    EXPECT_EQ(listFiles(dir.folder()), std::vector<std::string>{"r.xlsx"});

    // Back beside the program (here: the tests), the next export finds it.
    setWorkbookModuleFolder("");
    error.clear();
    ASSERT_TRUE(writeXlsxWorkbook(book, {{{0, 0}, "Druvalo RESULTS"}}, error)) << error;
    ASSERT_TRUE(readFile(book, bytes));
    EXPECT_EQ(bytes.substr(0, 2), "PK");
}

TEST(ExcelWorkbook, NamedAfterTheResultFile) {
    struct Case {
        const char* resultFile;
        const char* workbook;
    };
    const Case cases[] = {
        {"dvl_120602_191502.txt", "dvl_120602_191502.xlsx"}, {"my.results.txt", "my.results.xlsx"},
        {"noextension", "noextension.xlsx"},                 {".hidden", ".hidden.xlsx"},
        {"", "dvl_results.xlsx"},                            {"sub/dvl_1.txt", "dvl_results.xlsx"},
        {"what?.txt", "dvl_results.xlsx"},                   {"a|b.txt", "dvl_results.xlsx"},
    };
    for (const Case& c : cases) EXPECT_EQ(workbookName(c.resultFile), c.workbook) << c.resultFile;
}

TEST(ExcelWorkbook, ResultsWorkbookGoesIntoItsFolderOrNamesItself) {
    TempDir dir;
    ExcelKeystrokes list;
    list.keys = {{"Druvalo RESULTS", true}, {"{DOWN}", true}, {"37.9", true}};
    list.resultFileName = "dvl_1.txt";
    WorkbookOutcome out = writeResultsWorkbook(list, dir / "User Results/");  // the folder is made
    EXPECT_FALSE(out.failure.has_value());
    EXPECT_EQ(out.path, dir / "User Results/dvl_1.xlsx");
    EXPECT_EQ(listFiles(dir / "User Results/"), std::vector<std::string>{"dvl_1.xlsx"});

    dir.write("blocked", "a file where the folder should be");
    out = writeResultsWorkbook(list, dir / "blocked/");
    ASSERT_TRUE(out.failure.has_value());
    EXPECT_EQ(out.failure->name, "dvl_1.xlsx");
    EXPECT_FALSE(out.failure->reason.empty());
    EXPECT_EQ(dir.read("blocked"), "a file where the folder should be");
}

// The workbook of a whole export, opened by LibreOffice and saved as CSV,
// holds exactly the cells of the replayed sheet: numbers as numbers, texts
// (blanks and parentheses included) as texts.
TEST(ExcelWorkbook, SpreadsheetProgramReadsTheReplayedCells) {
    const std::string office = findOfficeProgram();
    if (office.empty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: install the Debian package libreoffice-calc-nogui "
                        "to check the workbook with a real spreadsheet program";

    ExcelData d;
    d.setup("con1", {"Normal", "High"}, {"640x480", "1024x768", "320x240", "400x300", "512x384", "800x600"}, "2",
            "FOUR");
    std::vector<std::string> names;
    const char* values[] = {"37.9", "38.1", "123.4", "123.5", "7.9", "137.9", "90.0", "91", "60.25", "60.35",
                            "45", "46"};
    const char* modes[][2] = {{"640", "480"}, {"1024", "768"}, {"320", "240"}, {"400", "300"}, {"512", "384"},
                              {"800", "600"}};
    int v = 0;
    for (int m = 0; m < 6; ++m)
        for (int j = 1; j <= 2; ++j, ++v) {
            std::string name = "dvl_" + std::to_string(m) + "_" + std::to_string(j) + ".lo";
            names.push_back(name);
            d.dump(name, classicDump(modes[m][0], modes[m][1], {values[v]}));
        }
    names.push_back("dvl_0_1.hi");  // High stopped after one run
    d.dump("dvl_0_1.hi", classicDump("640", "480", {"33.3"}));
    d.list(names);
    ExcelKeystrokes out = buildExcelKeystrokes(d.data());
    ASSERT_EQ(out.failure, "");
    KeystrokeGrid grid;
    grid.play(out.keys);
    const Cells cells = grid.cells();

    const std::string book = d.dir / "out/dvl_120602_191502.xlsx";
    d.dir.mkdir("out");
    std::string error;
    ASSERT_TRUE(writeXlsxWorkbook(book, cells, error)) << error;

    // A profile folder of the tests' own keeps the conversion apart from any
    // running office: the one all tests of the build share when the test
    // run names it (made once, one conversion at a time under its lock),
    // else one for this test. Text cells are quoted in the CSV, numbers are
    // not.
    const char* shared = std::getenv("DRUVALO_OFFICE_PROFILE");
    const std::string profile = shared && *shared ? shared : d.dir.folder() + "profile";
    const std::string lock = shared && *shared ? "timeout 120 flock '" + profile + ".lock' " : std::string();
    const std::string command = "cd '" + d.dir.folder() + "' && " + lock + "timeout 50 '" + office +
                                "' --headless --norestore --nolockcheck '-env:UserInstallation=file://" + profile +
                                "' --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,true,true,false"
                                "' --outdir '" + d.dir.folder() + "csv' '" + book + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::string csv;
    ASSERT_TRUE(readFile(d.dir / "csv/dvl_120602_191502.csv", csv));
    auto rows = parseCsv(csv);

    Cells read;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const Field& f = rows[r][c];
            if (f.text.empty() && !f.quoted) continue;
            read[{static_cast<int>(r), static_cast<int>(c)}] = f.text;
            EXPECT_EQ(f.quoted, !isDecimalNumber(f.text)) << cellName(static_cast<int>(r), static_cast<int>(c))
                                                          << " \"" << f.text << '"';
        }
    // Number cells compare as numbers: "90.0" is shown as 90.
    ASSERT_EQ(read.size(), cells.size());
    for (const auto& [at, text] : cells) {
        const std::string got = read[at];
        if (isDecimalNumber(text))
            EXPECT_EQ(std::stod(got), std::stod(text)) << cellName(at.first, at.second);
        else
            EXPECT_EQ(got, text) << cellName(at.first, at.second);
    }
    // A few cells by name, so the layout itself is visible here too.
    auto at = [&](int r, int c) { return read[std::make_pair(r, c)]; };
    EXPECT_EQ(at(0, 0), "Druvalo RESULTS");
    EXPECT_EQ(at(4, 0), "   800x600");
    EXPECT_EQ(at(10, 0), "(640x480) ");
    EXPECT_EQ(at(10, 1), "37.9");
    EXPECT_EQ(at(10, 4), "38");
}

TEST(ExcelWorkbook, ColumnsFitTheirContentsAndNumbersShareTheirColumnsDecimals) {
    const Cells cells = {
        {{0, 0}, "Druvalo RESULTS and a heading much longer than any column"},
        {{2, 0}, "(1280x1024) "}, {{2, 1}, "131"},   {{2, 2}, "131.4"}, {{2, 3}, "AVERAGE:"}, {{2, 4}, "131"},
        {{3, 0}, "(640x480) "},   {{3, 1}, "189.25"}, {{3, 2}, "7.9"},  {{3, 3}, "AVERAGE:"}, {{3, 4}, "98.125"},
    };
    const std::vector<SheetColumn> columns = sheetColumns(cells);
    ASSERT_EQ(columns.size(), 5u);
    const int chars[] = {12, 6, 5, 8, 6}, decimals[] = {0, 2, 1, 0, 2};
    for (std::size_t c = 0; c < 5; ++c) {
        EXPECT_EQ(columns[c].chars, chars[c]) << "column " << c;
        EXPECT_EQ(columns[c].decimals, decimals[c]) << "column " << c;
    }
    for (auto [d, format] : {std::pair{0, "0"}, std::pair{1, "0.0"}, std::pair{2, "0.00"}})
        EXPECT_EQ(numberFormat(d), format);
}

// The print takes in the columns a heading alone in its row runs on over;
// a text right of its row's first cell gets room for its indent.
TEST(ExcelWorkbook, HeadingsWidenThePrint) {
    Cells cells = {{{0, 0}, "Druvalo RESULTS"},
                   {{2, 0}, "(640x480) "}, {{2, 1}, "131.4"}, {{2, 2}, "AVERAGE:"}, {{2, 3}, "131"}};
    std::vector<SheetColumn> columns = sheetColumns(cells);
    ASSERT_EQ(columns.size(), 4u);
    EXPECT_FALSE(columns[1].indented);  // a number
    EXPECT_TRUE(columns[2].indented);
    const double widths[] = {12, 7, 12, 5};  // contents and two, "AVERAGE:" two more
    for (int c = 0; c < 4; ++c) EXPECT_EQ(columnWidth(columns, c), widths[c]) << "column " << c;
    EXPECT_EQ(columnWidth(columns, 4), kDefaultColumnChars);
    // "Druvalo RESULTS" fits in the table's own columns.
    EXPECT_EQ(lastPrintedColumn(cells, columns), 3);
    EXPECT_EQ(printedWidth(cells, columns), 36);
    // A 40-character heading in column 0 needs 41 characters: one default column more.
    cells[{4, 0}] = std::string(40, 'x');
    columns = sheetColumns(cells);
    EXPECT_EQ(lastPrintedColumn(cells, columns), 4);
    EXPECT_EQ(printedWidth(cells, columns), 41);
    // Starting in column 1 it runs on two more: 7 + 12 + 5 + 8.43 + 8.43 is just short of 41.
    cells.erase({4, 0});
    cells[{4, 1}] = std::string(40, 'x');
    columns = sheetColumns(cells);
    EXPECT_EQ(lastPrintedColumn(cells, columns), 6);
    EXPECT_EQ(printedWidth(cells, columns), 53);
}

// LibreOffice reads the workbook back: the numbers shown with their column's
// decimals, every column at least as wide as its contents, and the sheet on
// one printed page.
TEST(ExcelWorkbook, SpreadsheetProgramShowsTheLayout) {
    const std::string office = findOfficeProgram();
    if (office.empty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: install the Debian package libreoffice-calc-nogui "
                        "to check the workbook with a real spreadsheet program";
    TempDir dir;
    Cells cells = {{{0, 0}, "Druvalo RESULTS"}};
    const char* runs[][3] = {{"131", "131.4", "131"}, {"1001.5", "999", "1000"}};
    for (int r = 0; r < 40; ++r) {
        cells[{r + 2, 0}] = "(" + std::to_string(640 + r * 40) + "x1024) ";
        for (int c = 0; c < 3; ++c) cells[{r + 2, 1 + c + (c == 2 ? 1 : 0)}] = runs[r % 2][c];
        cells[{r + 2, 3}] = "AVERAGE:";
    }
    const std::string book = dir / "layout.xlsx";
    std::string error;
    ASSERT_TRUE(writeXlsxWorkbook(book, cells, error)) << error;

    auto convert = [&](const std::string& to) {
        const std::string command = "cd '" + dir.folder() + "' && timeout 50 '" + office +
                                    "' --headless --norestore --nolockcheck '-env:UserInstallation=file://" +
                                    dir.folder() + "profile' --convert-to '" + to + "' --outdir '" + dir.folder() +
                                    "out' '" + book + "' >/dev/null 2>&1";
        return std::system(command.c_str());
    };
    // As shown: the default CSV export writes what the cells display.
    ASSERT_EQ(convert("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,true"), 0);
    std::string csv;
    ASSERT_TRUE(readFile(dir / "out/layout.csv", csv));
    auto rows = parseCsv(csv);
    ASSERT_GE(rows.size(), 4u);
    auto shown = [&](int r) {
        std::string line;
        for (const Field& f : rows[static_cast<std::size_t>(r)]) line += (line.empty() ? "" : "|") + f.text;
        return line;
    };
    EXPECT_EQ(shown(2), "(640x1024) |131.0|131.4|AVERAGE:|131");
    EXPECT_EQ(shown(3), "(680x1024) |1001.5|999.0|AVERAGE:|1000");

    // Column widths as LibreOffice reads them, in its flat document format.
    ASSERT_EQ(convert("fods"), 0);
    std::string fods;
    ASSERT_TRUE(readFile(dir / "out/layout.fods", fods));
    std::vector<double> widths;  // in inches, in the order the column styles appear
    for (std::size_t at = fods.find("style:column-width=\""); at != std::string::npos;
         at = fods.find("style:column-width=\"", at + 1)) {
        std::size_t from = at + 20, to = fods.find('"', from);
        std::string w = fods.substr(from, to - from);
        double value = std::stod(w);
        if (w.find("cm") != std::string::npos) value /= 2.54;
        if (w.find("mm") != std::string::npos) value /= 25.4;
        widths.push_back(value);
    }
    ASSERT_GE(widths.size(), 5u) << fods.substr(0, 400);
    // "(1000x1024) " (12 characters and two to spare) needs more than a
    // default column; the figures' columns are narrower than the labels'.
    EXPECT_GT(widths[0], 1.0);
    for (std::size_t c = 1; c < 5; ++c) EXPECT_LT(widths[c], widths[0]) << "column " << c;

    // One printed page.
    ASSERT_EQ(convert("pdf"), 0);
    std::string pdf;
    ASSERT_TRUE(readFile(dir / "out/layout.pdf", pdf));
    int pages = 0;
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    if (pages == 0)  // written without blanks
        for (std::size_t at = pdf.find("/Type/Page"); at != std::string::npos; at = pdf.find("/Type/Page", at + 1))
            if (pdf.compare(at, 11, "/Type/Pages") != 0) ++pages;
    EXPECT_EQ(pages, 1);
}

namespace {

// The widths (inches) of the first columns of the sheet as LibreOffice reads
// them from its flat document: each column style's width, repeated as the
// table's columns use them.
std::vector<double> columnWidthsOf(const std::string& fods) {
    std::map<std::string, double> styles;
    for (std::size_t at = fods.find("<style:style style:name=\""); at != std::string::npos;
         at = fods.find("<style:style style:name=\"", at + 1)) {
        std::size_t from = at + 25, to = fods.find('"', from);
        std::string name = fods.substr(from, to - from);
        std::size_t end = fods.find("</style:style>", at), w = fods.find("style:column-width=\"", at);
        if (w == std::string::npos || w > end) continue;
        std::string text = fods.substr(w + 20, fods.find('"', w + 20) - w - 20);
        double value = std::stod(text);
        if (text.find("cm") != std::string::npos) value /= 2.54;
        if (text.find("mm") != std::string::npos) value /= 25.4;
        styles[name] = value;
    }
    std::vector<double> widths;
    for (std::size_t at = fods.find("<table:table-column "); at != std::string::npos && widths.size() < 1000;
         at = fods.find("<table:table-column ", at + 1)) {
        std::string element = fods.substr(at, fods.find('>', at) - at);
        std::size_t s = element.find("table:style-name=\"");
        std::size_t r = element.find("table:number-columns-repeated=\"");
        if (s == std::string::npos) continue;
        std::string style = element.substr(s + 18, element.find('"', s + 18) - s - 18);
        int repeat = r == std::string::npos ? 1 : std::stoi(element.substr(r + 31));
        for (int i = 0; i < repeat && widths.size() < 1000; ++i) widths.push_back(styles[style]);
    }
    return widths;
}

// The last column (from 0) of the sheet's print range ("Sheet1.A1:Sheet1.U99"), or -1.
int printRangeEnd(const std::string& fods) {
    std::size_t at = fods.find("table:print-ranges=\"");
    if (at == std::string::npos) return -1;
    std::string range = fods.substr(at + 20, fods.find('"', at + 20) - at - 20);
    std::size_t colon = range.rfind(':'), dot = range.find('.', colon);
    int column = 0;
    for (std::size_t i = dot + 1; i < range.size() && std::isalpha(static_cast<unsigned char>(range[i])); ++i)
        column = column * 26 + (std::toupper(static_cast<unsigned char>(range[i])) - 'A' + 1);
    return column - 1;
}

} // namespace

// A heading alone in its row runs on over the empty cells beside it: LibreOffice
// prints it whole, the print range taking in the columns it covers. A wide
// sheet of more than a page prints across the page; a narrow one, or one on
// a single page, stays upright.
TEST(ExcelWorkbook, SpreadsheetProgramPrintsHeadingsWhole) {
    const std::string office = findOfficeProgram();
    if (office.empty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: install the Debian package libreoffice-calc-nogui "
                        "to check the workbook with a real spreadsheet program";
    TempDir dir;
    // The headings of a benchmark of many screen sizes, then its rows.
    std::string sizes = "  ";
    for (int w = 640; w <= 3840; w += 160) sizes += "  " + std::to_string(w) + "x" + std::to_string(w * 9 / 16);
    struct Case {
        const char* name;
        std::string heading;
        int rows;
        bool across;
    };
    const std::string narrow = "     Resolutions Used:      320x240   400x300   512x384";
    const Case cases[] = {{"wide", "     Resolutions Used:" + sizes, 80, true},
                          {"wide-one-page", "     Resolutions Used:" + sizes, 12, false},
                          {"narrow", narrow, 80, false}};
    for (const Case& c : cases) {
        Cells cells = {{{0, 0}, "Druvalo RESULTS"}, {{3, 0}, c.heading}};
        for (int r = 0; r < c.rows; ++r) {
            cells[{r + 6, 0}] = "(" + std::to_string(640 + r * 160) + "x480) ";
            cells[{r + 6, 1}] = "131.4";
            cells[{r + 6, 2}] = "99";
            cells[{r + 6, 3}] = "AVERAGE:";
            cells[{r + 6, 4}] = "115";
        }
        const std::string book = dir / (std::string(c.name) + ".xlsx");
        std::string error;
        ASSERT_TRUE(writeXlsxWorkbook(book, cells, error)) << error;
        const std::string command = "cd '" + dir.folder() + "' && timeout 50 '" + office +
                                    "' --headless --norestore --nolockcheck '-env:UserInstallation=file://" +
                                    dir.folder() + "profile' --convert-to fods --outdir '" + dir.folder() + "out' '" +
                                    book + "' >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        std::string fods;
        ASSERT_TRUE(readFile(dir / ("out/" + std::string(c.name) + ".fods"), fods));

        const int end = printRangeEnd(fods);
        const std::vector<double> widths = columnWidthsOf(fods);
        ASSERT_GE(end, 4) << c.name << ": the print range leaves out columns of the table";
        ASSERT_GT(static_cast<int>(widths.size()), end) << c.name;
        double printed = 0;
        for (int col = 0; col <= end; ++col) printed += widths[static_cast<std::size_t>(col)];
        // A character of the default 10-point sans font is at most a digit's
        // width, 0.556 em: 0.077 inch.
        EXPECT_GE(printed, static_cast<double>(c.heading.size()) * 0.077)
            << c.name << ": the heading runs past the print range ending in column " << end;
        const bool landscape = fods.find("style:print-orientation=\"landscape\"") != std::string::npos;
        EXPECT_EQ(landscape, c.across) << c.name;

        // "AVERAGE:" stands indented, apart from the right-aligned number before it.
        std::size_t text = fods.find(">AVERAGE:<");
        ASSERT_NE(text, std::string::npos);
        std::size_t cell = fods.rfind("<table:table-cell ", text);
        std::size_t name = fods.find("table:style-name=\"", cell);
        ASSERT_LT(name, text) << "the AVERAGE: cell has no style of its own";
        std::string style = fods.substr(name + 18, fods.find('"', name + 18) - name - 18);
        std::size_t def = fods.find("<style:style style:name=\"" + style + "\"");
        ASSERT_NE(def, std::string::npos) << style;
        std::size_t margin = fods.find("fo:margin-left=\"", def);
        ASSERT_LT(margin, fods.find("</style:style>", def)) << style << " has no indent";
        EXPECT_GT(std::stod(fods.substr(margin + 16)), 0.0) << style;
    }
}
