// Finding and reading the game folder: the registry value, the confirmation
// question, the path file, the version from the pak files, the demo entries
// and the engines that save .txt dumps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "install/DemoVersion.h"
#include "install/Discovery.h"
#include "install/EngineDetection.h"
#include "install/GameInstall.h"
#include "platform/Paths.h"
#include "support/TempDir.h"

using namespace dv;
using namespace dv::test;

// The profile's rows are tried in order and the first whose pak check holds gives both the version
// text and the demo pattern. Expected texts are compared exactly, trailing space included.
TEST(DetectVersion, FirstMatchingRowWins) {
    struct Case {
        std::vector<std::string> paks;
        const char* version;
        const char* pattern;
    };
    const Case cases[] = {
        // Today's releases: OpenArena as Debian installs it, named by its newest pak.
        {{"pak0.pk3", "pak1-maps.pk3", "pak2-players.pk3", "pak4-textures.pk3", "pak5-TA.pk3", "pak6-misc.pk3",
          "pak6-patch085.pk3", "pak6-patch088.pk3"},
         "OpenArena 0.8.8", "*.dm_71"},
        {{"pak0.pk3", "pak1-maps.pk3", "pak6-misc.pk3", "pak6-patch085.pk3"}, "OpenArena 0.8.5", "*.dm_71"},
        {{"pak0.pk3", "pak1-maps.pk3", "pak5-TA.pk3", "pak6-misc.pk3"}, "OpenArena 0.8.1", "*.dm_71"},
        // Quake III 1.32: pak8.pk3 beside the older paks wins over them.
        {{"pak0.pk3", "pak5.pk3", "pak6.pk3", "pak7.pk3", "pak8.pk3"}, "1.32", "*.dm_68"},
        {{"pak0.pk3", "PAK8.PK3", "pak7.pk3"}, "1.31", "*.dm_67"},
        {{"pak0.pk3", "pak7.pk3"}, "1.31", "*.dm_67"},
        {{"pak0.pk3", "pak6.pk3"}, "1.29f", "*.dm_66"},
        {{"pak0.pk3", "pak5.pk3"}, "1.27g - 127h ", "*.dm_48"},
        {{"pak0.pk3"}, "1.11 - 1.25y", "*.dm3"},
        // A stray name that the listing returns first makes the "*6.pk3" row fail.
        {{"pak0.pk3", "pak6.pk3", "apak6.pk3"}, "1.11 - 1.25y", "*.dm3"},
        // Names compare exactly: PAK7.PK3 is not pak7.pk3.
        {{"pak0.pk3", "PAK7.PK3"}, "1.11 - 1.25y", "*.dm3"},
        // Without pak6.pk3 the listing of "*6.pk3" returns the stray xpak6.pk3
        // first: the row fails and the next row decides.
        {{"pak0.pk3", "pak5.pk3", "xpak6.pk3"}, "1.27g - 127h ", "*.dm_48"},
        // With pak6.pk3 beside it, pak6.pk3 sorts first and the row holds.
        {{"pak0.pk3", "pak6.pk3", "xpak6.pk3"}, "1.29f", "*.dm_66"},
    };
    // Each case gets a fresh folder so no pak of one case is seen by the next; failures are
    // labelled with the case's last pak name.
    for (const Case& c : cases) {
        TempDir dir;
        for (const auto& p : c.paks) dir.write("baseq3/" + p);
        auto version = detectVersion(quake3Profile(), dir / "baseq3/");
        ASSERT_TRUE(version) << c.paks.back();
        EXPECT_EQ(version->versionText, c.version) << c.paks.back();
        EXPECT_EQ(version->demoPattern, c.pattern) << c.paks.back();
    }
}

// A folder without any pak file and a folder that does not exist both give no version.
TEST(DetectVersion, NoPakFileIsNoVersion) {
    TempDir dir;
    dir.write("baseq3/readme.txt");
    EXPECT_FALSE(detectVersion(quake3Profile(), dir / "baseq3/"));
    EXPECT_FALSE(detectVersion(quake3Profile(), dir / "missing/"));
}

TEST(DetectVersion, RtcwChecksNoVersion) {
    TempDir dir;
    // The folder is never created, yet RTCW still yields "n/a" for both fields.
    auto version = detectVersion(rtcwProfile(), dir / "Main/");
    ASSERT_TRUE(version);
    EXPECT_EQ(version->versionText, "n/a");
    EXPECT_EQ(version->demoPattern, "n/a");
}

