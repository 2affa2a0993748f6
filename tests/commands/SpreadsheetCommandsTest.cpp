// The spreadsheet export's command as the user meets it when something is in
// the way: a missing backup, a workbook that cannot be written, a program that
// does not start, a path file that cannot be saved.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/FileSystem.h"
#include "support/ExcelFixture.h"
#include "support/MemoryView.h"
#include "support/RecordingPlatform.h"
#include "ui/Bindings.h"
#include "ui/SpreadsheetCommands.h"

using namespace dv;
using namespace dv::test;

namespace {

// A spreadsheet program the export accepts: on Windows only Excel, which the
// keys are typed into; elsewhere LibreOffice, which opens the written workbook.
#ifdef _WIN32
const std::string kOffice = "EXCEL.EXE";
#else
// Elsewhere the stored program must be LibreOffice's soffice.
const std::string kOffice = "soffice";
#endif

// Sets up a results setup, a stored spreadsheet program and a config backup, so an export can run
// from start to end unless a test takes one piece away.
struct Fixture {
    // The app folder is "app/" under the test folder, and the game folder is the test folder
    // itself, so "baseq3/" below is the game's data folder.
    explicit Fixture(const std::string& officeName = kOffice) : app(quake3Profile(), platform, view, d.dir / "app/") {
        view.add("EXCELFRAME", ControlKind::Frame);
        view.add("ExcelPathTextBox", ControlKind::TextBox);
        view.setVisible("EXCELFRAME", false);
        d.dir.mkdir("app/User Results");
        app.install.gamePath = d.dir / "";
        app.install.dataPath = d.data();
        // The program lives in "office dir", whose name holds a blank, so the start-up lines below
        // show how paths with blanks are passed. write gives back the full path it wrote.
        office = d.dir.write("office dir/" + officeName);
        // The path file stores the program's full path followed by CRLF.
        d.dir.write("app/e_path.ini", office + "\r\n");
        d.setup("con3", {"Normal"}, {"640x480"}, "1");
        d.list({"dvl_3.lo"});
        d.dump("dvl_3.lo", classicDump("640", "480", {"37.9"}));
        // The two contents differ, so a test can tell whether the backup was copied over the
        // config.
        d.dir.write("baseq3/q3config.cfg", "game's\n");
        d.dir.write("baseq3/q3config.bak", "user's\n");
    }
    // Message texts in the order they were shown.
    std::vector<std::string> texts() const {
        std::vector<std::string> t;
        for (const auto& m : platform.messages) t.push_back(m.text);
        return t;
    }
    ExcelData d;
    RecordingPlatform platform;
    MemoryView view;
    App app;
    std::string office;
};

} // namespace

#ifdef _WIN32
// On Windows the stored program starts as stored, unquoted, with the data folder after "@"; the
// keystrokes start with the title text, and no workbook file is written.
TEST(SpreadsheetCommands, ExportStartsTheStoredProgramAndTypesIntoIt) {
    Fixture f;
    exportToSpreadsheet(f.app);
    EXPECT_TRUE(f.view.visible("EXCELFRAME"));
    EXPECT_EQ(f.texts(), std::vector<std::string>{"q3config.bak has been restored to q3config.cfg"});
    EXPECT_EQ(f.d.dir.read("baseq3/q3config.cfg"), "user's\n");
    // The program is started as stored (its folder holds a blank), in the data folder.
    EXPECT_EQ(f.platform.started, std::vector<std::string>{f.office + " @ " + f.d.data()});
    ASSERT_FALSE(f.platform.keystrokes.empty());
    EXPECT_EQ(f.platform.keystrokes.front(), std::make_pair(std::string("Druvalo RESULTS"), true));
    EXPECT_FALSE(f.d.dir.exists("app/User Results/dvl_120602_191502.xlsx"));
}

