#include <gtest/gtest.h>

#include <algorithm>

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

// One listing answers every look-up the way a listing per look-up does.
TEST(FolderIndex, AnswersAsAListingPerLookUp) {
    TempDir d;
    for (const char* n : {"dvl_3.lo", "DVL_3.LO", "dvl_6.lo.txt", "Demo2.dm_67", "demo1.DM_67", "q3config.cfg",
                          "a[1].txt", ".hidden.dm_67"})
        d.write(n);
    d.mkdir("folder.dm_67");
    d.mkdir("sub");
    d.write("sub/inner.dm_67");
    const FolderIndex index(d.folder());

    EXPECT_EQ(index.folder(), d.folder());
    EXPECT_EQ(index.names(), listFiles(d.folder()));
    for (const char* pattern : {"", "*", "*.dm_67", "DVL_3.lo", "dvl_?.lo", "*.TXT", "a[1].txt", "missing", "sub/*"})
        EXPECT_EQ(index.list(pattern), listFiles(d / pattern)) << pattern;
    struct Case {
        const char* name;
        bool exists;
    };
    // Two names that fold alike are two files only where the file system
    // tells case apart; on Windows the second write went into the first file.
    const std::vector<std::string> all = listFiles(d.folder());
    const bool bothKept =
        std::count(all.begin(), all.end(), "DVL_3.LO") + std::count(all.begin(), all.end(), "dvl_3.lo") == 2;
    const Case cases[] = {
        {"DVL_3.LO", bothKept},      // two names fold alike: the first in name order is found
        {"dvl_3.lo", !bothKept},     // the other is not, as a listing of that name shows it second
        {"dvl_6.lo.txt", true},
        {"DVL_6.LO.TXT", false},     // case counts
        {"dvl_6.lo", false},
        {"a[1].txt", true},
        {"*.cfg", false},            // no wildcards
        {"q3config.cf?", false},
        {"", false},
        {".hidden.dm_67", false},    // dot-files are not listed
        {"folder.dm_67", false},     // nor folders
        {"sub/inner.dm_67", false},  // nor names with a folder part
    };
    for (const Case& c : cases) {
        EXPECT_EQ(index.existsExact(c.name), c.exists) << c.name;
        EXPECT_EQ(existsExact(d.folder(), c.name), c.exists) << c.name;
    }
}

TEST(FolderIndex, SeesTheFolderAsItWasListedAndAMissingFolderIsEmpty) {
    TempDir d;
    d.write("a.txt");
    const FolderIndex index(d.folder());
    d.write("b.txt");
    EXPECT_EQ(index.names(), std::vector<std::string>{"a.txt"});
    EXPECT_FALSE(index.existsExact("b.txt"));

    const FolderIndex missing(d / "missing/");
    EXPECT_TRUE(missing.names().empty());
    EXPECT_FALSE(missing.existsExact("a.txt"));
    EXPECT_TRUE(missing.list("*").empty());
}

TEST(TextFiles, ReadsWholeFilesOfAnySize) {
    TempDir d;
    std::string big;
    for (int i = 0; big.size() < 3 * 1024 * 1024; ++i) big += "line " + std::to_string(i) + "\r\n";
    big += std::string("\0tail", 5);  // bytes after a NUL are kept too
    const std::string cases[] = {"", "x", "no line end", big};
    for (const std::string& content : cases) {
        std::string path = d.write("f.bin", content);
        std::string read = "stale";
        ASSERT_TRUE(readFile(path, read)) << content.size();
        EXPECT_EQ(read, content) << content.size();
    }
    std::string untouched = "kept";
    EXPECT_FALSE(readFile(d / "missing.txt", untouched));
    d.mkdir("folder");
    EXPECT_FALSE(readFile(d / "folder", untouched));
    EXPECT_EQ(untouched, "kept");
}

TEST(TextFiles, LinesSplitAtAnyLineEnd) {
    EXPECT_EQ(splitLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(splitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(splitLines("\n\r\rlast"), (std::vector<std::string>{"", "", "", "last"}));
    EXPECT_EQ(splitLines("a\r"), (std::vector<std::string>{"a"}));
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
