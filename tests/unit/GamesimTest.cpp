// The game stand-in (build/gamesim) run as the game is run: installed in a game
// folder under the game's executable name and started with "+" commands.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/ProgramStart.h"
#include "support/TempDir.h"
#include "support/TestPrograms.h"
#include "tests/unit/RunTestSupport.h"

using dv::runtest::contentOf;
using dv::test::TempDir;
namespace fs = std::filesystem;

namespace {

fs::path gamesimBinary() { return dv::test::gamesimProgram(); }

struct GameFolder {
    TempDir dir;
    fs::path data;

    explicit GameFolder(const std::string& exeName = "quake3.exe", const std::string& dataName = "baseq3") {
        data = dir.path() / dataName;
        fs::create_directories(data / "demos");
        std::ofstream(data / "demos" / "x.dm_67", std::ios::binary) << "";
        fs::copy_file(gamesimBinary(), dir.path() / exeName);
        exe = exeName;
    }
    void file(const std::string& name, const std::string& text) const {
        std::ofstream(data / name, std::ios::binary) << text;
    }
    // Runs the stand-in with `args`; returns its exit code.
    int run(const std::string& args) const {
        int code = -1;
        bool timedOut = false;
        bool ok = dv::runAndWait("\"" + dir / exe + "\" " + args, dir.folder(), 20, code, timedOut);
        EXPECT_TRUE(ok) << "could not run " << dir / exe;
        return code;
    }
    std::string read(const std::string& name) const { return contentOf(dv::pathText(data / name)); }
    std::string exe;
};

} // namespace

TEST(Gamesim, IsBuiltBesideTheTests) { ASSERT_TRUE(fs::exists(gamesimBinary())) << gamesimBinary(); }

TEST(Gamesim, CommandBufferRunsAsTheGameParsesIt) {
    GameFolder g;
    // ";" inside quotes stays in the value; vstr runs it before the rest of the
    // line; wait defers the rest to the next frame; "//" ends a command.
    g.file("t.cfg",
           "clear\r\nset a \"echo one; echo two\"\r\nvstr a; echo three // not shown\r\n"
           "set later \"echo five\"; wait; vstr later\r\necho four\r\ncondump out.log\r\nquit\r\n");
    EXPECT_EQ(g.run("+exec t.cfg"), 0);
    // After the wait, vstr puts "echo five" in front of the file's next lines.
    EXPECT_EQ(g.read("out.log"), "one\ntwo\nthree\nfive\nfour\n");
}

TEST(Gamesim, TimedemoChainDumpsModeAndResultLines) {
    GameFolder g;
    g.file("t.cfg",
           "timedemo 1\nr_mode 1;wait;vid_restart; clear\n"
           "set nextdemo \"vstr second\"; set second \"demo x; set nextdemo vstr done\"\n"
           "set done \"condump d.lo; quit\"\nwait; demo x\n");
    EXPECT_EQ(g.run("+exec t.cfg --seed 3"), 0);
    std::string dump = g.read("d.lo");
    EXPECT_EQ(dump.find('\r'), std::string::npos);
    EXPECT_NE(dump.find("\nMODE: 1, 400 x 300 fullscreen\n"), std::string::npos) << dump;
    // Two plays, two classic result lines.
    std::size_t first = dump.find(" frames, "), second = dump.find(" frames, ", first + 1);
    ASSERT_NE(second, std::string::npos) << dump;
    EXPECT_NE(dump.find(" seconds: ", second), std::string::npos);
    // The same seed gives the same figures; another seed others.
    EXPECT_EQ(g.run("+exec t.cfg --seed 3"), 0);
    EXPECT_EQ(g.read("d.lo"), dump);
    EXPECT_EQ(g.run("+exec t.cfg --seed 4"), 0);
    EXPECT_NE(g.read("d.lo"), dump);
}