// When the start fails, the restore message comes first and the stop message second, and no key is
// sent.
TEST(SpreadsheetCommands, ProgramThatDoesNotStartIsReportedAndNothingIsTyped) {
    Fixture f;
    f.platform.startResult = false;
    exportToSpreadsheet(f.app);
    ASSERT_EQ(f.platform.messages.size(), 2u);
    EXPECT_EQ(f.platform.messages[1].text,
              "Spreadsheet export stopped: the spreadsheet program " + f.office + " could not be started.");
    EXPECT_TRUE(f.platform.keystrokes.empty());
}
#else
// Here the keystrokes are still recorded, but the workbook is also written to "User Results" and
// handed to the program.
TEST(SpreadsheetCommands, ExportOpensTheWorkbookInTheStoredProgram) {
    Fixture f;
    exportToSpreadsheet(f.app);
    EXPECT_TRUE(f.view.visible("EXCELFRAME"));
    EXPECT_EQ(f.texts(), std::vector<std::string>{"q3config.bak has been restored to q3config.cfg"});
    EXPECT_EQ(f.d.dir.read("baseq3/q3config.cfg"), "user's\n");
    ASSERT_FALSE(f.platform.keystrokes.empty());
    EXPECT_EQ(f.platform.keystrokes.front(), std::make_pair(std::string("Druvalo RESULTS"), true));
    // Both paths hold blanks, so both are quoted.
    const std::string book = f.d.dir / "app/User Results/dvl_120602_191502.xlsx";
    EXPECT_EQ(f.platform.started,
              std::vector<std::string>{"\"" + f.office + "\" \"" + book + "\" @ " + f.d.data()});
    EXPECT_TRUE(f.d.dir.exists("app/User Results/dvl_120602_191502.xlsx"));
}
#endif

// Without the backup the export stops at once, with a single message, and nothing is typed or
// started.
TEST(SpreadsheetCommands, MissingBackupStopsBeforeAnythingIsTyped) {
    Fixture f;
    removeFile(f.d.data() + "q3config.bak");
    exportToSpreadsheet(f.app);
    ASSERT_EQ(f.platform.messages.size(), 1u);
    // rfind(text, 0) == 0 checks that the message starts with this text; the reason in parentheses
    // after it is left open.
    EXPECT_EQ(f.platform.messages[0].text.rfind("Spreadsheet export stopped: q3config.bak could not be restored to "
                                                "q3config.cfg (", 0),
              0u)
        << f.platform.messages[0].text;
    // The config still has the game's contents, so nothing was copied.
    EXPECT_EQ(f.d.dir.read("baseq3/q3config.cfg"), "game's\n");
    EXPECT_TRUE(f.platform.keystrokes.empty());
    EXPECT_TRUE(f.platform.started.empty());
}

#ifndef _WIN32
// A file named "User Results" blocks the workbook. Keys are still recorded, but no program is
// started and the blocking file keeps its contents.
TEST(SpreadsheetCommands, WorkbookThatCannotBeWrittenIsReportedAndNothingStarts) {
    Fixture f;
    // "User Results" is a file here, so no workbook can go into it.
    std::filesystem::remove_all(f.d.dir / "app/User Results");
    f.d.dir.write("app/User Results", "in the way");
    exportToSpreadsheet(f.app);
    ASSERT_EQ(f.platform.messages.size(), 2u);
    const std::string text = f.platform.messages[1].text;
    EXPECT_EQ(text.rfind("Spreadsheet export stopped: the workbook " + f.d.dir.folder() +
                             "app/User Results/dvl_120602_191502.xlsx could not be written (",
                         0),
              0u)
        << text;
    EXPECT_FALSE(f.platform.keystrokes.empty());
    EXPECT_TRUE(f.platform.started.empty());
    EXPECT_EQ(f.d.dir.read("app/User Results"), "in the way");
}

// When the start fails, the message names the workbook that was already written, so the user can
// open it by hand.
TEST(SpreadsheetCommands, ProgramThatDoesNotStartIsReported) {
    Fixture f;
    f.platform.startResult = false;
    exportToSpreadsheet(f.app);
    ASSERT_EQ(f.platform.messages.size(), 2u);
    EXPECT_EQ(f.platform.messages[1].text, "Spreadsheet export stopped: the spreadsheet program " + f.office +
                                               " could not be started. The workbook is " + f.d.dir.folder() +
                                               "app/User Results/dvl_120602_191502.xlsx.");
}
#endif

