#include <gtest/gtest.h>

#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "support/TempDir.h"

using namespace dv;
using dv::test::TempDir;

TEST(FolderRule, FolderOfAFullPath) {
    struct Case {
        const char* path;
        bool ok;
        const char* folder;
    };
    const Case cases[] = {
        {"/games/Quake III Arena/quake3.exe", true, "/games/Quake III Arena"},
        {"/quake3.exe", true, "/"},
        {"/games/quake3/", true, "/games/quake3"},
        {"quake3.exe", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        std::string f;
        EXPECT_EQ(folderOf(c.path, f), c.ok) << c.path;
        if (c.ok) {
            EXPECT_EQ(f, c.folder) << c.path;
        }
    }
}

// The values the start-up meets on Windows: the registry's install path and
// the locate dialog's choice. Off Windows a backslash is an ordinary character.
TEST(FolderRule, WindowsShapedPaths) {
    struct Case {
        const char* path;
        const char* onWindows;  // nullptr: no folder
        const char* elsewhere;
    };
    const Case cases[] = {
        {"C:\\Program Files\\Quake III Arena\\quake3.exe", "C:\\Program Files\\Quake III Arena", nullptr},
        {"D:\\Games\\RTCW\\WolfMP.exe", "D:\\Games\\RTCW", nullptr},
        {"C:\\quake3.exe", "C:\\", nullptr},
        {"C:\\Games\\", "C:\\Games", nullptr},
        {"D:/Games/quake3.exe", "D:/Games", "D:/Games"},
        {"\\quake3.exe", "\\", nullptr},
        {"\\\\server\\games\\quake3.exe", "\\\\server\\games", nullptr},
        {"quake3.exe", nullptr, nullptr},
        {"C:quake3.exe", nullptr, nullptr},
    };
#ifdef _WIN32
    const bool windows = true;
#else
    const bool windows = false;
#endif
    for (const Case& c : cases) {
        const char* expected = windows ? c.onWindows : c.elsewhere;
        std::string f;
        EXPECT_EQ(folderOf(c.path, f), expected != nullptr) << c.path;
        if (expected) {
            EXPECT_EQ(f, expected) << c.path;
        }
    }
}

TEST(Listing, MatchesWithoutRegardToCaseAndKeepsNamesExact) {
    TempDir d;
    d.write("PAK7.PK3");
    d.write("demo1.DM_67");
    d.write("Demo2.dm_67");
    d.write("notes.txt");
    d.write(".hidden.dm_67");
    d.mkdir("folder.dm_67");
    EXPECT_EQ(listFiles(d / "*.dm_67"), (std::vector<std::string>{"demo1.DM_67", "Demo2.dm_67"}));
    EXPECT_EQ(listFiles(d / "pak7.pk3"), (std::vector<std::string>{"PAK7.PK3"}));
    // Existence compares the returned name exactly, case included.
    EXPECT_FALSE(existsExact(d.folder(), "pak7.pk3"));
    EXPECT_TRUE(existsExact(d.folder(), "PAK7.PK3"));
}

TEST(Listing, OrdinaryFilesOnlyInNameOrder) {
    TempDir d;
    for (const char* n : {"b.txt", "A.txt", "c.txt", "a_b.txt"}) d.write(n);
    d.mkdir("sub");
    d.write(".dot");
    // Names sort by their upper-case form, as NTFS orders them ("A.TXT" < "A_B.TXT").
    EXPECT_EQ(listFiles(d.folder()), (std::vector<std::string>{"A.txt", "a_b.txt", "b.txt", "c.txt"}));
    EXPECT_TRUE(listFiles(d / "missing/").empty());
}

TEST(Listing, QuestionMarkAndStar) {
    EXPECT_TRUE(wildcardMatch("*6.pk3", "pak6.pk3"));
    EXPECT_TRUE(wildcardMatch("*6.pk3", "XPAK6.PK3"));
    EXPECT_FALSE(wildcardMatch("*6.pk3", "pak6.pk3.bak"));
    EXPECT_TRUE(wildcardMatch("pak?.pk3", "pak0.pk3"));
    EXPECT_TRUE(wildcardMatch("*", ""));
}

TEST(TextFiles, LinesSplitAtAnyLineEnd) {
    EXPECT_EQ(splitLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(splitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
    EXPECT_TRUE(splitLines("").empty());
}

TEST(TextFiles, AtomicWriteKeepsTheOldFileOnFailure) {
    TempDir d;
    std::string path = d.write("slot.sav", "old\r\n");
    std::string err;
    EXPECT_TRUE(writeFileAtomic(path, "new\r\n", &err));
    EXPECT_EQ(d.read("slot.sav"), "new\r\n");
    // A target that is a folder cannot be replaced: the write fails and leaves no stray file.
    d.mkdir("taken");
    EXPECT_FALSE(writeFileAtomic(d / "taken", "x", &err));
    EXPECT_FALSE(err.empty());
    EXPECT_EQ(listFiles(d.folder()), (std::vector<std::string>{"slot.sav"}));
}

// Names are UTF-8 inside the program; a listed name opens the file it names.
// The file's own bytes (here a Latin-1 letter, as the game writes) stay as they are.
TEST(Listing, NamesOutsideAsciiAreListedAndReadBack) {
    TempDir d;
    d.mkdir("Jeux vidéo");
    const std::string folder = d / "Jeux vidéo/";
    const std::string content = "seta name \"Andr\xe9\"\r\n";
    ASSERT_TRUE(writeFileAtomic(folder + "café.cfg", content));
    EXPECT_EQ(listFiles(folder + "*.cfg"), (std::vector<std::string>{"café.cfg"}));
    EXPECT_TRUE(existsExact(folder, "café.cfg"));
    std::string read;
    ASSERT_TRUE(readFile(folder + listFiles(folder).front(), read));
    EXPECT_EQ(read, content);
    ASSERT_TRUE(copyFile(folder + "café.cfg", folder + "naïve.bak"));
    EXPECT_TRUE(removeFile(folder + "café.cfg"));
    EXPECT_EQ(listFiles(folder), (std::vector<std::string>{"naïve.bak"}));
    EXPECT_EQ(d.read("Jeux vidéo/naïve.bak"), content);
}
