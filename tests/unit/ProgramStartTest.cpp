// Starting programs as RUN starts the game: by a bare name found in the game
// folder (the working folder) from wherever Druvalo runs, with the rest of the
// command line passed on as written; and ending a program that overstays its
// time together with the programs it started.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/FileSystem.h"
#include "platform/ProgramStart.h"
#include "platform/Utf8.h"
#include "support/TempDir.h"
#include "support/TestPrograms.h"

using namespace dv;
using namespace dv::test;
namespace fs = std::filesystem;

namespace {

// A game folder whose name has a blank and a letter outside ASCII, with the
// tests' child program installed in it under a game's executable name.
struct GameFolder {
    TempDir dir;
    std::string folder = dir / "Jeux vidéo/";

    explicit GameFolder(const std::string& exeName) {
        dir.mkdir("Jeux vidéo");
        fs::copy_file(childProgram(), fsPath(folder + exeName));
    }
    std::string read(const std::string& name) const { return dir.read("Jeux vidéo/" + name); }
    std::uintmax_t size(const std::string& name) const {
        std::error_code ec;
        auto n = fs::file_size(fsPath(folder + name), ec);
        return ec ? 0 : n;
    }
};

// Waits up to 20 seconds for a program started without waiting to leave
// `expected` in the file `name`.
bool waitForContent(const GameFolder& g, const std::string& name, const std::string& expected) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until) {
        if (g.read(name) == expected) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

} // namespace

TEST(ProgramStart, BareNameIsFoundInTheWorkingFolderWithoutRegardToCase) {
    GameFolder g("WolfMP.exe");
    int code = -1;
    bool timedOut = true;
    // The test runs in a folder of its own: the program is found only in the working folder.
    ASSERT_TRUE(runAndWait("wolfmp.exe args out.txt +exec \"dvl master.cfg\" +set name café", g.folder, 20, code,
                           timedOut));
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(code, 0);
    // It ran in the working folder and got its words as written.
    EXPECT_EQ(g.read("out.txt"), "+exec\ndvl master.cfg\n+set\nname\ncafé\n");
}

TEST(ProgramStart, StartWithoutWaitingFindsTheProgramTheSameWay) {
    GameFolder g("quake3.exe");
    std::string error;
    ASSERT_TRUE(startDetached("QUAKE3.EXE args out.txt +exec dvl_lo.cfg", g.folder, &error)) << error;
    EXPECT_TRUE(waitForContent(g, "out.txt", "+exec\ndvl_lo.cfg\n")) << g.read("out.txt");
}

TEST(ProgramStart, MissingProgramIsNotStarted) {
    TempDir d;
    std::string error;
    EXPECT_FALSE(startDetached("no-such-game.exe +exec dvl_lo.cfg", d.folder(), &error));
    EXPECT_FALSE(error.empty());
    int code = -1;
    bool timedOut = true;
    EXPECT_FALSE(runAndWait("no-such-game.exe +exec dvl_lo.cfg", d.folder(), 5, code, timedOut));
    EXPECT_FALSE(timedOut);
}

TEST(ProgramStart, ProgramThatOverstaysItsTimeEndsWithTheProgramsItStarted) {
    GameFolder g("quake3.exe");
    int code = 0;
    bool timedOut = false;
    // "tree" starts a child of its own that adds to ticks.txt until it is ended.
    EXPECT_FALSE(runAndWait("\"" + g.folder + "quake3.exe\" tree ticks.txt", g.folder, 2, code, timedOut));
    EXPECT_TRUE(timedOut);
    // The exit code of the ended program, read once it has ended.
    EXPECT_NE(code, 0);
#ifdef _WIN32
    EXPECT_NE(code, static_cast<int>(STILL_ACTIVE));
#endif
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto ticks = g.size("ticks.txt");
    EXPECT_GT(ticks, 0u) << "the child never ran";
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_EQ(g.size("ticks.txt"), ticks) << "the child still runs";
}

#ifdef _WIN32
// A stored path such as Excel's is not quoted; Windows reads it up to the
// first blank that ends an existing file's name.
TEST(ProgramStart, UnquotedProgramPathWithBlanksIsStarted) {
    GameFolder g("quake3.exe");
    g.dir.mkdir("Program Files/Microsoft Office");
    const std::string excel = g.dir / "Program Files/Microsoft Office/EXCEL.EXE";
    fs::copy_file(childProgram(), fsPath(excel));
    int code = -1;
    bool timedOut = true;
    ASSERT_TRUE(runAndWait(excel + " args out.txt dvl_1.xls", g.folder, 20, code, timedOut));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(g.read("out.txt"), "dvl_1.xls\n");
}
#endif