TEST(GameInstallFor, FoldersDerivedFromTheGameFolder) {
    // The game path is kept as given. The data folder is the edition's data folder name plus kSep,
    // and demos sits inside it. The drive of a POSIX path is "/", and versionText stays empty
    // until a version is detected.
    GameInstall q = gameInstallFor(quake3Profile(), "/app/", "/games/q3/");
    EXPECT_EQ(q.appFolder, "/app/");
    EXPECT_EQ(q.gamePath, "/games/q3/");
    EXPECT_EQ(q.dataPath, std::string("/games/q3/baseq3") + kSep);
    EXPECT_EQ(q.demosPath, std::string("/games/q3/baseq3") + kSep + "demos" + kSep);
    EXPECT_EQ(q.gameDrive, "/");
    EXPECT_EQ(q.versionText, "");
    // kSep is appended even to a backslash path, after the RTCW data folder "Main".
    EXPECT_EQ(gameInstallFor(rtcwProfile(), "/app/", "C:\\RTCW\\").dataPath, std::string("C:\\RTCW\\Main") + kSep);
}

// For some patterns the profile has built-in entries, listed first: "FOUR.dm_66" for "*.dm_66",
// "DEMO001" and "DEMO002" for "*.dm3". Then come the files of the demos folder that match, sorted
// by name, so b, a list as a, b. A built-in entry stays even when a file of a similar name exists,
// so four.dm_66 appears beside it.
TEST(DemoEntries, BuiltInEntriesThenTheMatchingFiles) {
    struct Case {
        const char* pattern;
        std::vector<std::string> demoFiles;
        bool allFiles;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"*.dm_67", {"b.dm_67", "a.dm_67", "c.dm_66"}, false, {"a.dm_67", "b.dm_67"}},
        {"*.dm_66", {"four.dm_66", "x.dm_67"}, false, {"FOUR.dm_66", "four.dm_66"}},
        {"*.dm_48", {"q.dm_48"}, false, {"q.dm_48"}},
        {"*.dm3", {"m.dm3", "n.dm_48"}, false, {"DEMO001", "DEMO002", "m.dm3"}},
        {"*.dm_67", {}, false, {}},
        // The override lists every file after the built-in entries.
        {"*.dm_66", {"a.dm_67", "b.dm_66", "readme.txt"}, true, {"FOUR.dm_66", "a.dm_67", "b.dm_66", "readme.txt"}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        // The demos folder is made even when a case writes no file into it.
        dir.mkdir("demos");
        for (const auto& d : c.demoFiles) dir.write("demos/" + d);
        GameInstall gi;
        gi.demosPath = dir / "demos/";
        gi.demoPattern = c.pattern;
        EXPECT_EQ(demoEntries(quake3Profile(), gi, c.allFiles), c.expected) << c.pattern;
    }
}

// With the pattern "n/a", RTCW has no built-in entries and lists every file, sorted.
TEST(DemoEntries, RtcwListsEveryFile) {
    TempDir dir;
    dir.write("demos/zz.dm_59");
    dir.write("demos/notes.txt");
    GameInstall gi;
    gi.demosPath = dir / "demos/";
    gi.demoPattern = "n/a";
    EXPECT_EQ(demoEntries(rtcwProfile(), gi, false), (std::vector<std::string>{"notes.txt", "zz.dm_59"}));
}