TEST(Gamesim, ModernEngineSavesOnlyTxtDumps) {
    GameFolder g;
    g.dir.write("gamesim.ini", "# today's engines\n--modern\n--wrong-mode 3=800x600\n");  // beside the executable
    g.file("t.cfg",
           "timedemo 1\nr_mode 3; vid_restart; clear; set nextdemo \"condump a.lo; condump a.lo.txt; condump b; "
           "quit\"; demo x\n");
    EXPECT_EQ(g.run("+exec t.cfg"), 0);
    EXPECT_FALSE(fs::exists(g.data / "a.lo"));
    std::string dump = g.read("a.lo.txt");
    EXPECT_NE(dump.find("MODE: 3, 800 x 600 fullscreen hz:N/A\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Con_Dump_f: Only the \".txt\" extension is supported by this command!\n"), std::string::npos);
    EXPECT_TRUE(fs::exists(g.data / "b.txt"));
    // "N frames T seconds F fps a/b/c/d ms"
    auto at = dump.find(" frames ");
    ASSERT_NE(at, std::string::npos);
    std::string line = dump.substr(dump.rfind('\n', at) + 1);
    line = line.substr(0, line.find('\n'));
    EXPECT_EQ(line.rfind("1260 frames ", 0), 0u) << line;
    EXPECT_EQ(line.substr(line.size() - 3), " ms") << line;
    EXPECT_NE(line.find(" fps "), std::string::npos) << line;
}

TEST(Gamesim, ModeMinusOneTakesTheCustomSizeAndGlLinesFollowTheModeLine) {
    GameFolder g;
    g.dir.write("gamesim.ini", "--modern\n");
    g.file("t.cfg",
           "timedemo 1\nr_mode -1; r_customwidth 1920; r_customheight 1080; wait; vid_restart; clear\n"
           "set nextdemo \"condump c.txt; quit\"; r_customwidth 333; demo x\n");
    // Without --gl no driver lines; the size is taken at vid_restart, not later.
    EXPECT_EQ(g.run("+exec t.cfg"), 0);
    std::string dump = g.read("c.txt");
    EXPECT_NE(dump.find("MODE: -1, 1920 x 1080 fullscreen hz:N/A\n"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("GL_"), std::string::npos) << dump;
    EXPECT_NE(dump.find(" frames "), std::string::npos) << dump;

    EXPECT_EQ(g.run("+exec t.cfg \"--gl\" \"Stand-in GPU, 2 cores\""), 0);
    dump = g.read("c.txt");
    EXPECT_NE(dump.find("MODE: -1, 1920 x 1080 fullscreen hz:N/A\nGL_VENDOR: gamesim\n"
                        "GL_RENDERER: Stand-in GPU, 2 cores\nGL_VERSION: 2.1 gamesim\n"),
              std::string::npos)
        << dump;
}

TEST(Gamesim, QuitWritesTheArchivedCvarsOfItsEdition) {
    GameFolder g("WolfMP.exe", "Main");
    g.file("wolfconfig_mp.cfg", "seta name \"Wolf\"\nbind x \"echo hi\"\n");
    g.file("t.cfg", "seta r_picmip \"2\"\nr_lodbias \"1\"\nset temp \"9\"\nsv_Pure 0\nquit\n");
    EXPECT_EQ(g.run("+exec t.cfg"), 0);
    std::string config = g.read("wolfconfig_mp.cfg");
    for (const char* line : {"seta name \"Wolf\"\n", "seta r_picmip \"2\"\n", "seta r_lodbias \"1\"\n",
                             "bind x \"echo hi\"\n"})
        EXPECT_NE(config.find(line), std::string::npos) << line << config;
    EXPECT_EQ(config.find("temp"), std::string::npos);
}

TEST(Gamesim, StopsWhereTheGameWouldHangOrLoop) {
    GameFolder g;
    g.file("missing.cfg", "timedemo 1; demo nothere; set nextdemo quit\n");
    EXPECT_EQ(g.run("+exec missing.cfg"), 3);  // the real game would idle in its menu
    g.file("loop.cfg", "timedemo 1; set again \"demo x; set nextdemo vstr again\"; vstr again\n");
    EXPECT_EQ(g.run("+exec loop.cfg --max-plays 5"), 4);
    EXPECT_TRUE(fs::exists(g.data / "q3config.cfg"));  // written as on a user's quit
    EXPECT_EQ(g.run("--no-such-option"), 1);
    EXPECT_EQ(g.run("--wrong-mode 3"), 1);
}
