// Where the spreadsheet program is: which picked files count as the program,
// and the path kept for next time.
#include <gtest/gtest.h>

#include <filesystem>

#include "results/ExcelPath.h"
#include "support/TempDir.h"

using namespace dv;
using namespace dv::test;

TEST(SpreadsheetPath, AcceptedProgramNames) {
    // On Windows only Excel is accepted: the export types into it.
    struct Case {
        const char* file;
        const char* asked;
        bool accepted;
        bool acceptedOnWindows;
    };
    const Case cases[] = {
        {"EXCEL.EXE", "EXCEL.EXE", true, true},
        {"localc", "localc", true, false},
        {"libreoffice", "libreoffice", true, false},
        {"soffice", "soffice", true, false},
        {"gnumeric", "gnumeric", true, false},
        {"excel.exe", "excel.exe", false, false},
        {"Excel.exe", "EXCEL.EXE", false, false},
        {"soffice.bin", "soffice.bin", false, false},
        {"calc", "calc", false, false},
        {"EXCEL.EXE", "EXCEL.EX?", false, false},
        {"EXCEL.EXE", "*", false, false},
        {"EXCEL.EXE", "", false, false},
        {"EXCEL.EXE", "missing/EXCEL.EXE", false, false},
#ifndef _WIN32
        // Letter case matters here: the path must name the file as it is.
        {"soffice", "SOFFICE", false, false},
        {"EXCEL.EXE", "excel.exe", false, false},
        {"localc", "LoCalc", false, false},
#endif
    };
#ifdef _WIN32
    const bool windows = true;
#else
    const bool windows = false;
#endif
    for (const Case& c : cases) {
        TempDir d;
        d.write(c.file);
        EXPECT_EQ(spreadsheetPathAccepted(d / c.asked), windows ? c.acceptedOnWindows : c.accepted)
            << c.file << " as " << c.asked;
    }
    // A folder is no program, even when the first file it lists would be.
    TempDir d;
    d.write("EXCEL.EXE");
    EXPECT_FALSE(spreadsheetPathAccepted(d.folder()));
    EXPECT_FALSE(spreadsheetPathAccepted(""));
}

// The locate dialog lists every program that would be accepted.
TEST(SpreadsheetPath, LocateFilterListsTheAcceptedPrograms) {
#ifdef _WIN32
    EXPECT_EQ(spreadsheetLocateFilter(), "EXCEL.EXE");
#else
    EXPECT_EQ(spreadsheetLocateFilter(), "Spreadsheet programs (EXCEL.EXE localc libreoffice soffice gnumeric)");
#endif
}

TEST(SpreadsheetPath, StoredPathIsUsedOnlyWhileAccepted) {
    TempDir d;
    const std::string app = d / "app/";
    d.mkdir("app");
    EXPECT_EQ(storedSpreadsheetPath(app), std::nullopt);  // nothing stored yet

    const std::string office = d.write("office/EXCEL.EXE");
    d.write("app/e_path.ini", office + "\r\nignored\r\n");
    EXPECT_EQ(storedSpreadsheetPath(app), office);

    // The program has gone since: the path is no longer used.
    std::filesystem::remove(office);
    EXPECT_EQ(storedSpreadsheetPath(app), std::nullopt);

    d.write("app/e_path.ini", "");
    EXPECT_EQ(storedSpreadsheetPath(app), std::nullopt);

#ifndef _WIN32
    // A stored name in other letter case would not start: it is asked for again.
    d.write("office/soffice");
    d.write("app/e_path.ini", d / "office/SOFFICE\r\n");
    EXPECT_EQ(storedSpreadsheetPath(app), std::nullopt);
#endif
}

TEST(SpreadsheetPath, StoringWritesOneLineOrNamesThePathFile) {
    TempDir d;
    d.mkdir("app");
    const std::string office = d.write("office dir/EXCEL.EXE");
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
