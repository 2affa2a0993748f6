// Where the spreadsheet program is: which picked files count as the program,
// and the path kept for next time.
#include <gtest/gtest.h>

#include <filesystem>

#include "results/ExcelPath.h"
#include "support/TempDir.h"

using namespace dv;
using namespace dv::test;

TEST(SpreadsheetPath, AcceptedProgramNames) {
    struct Case {
        const char* file;
        const char* asked;
        bool accepted;
    };
    const Case cases[] = {
        {"EXCEL.EXE", "EXCEL.EXE", true},   {"localc", "localc", true},     {"libreoffice", "libreoffice", true},
        {"soffice", "soffice", true},       {"gnumeric", "gnumeric", true}, {"excel.exe", "excel.exe", false},
        {"Excel.exe", "EXCEL.EXE", false},  {"soffice.bin", "soffice.bin", false}, {"calc", "calc", false},
        {"EXCEL.EXE", "EXCEL.EX?", false},  {"EXCEL.EXE", "*", false},      {"EXCEL.EXE", "", false},
        {"EXCEL.EXE", "missing/EXCEL.EXE", false},
    };
    for (const Case& c : cases) {
        TempDir d;
        d.write(c.file);
        EXPECT_EQ(spreadsheetPathAccepted(d / c.asked), c.accepted) << c.file << " as " << c.asked;
    }
    // A folder is no program, even when the first file it lists would be.
    TempDir d;
    d.write("EXCEL.EXE");
    EXPECT_FALSE(spreadsheetPathAccepted(d.folder()));
    EXPECT_FALSE(spreadsheetPathAccepted(""));
}

TEST(SpreadsheetPath, StoredPathIsUsedOnlyWhileAccepted) {
    TempDir d;
    const std::string app = d / "app/";
    d.mkdir("app");
    EXPECT_EQ(storedSpreadsheetPath(app), std::nullopt);  // nothing stored yet

    const std::string office = d.write("office/soffice");
    d.write("app/e_path.ini", office + "\r\nignored\r\n");
    EXPECT_EQ(storedSpreadsheetPath(app), office);

    // The program has gone since: the path is no longer used.
    std::filesystem::remove(office);
    EXPECT_EQ(storedSpreadsheetPath(app), std::nullopt);

    d.write("app/e_path.ini", "");
    EXPECT_EQ(storedSpreadsheetPath(app), std::nullopt);
}

TEST(SpreadsheetPath, StoringWritesOneLineOrNamesThePathFile) {
    TempDir d;
    d.mkdir("app");
    const std::string office = d.write("office dir/soffice");
    EXPECT_FALSE(storeSpreadsheetPath(d / "app/", office).has_value());
    EXPECT_EQ(d.read("app/e_path.ini"), office + "\r\n");
    EXPECT_EQ(storedSpreadsheetPath(d / "app/"), office);

    // A folder in the way of the path file.
    std::filesystem::remove(d / "app/e_path.ini");
    d.mkdir("app/e_path.ini");
    std::optional<FileFailure> failure = storeSpreadsheetPath(d / "app/", office);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->name, "e_path.ini");
    EXPECT_FALSE(failure->reason.empty());
}