// The path file's location is taken by a folder, so the program path cannot be stored. Queuing the
// office path answers the file dialog that asks for it.
TEST(SpreadsheetCommands, PathFileThatCannotBeSavedIsReportedAndTheExportGoesOn) {
    Fixture f;
    removeFile(f.d.dir / "app/e_path.ini");
    f.d.dir.mkdir("app/e_path.ini");  // a folder where the file should go
    f.platform.files.push_back(f.office);
    exportToSpreadsheet(f.app);
    auto texts = f.texts();
    // The messages are the locate prompt, the failure to store the path, and the restore note. The
    // export still goes on and starts the program once.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], kLocateFromGenerate);
    EXPECT_EQ(texts[1].rfind("The spreadsheet program's path could not be saved in " + f.d.dir / "app/e_path.ini" + " (",
                             0),
              0u)
        << texts[1];
    EXPECT_EQ(texts[2], "q3config.bak has been restored to q3config.cfg");
    EXPECT_EQ(f.view.text("ExcelPathTextBox"), f.office);
    EXPECT_EQ(f.platform.started.size(), 1u);
}

// The third line, "many", cannot be read as a count, so the export stops after the restore, and no
// keys, program or workbook follow.
TEST(SpreadsheetCommands, UnusableSetupRecordOpensNoEmptySheet) {
    Fixture f;
    f.d.dir.write("baseq3/dvl_setup.ini", "con3\r\nFOUR\r\nmany\r\n");
    exportToSpreadsheet(f.app);
    EXPECT_EQ(f.texts(), (std::vector<std::string>{"q3config.bak has been restored to q3config.cfg",
                                                   "Spreadsheet export stopped: the setup record dvl_setup.ini cannot "
                                                   "be used: the number of presets \"many\" is no number."}));
    EXPECT_TRUE(f.platform.keystrokes.empty());
    EXPECT_TRUE(f.platform.started.empty());
    EXPECT_FALSE(f.d.dir.exists("app/User Results/dvl_120602_191502.xlsx"));
}

TEST(SpreadsheetCommands, UpdateExcelPathLetsTheUserPickAgain) {
    Fixture f;
    // The command is the one bound to clicking RefindExcelPath; nullptr would mean no binding.
    const Command* update = commandFor("RefindExcelPath", Event::Click);
    ASSERT_NE(update, nullptr);

    // A new pick replaces a stored path that still works.
    const std::string other = f.d.dir.write("other/localc");
    f.platform.files.push_back(other);
    (*update)(f.app);
    EXPECT_TRUE(f.platform.messages.empty());
    EXPECT_EQ(f.d.dir.read("app/e_path.ini"), other + "\r\n");
    EXPECT_EQ(f.view.text("ExcelPathTextBox"), other);
    EXPECT_TRUE(f.view.visible("EXCELFRAME"));

    // A refused pick (wrong letter case), another try, then cancel: the
    // stored path stays and is named.
    f.platform.files.push_back(f.d.dir / "other/LOCALC");
    // The upper-case pick does not match the file written as "localc" and is refused. The Yes
    // answer asks to try again, and the empty pick that follows cancels.
    f.platform.files.push_back("");
    f.platform.answers.push_back(Answer::Yes);
    (*update)(f.app);
    // The two messages are the refusal and the note naming the path that stays; the path file is
    // unchanged.
    ASSERT_EQ(f.texts().size(), 2u);
    EXPECT_EQ(f.texts()[0], "The path you have selected is invalid, try agin?");
    EXPECT_EQ(f.texts()[1], "The spreadsheet program's path was not changed: " + other);
    EXPECT_EQ(f.d.dir.read("app/e_path.ini"), other + "\r\n");
}
