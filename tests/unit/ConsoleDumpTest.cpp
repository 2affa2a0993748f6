/*
 * Checks parseConsoleDump, which takes a game console text and pulls out the first usable mode
 * line, every result line in either the classic or the current format, and the GL driver lines.
 * readConsoleDumpFile reads the same from a file in pieces and must give exactly what parsing the
 * whole text gives. readConsoleDump and dumpFileName find a dump by its exact name, optionally
 * falling back to the name plus ".txt". They do this through a folder path or a FolderIndex built
 * once, with the same answers either way.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/FileSystem.h"
#include "results/ConsoleDump.h"
#include "support/ResultsFixture.h"
#include "support/TempDir.h"

namespace {

using dv::parseConsoleDump;

// Classic result lines carry no frame times. The frame and second counts come from the fixture's
// text.
TEST(ConsoleDump, ClassicModeAndResultLines) {
    auto d = parseConsoleDump(dvtest::classicDump("640", "480", {"37.9", "137.9", "7.9"}));
    ASSERT_TRUE(d.hasMode);
    EXPECT_EQ(d.width, "640");
    EXPECT_EQ(d.height, "480");
    ASSERT_EQ(d.results.size(), 3u);
    EXPECT_EQ(d.results[0].fps, "37.9");
    EXPECT_EQ(d.results[1].fps, "137.9");
    EXPECT_EQ(d.results[2].fps, "7.9");
    EXPECT_EQ(d.results[0].frames, "1260");
    EXPECT_EQ(d.results[0].seconds, "33.2");
    EXPECT_FALSE(d.results[0].frameTimes.has_value());
}

// The CR before each LF must not stay on the fps figure, here "25.2".
TEST(ConsoleDump, CrLfLineEndsKeepEveryResult) {
    std::string text = "MODE: 6, 1024 x 768 fullscreen\r\n1260 frames, 50.1 seconds: 25.1 fps\r\n"
                       "1260 frames, 49.8 seconds: 25.3 fps\r\n1260 frames, 50.0 seconds: 25.2 fps\r\n";
    auto d = parseConsoleDump(text);
    ASSERT_TRUE(d.hasMode);
    EXPECT_EQ(d.width, "1024");
    EXPECT_EQ(d.height, "768");
    ASSERT_EQ(d.results.size(), 3u);
    EXPECT_EQ(d.results[2].fps, "25.2");
}

// Current-format lines have no comma or colon and end with min/avg/max/stddev in ms. A repeated
// mode line does not reset the results.
TEST(ConsoleDump, CurrentEnginesResultAndModeLines) {
    std::string text = "MODE: 3, 640 x 480 fullscreen hz:N/A\n"
                       "398 frames 5.8 seconds 69.1 fps 7.0/14.5/128.0/11.6 ms\n"
                       "MODE: 3, 640 x 480 fullscreen hz:N/A\n"
                       "398 frames 6.1 seconds 65.2 fps 7.5/15.3/130.0/12.0 ms\n";
    auto d = parseConsoleDump(text);
    ASSERT_TRUE(d.hasMode);
    EXPECT_EQ(d.width, "640");
    EXPECT_EQ(d.height, "480");
    ASSERT_EQ(d.results.size(), 2u);
    EXPECT_EQ(d.results[0].fps, "69.1");
    EXPECT_EQ(d.results[0].frames, "398");
    EXPECT_EQ(d.results[0].seconds, "5.8");
    ASSERT_TRUE(d.results[0].frameTimes.has_value());
    EXPECT_EQ(d.results[0].frameTimes->min, "7.0");
    EXPECT_EQ(d.results[0].frameTimes->avg, "14.5");
    EXPECT_EQ(d.results[0].frameTimes->max, "128.0");
    EXPECT_EQ(d.results[0].frameTimes->stddev, "11.6");
    EXPECT_EQ(d.results[1].fps, "65.2");
}

// A windowed mode line counts. A line that only mentions fps gives no result.
TEST(ConsoleDump, WindowedModeLineOfCurrentEngines) {
    auto d = parseConsoleDump("MODE: 8, 1280 x 1024 windowed hz:N/A\nsome text with fps later\n");
    ASSERT_TRUE(d.hasMode);
    EXPECT_EQ(d.width, "1280");
    EXPECT_EQ(d.height, "1024");
    EXPECT_TRUE(d.results.empty());
}

// A mode line needs a comma after the number, an "x" between width and height, and a height. A
// result line counts without any mode line, but "fps" must be on the same line as the figures.
TEST(ConsoleDump, WhatIsNotThere) {
    struct Case {
        const char* text;
        bool mode;
        std::size_t results;
    } cases[] = {
        {"", false, 0},
        {"no mode here\n1260 frames, 33.2 seconds: 37.9 fps\n", false, 1},
        {"MODE: 3 640 x 480 fullscreen\n", false, 0},                // no comma
        {"MODE: 3, 640 by 480\n", false, 0},                         // no "x"
        {"MODE: 3, 640 x\n", false, 0},                              // no height
        {"MODE: 3, 640 x 480 fullscreen\n33.2 seconds: 37.9\nfps\n", true, 0},  // "fps" on another line
    };
    for (const auto& c : cases) {
        auto d = parseConsoleDump(c.text);
        EXPECT_EQ(d.hasMode, c.mode) << c.text;
        EXPECT_EQ(d.results.size(), c.results) << c.text;
    }
}

// A whole console as the game writes it: hundreds of lines of other output
// around the mode and result lines, which may stand anywhere, end with any
// line end, or end the text without one.
TEST(ConsoleDump, ResultAndModeLinesAmongAFullConsole) {
    // Each filler line contains "frames", "fps" and "seconds" in no result's shape, so a loose
    // match would add results.
    std::string filler;
    for (int i = 0; i < 400; ++i)
        filler += "...loading textures/base_wall/surface_" + std::to_string(i) + ".tga (frames of fpsx seconds)\n";
    struct Case {
        std::string text;
        std::string width;
        std::vector<std::string> fps, frames, seconds;
    };
    // The second case uses lone CRs and ends without a line end. The third has two results on one
    // line and a mode on the unterminated last line. In the fourth, the broken mode line still
    // holds a result, while the mode comes from the later line.
    const Case cases[] = {
        {filler + "MODE: 3, 640 x 480 fullscreen\n" + filler + "1260 frames, 33.2 seconds: 37.9 fps\n" + filler,
         "640", {"37.9"}, {"1260"}, {"33.2"}},
        {"MODE: 4, 800 x 600 fullscreen\r1260 frames, 20.1 seconds: 62.7 fps\r\r" + filler + "\r398 frames 5.8 seconds 69.1 fps",
         "800", {"62.7", "69.1"}, {"1260", "398"}, {"20.1", "5.8"}},
        {"fps\n1 frames, 2 seconds: 3 fps 4 frames, 5 seconds: 6 fps\nMODE: 6, 1024 x 768", "1024", {"3", "6"},
         {"1", "4"}, {"2", "5"}},
        {filler + "MODE: broken, 1260 frames, 33.2 seconds: 37.9 fps\n" + filler + "MODE: 0, 320 x 240 fullscreen\n",
         "320", {"37.9"}, {"1260"}, {"33.2"}},
    };
    for (const Case& c : cases) {
        auto d = parseConsoleDump(c.text);
        EXPECT_TRUE(d.hasMode) << c.width;
        EXPECT_EQ(d.width, c.width);
        std::vector<std::string> fps, frames, seconds;
        for (const auto& r : d.results) {
            fps.push_back(r.fps);
            frames.push_back(r.frames);
            seconds.push_back(r.seconds);
        }
        EXPECT_EQ(fps, c.fps) << c.width;
        EXPECT_EQ(frames, c.frames) << c.width;
        EXPECT_EQ(seconds, c.seconds) << c.width;
    }
}

// A dump file of any size gives what its text gives: large dumps are read a
// piece at a time, and a CR LF or a line may straddle two pieces.
TEST(ConsoleDump, AFileOfAnySizeGivesWhatItsTextGives) {
    std::string lines;
    // Over 3 MiB of lines with varying length and mixed LF and CR LF ends. There are classic
    // results every 501 lines and current-format lines ending in a lone CR every 777. Piece
    // boundaries therefore fall on many different kinds of text.
    for (int i = 0; lines.size() < 3 * 1024 * 1024; ++i) {
        lines += std::string(static_cast<std::size_t>(i % 97), 'o') + (i % 3 ? "\r\n" : "\n");
        if (i % 501 == 0) lines += std::to_string(i) + " frames, 2.5 seconds: " + std::to_string(i % 400) + ".5 fps\r\n";
        if (i % 777 == 0) lines += "398 frames 5.8 seconds 69." + std::to_string(i % 10) + " fps 7.0/14.5/128.0/11.6 ms\r";
    }
    // A line of just over 2 MiB, with a result at its end, must still be read as one line.
    const std::string longLine(2 * 1024 * 1024 + 3, 'L');
    const std::string cases[] = {
        "",
        "MODE: 3, 640 x 480 fullscreen\n1260 frames, 33.2 seconds: 37.9 fps",
        lines + "MODE: 4, 800 x 600 fullscreen\n" + lines,
        longLine + " 1260 frames, 33.2 seconds: 37.9 fps\nMODE: 6, 1024 x 768\n" + longLine,
    };
    dv::test::TempDir dir;
    for (const std::string& text : cases) {
        const std::string path = dir.write("dvl_big.lo", text);
        dv::ConsoleDump fromFile;
        // Each case is written to a file and compared field by field with parsing the same text
        // directly.
        ASSERT_TRUE(dv::readConsoleDumpFile(path, fromFile));
        const dv::ConsoleDump fromText = parseConsoleDump(text);
        EXPECT_EQ(fromFile.hasMode, fromText.hasMode) << text.size();
        EXPECT_EQ(fromFile.width, fromText.width) << text.size();
        EXPECT_EQ(fromFile.height, fromText.height) << text.size();
        ASSERT_EQ(fromFile.results.size(), fromText.results.size()) << text.size();
        for (std::size_t i = 0; i < fromText.results.size(); ++i) {
            EXPECT_EQ(fromFile.results[i].fps, fromText.results[i].fps) << i;
            EXPECT_EQ(fromFile.results[i].frames, fromText.results[i].frames) << i;
            EXPECT_EQ(fromFile.results[i].frameTimes.has_value(), fromText.results[i].frameTimes.has_value()) << i;
        }
    }
    // The figures themselves, for the large text: every result line counts.
    const dv::ConsoleDump d = parseConsoleDump(lines);
    EXPECT_FALSE(d.hasMode);
    EXPECT_GT(d.results.size(), 100u);
    EXPECT_EQ(d.results.front().fps, "0.5");
    EXPECT_EQ(d.results.front().frames, "0");

    dv::ConsoleDump untouched;
    // Both a missing file and a folder give false.
    EXPECT_FALSE(dv::readConsoleDumpFile(dir / "missing.lo", untouched));
    dir.mkdir("folder.lo");
    EXPECT_FALSE(dv::readConsoleDumpFile(dir / "folder.lo", untouched));
}

// The driver lines: the first line that begins with the key and has more
// than blanks after it; lines end at LF only (a CR before it is left out).
TEST(ConsoleDump, DriverLines) {
    struct Case {
        std::string text;
        const char *vendor, *renderer, *version;
    };
    // Values are trimmed, and a key followed only by blanks is skipped in favour of a later line.
    // Only the first filled line of each key counts.
    const Case cases[] = {
        {"GL_VENDOR: Mesa\nGL_RENDERER: llvmpipe (LLVM 15.0.6, 256 bits)\nGL_VERSION: 4.5 (Compatibility Profile)\n",
         "Mesa", "llvmpipe (LLVM 15.0.6, 256 bits)", "4.5 (Compatibility Profile)"},
        {"GL_VENDOR:    \r\nGL_VENDOR:  NVIDIA Corporation  \r\nGL_VENDOR: later\r\n", "NVIDIA Corporation", "", ""},
        {" GL_VENDOR: indented\nsay GL_RENDERER: inside\nx\rGL_VERSION: after a lone CR\n", "", "", ""},
        {"GL_RENDERER: a\rb\r\nGL_VERSION: 1.1", "", "a\rb", "1.1"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        const dv::ConsoleDump d = parseConsoleDump(c.text);
        EXPECT_EQ(d.glVendor, c.vendor) << c.text;
        EXPECT_EQ(d.glRenderer, c.renderer) << c.text;
        EXPECT_EQ(d.glVersion, c.version) << c.text;
    }

    // Far down a dump read from a file a piece at a time, the same.
    std::string text;
    while (text.size() < 2 * 1024 * 1024 + 5) text += "...loading GL_ something (not a driver line)\r\n";
    text += "GL_VENDOR: far\r\nGL_RENDERER: down\nGL_VERSION: here";
    dv::test::TempDir dir;
    dv::ConsoleDump d;
    ASSERT_TRUE(dv::readConsoleDumpFile(dir.write("dvl_far.lo", text), d));
    EXPECT_EQ(d.glVendor, "far");
    EXPECT_EQ(d.glRenderer, "down");
    EXPECT_EQ(d.glVersion, "here");
}

// A mode line that cannot be parsed is passed over. After the first good one, later mode lines are
// ignored.
TEST(ConsoleDump, FirstParsableModeLineWins) {
    auto d = parseConsoleDump("MODE: broken\nMODE: 4, 800 x 600 fullscreen\nMODE: 6, 1024 x 768 fullscreen\n");
    ASSERT_TRUE(d.hasMode);
    EXPECT_EQ(d.width, "800");
    EXPECT_EQ(d.height, "600");
}

// With false only the exact name is read. With true, name + ".txt" is tried when the exact name is
// missing. dumpFileName returns the name found, the exact one first, or an empty string.
TEST(ConsoleDump, ReadsNameOrItsTxtFallback) {
    dv::test::TempDir dir;
    dir.write("dvl_3.lo", dvtest::classicDump("640", "480", {"37.9"}));
    dir.write("dvl_6.lo.txt", dvtest::classicDump("1024", "768", {"25.1"}));
    dv::ConsoleDump d;
    ASSERT_TRUE(dv::readConsoleDump(dir.folder(), "dvl_3.lo", false, d));
    EXPECT_EQ(d.width, "640");
    EXPECT_FALSE(dv::readConsoleDump(dir.folder(), "dvl_6.lo", false, d));
    ASSERT_TRUE(dv::readConsoleDump(dir.folder(), "dvl_6.lo", true, d));
    EXPECT_EQ(d.width, "1024");
    EXPECT_EQ(d.results.at(0).fps, "25.1");
    EXPECT_EQ(dv::dumpFileName(dir.folder(), "dvl_6.lo", true), "dvl_6.lo.txt");
    EXPECT_EQ(dv::dumpFileName(dir.folder(), "dvl_3.lo", true), "dvl_3.lo");
    EXPECT_EQ(dv::dumpFileName(dir.folder(), "dvl_9.lo", true), "");
    // Names are exact, case included, as the listing compares them.
    EXPECT_EQ(dv::dumpFileName(dir.folder(), "DVL_3.lo", true), "");

    // A folder listed once gives the same answers.
    const dv::FolderIndex index(dir.folder());
    for (const char* name : {"dvl_3.lo", "dvl_6.lo", "dvl_9.lo", "DVL_3.lo", "..", ""})
        for (bool txt : {false, true}) {
            EXPECT_EQ(dv::dumpFileName(index, name, txt), dv::dumpFileName(dir.folder(), name, txt)) << name << txt;
            dv::ConsoleDump byPath, byIndex;
            // Starting both names at "unset" shows whether each call writes its out-parameter in
            // the same way.
            std::string pathName = "unset", indexName = "unset";
            EXPECT_EQ(dv::readConsoleDump(index, name, txt, byIndex, &indexName),
                      dv::readConsoleDump(dir.folder(), name, txt, byPath, &pathName))
                << name << txt;
            EXPECT_EQ(indexName, pathName) << name << txt;
            EXPECT_EQ(byIndex.width, byPath.width) << name << txt;
            EXPECT_EQ(byIndex.results.size(), byPath.results.size()) << name << txt;
        }
}

TEST(ConsoleDump, ListEntriesThatAreNoPlainNamesAreNotRead) {
    dv::test::TempDir dir;
    dir.write("dvl_3.lo", dvtest::classicDump("640", "480", {"37.9"}));
    dv::ConsoleDump d;
    std::string sep(1, dv::kSep);
    // A name that contains a path separator, or an empty name, is refused even when the path it
    // forms could lead to the dump.
    EXPECT_FALSE(dv::readConsoleDump(dir.folder() + "x" + sep, ".." + sep + "dvl_3.lo", true, d));
    EXPECT_FALSE(dv::readConsoleDump(dir.folder(), "", true, d));
}

} // namespace