// Only a String value whose text holds a separator gives a folder: the text up to the last
// separator, without it. A bare file name, an empty text, a missing value, a number or any other
// kind give "".
TEST(RegistryFolder, TheFolderOfTheNamedExecutable) {
    struct Case {
        RegistryValue value;
        const char* folder;
    };
    const Case cases[] = {
        {{RegistryValue::Kind::String, "/games/q3/quake3.exe", 0}, "/games/q3"},
        {{RegistryValue::Kind::String, "C:\\Games\\Quake III Arena\\quake3.exe", 0}, "C:\\Games\\Quake III Arena"},
        {{RegistryValue::Kind::String, "quake3.exe", 0}, ""},
        {{RegistryValue::Kind::String, "", 0}, ""},
        {{RegistryValue::Kind::Missing, "", 0}, ""},
        {{RegistryValue::Kind::Number, "", 7}, ""},
        {{RegistryValue::Kind::Other, "/games/q3/quake3.exe", 0}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(registryFolder(c.value), c.folder) << '"' << c.value.text << '"';
}

TEST(ConfirmationText, TheQuestionForEachEdition) {
    const std::string sep(1, kSep);
    // For Quake3 the flag makes no difference. Note the two spaces after the closing quote and the
    // kSep appended to the folder.
    EXPECT_EQ(confirmationText(quake3Profile(), "/q3", true), "Is: \"/q3" + sep + "\"  the correct path to Quake3?");
    EXPECT_EQ(confirmationText(quake3Profile(), "/q3", false), "Is: \"/q3" + sep + "\"  the correct path to Quake3?");
    // Only RTCW with the flag set names its executable and adds the DOS note after two "\r\n".
    EXPECT_EQ(confirmationText(rtcwProfile(), "/w", true),
              "Is: \"/w" + sep + "WolfMP.exe\"  the correct path to WolfMP.exe?\r\n\r\n(DOS short file/path names are OK)");
    // Relocating asks the plain question in both editions.
    EXPECT_EQ(confirmationText(rtcwProfile(), "/w", false), "Is: \"/w" + sep + "\"  the correct path to Quake3?");
}

TEST(PathFile, StoresTheFolderAndReadsItBack) {
    TempDir dir;
    std::string path = dir / "Q3_path.ini";
    // readPathFile gives no value for a missing file, and storeGameFolder gives no failure on
    // success.
    EXPECT_FALSE(readPathFile(path));  // missing
    EXPECT_FALSE(storeGameFolder(path, "/games/q3"));
    // The stored line is the folder, a separator and "\r\n".
    EXPECT_EQ(dir.read("Q3_path.ini"), std::string("/games/q3") + kSep + "\r\n");
    EXPECT_EQ(readPathFile(path), std::string("/games/q3") + kSep);
}

// Only the first line is used. It gets kSep when it does not already end in a separator, and a
// trailing '/' counts as one.
TEST(PathFile, FolderWithoutItsTrailingSeparatorReadsWithOne) {
    TempDir dir;
    const std::string sep(1, kSep);
    const std::pair<std::string, std::string> cases[] = {
        {"/games/q3\r\n", "/games/q3" + sep},
        {"/games/q3", "/games/q3" + sep},
        {"/games/q3/\r\n", "/games/q3/"},
        {"/games/q3\r\n" + std::string(200000, 'x'), "/games/q3" + sep},  // the rest is not used
    };
    for (const auto& [content, folder] : cases) {
        dir.write("Q3_path.ini", content);
        EXPECT_EQ(readPathFile(dir / "Q3_path.ini"), folder) << content.substr(0, 20);
    }
}

// An empty first line means no folder even when a later line holds one.
TEST(PathFile, EmptyFileOrFirstLineReadsAsMissing) {
    TempDir dir;
    for (const char* content : {"", "\r\n/games/q3/\r\n"}) {
        dir.write("Q3_path.ini", content);
        EXPECT_FALSE(readPathFile(dir / "Q3_path.ini")) << '"' << content << '"';
    }
}

// The failure names the file without its folder, carries a non-empty reason, and the missing
// folder is not created on the way.
TEST(PathFile, AFolderThatCannotBeWrittenIsAFailure) {
    TempDir dir;
    auto failure = storeGameFolder(dir / "missing/Q3_path.ini", "/games/q3");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->name, "Q3_path.ini");
    EXPECT_FALSE(failure->reason.empty());
    EXPECT_FALSE(dir.exists("missing"));
}

// Names match by their start, ignoring case, so "IOQUAKE3.EXE" counts but "myioquake3" does not,
// and the plain "quake3.exe" never does.
TEST(TxtDumpEngine, RecognisedByTheStartOfTheName) {
    struct Case {
        const char* exe;
        bool expected;
    };
    const Case cases[] = {{"ioquake3.x86_64", true}, {"OpenArena.exe", true}, {"iowolfmp.x86_64", true},
                          {"IOQUAKE3.EXE", true},    {"quake3.exe", false},   {"myioquake3", false}};
    for (const Case& c : cases) {
        TempDir dir;
        dir.write(c.exe);
        EXPECT_EQ(hasTxtDumpEngine(dir.folder()), c.expected) << c.exe;
    }
    TempDir empty;
    // A folder with no files has no such engine.
    EXPECT_FALSE(hasTxtDumpEngine(empty.folder()));
}
