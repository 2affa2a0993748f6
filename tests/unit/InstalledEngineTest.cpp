// Today's engines: recognising an engine folder or the distribution's install
// folder, the two data folders (install: read; home: write), the command line
// that starts the engine, and the demos stored in pak files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#ifdef DRUVALO_HAVE_MINIZIP
#include <zip.h>
#endif

#include "install/DemoVersion.h"
#include "install/EngineDetection.h"
#include "install/GameInstall.h"
#include "install/PakFile.h"
#include "run/RunPlan.h"
#include "settings/SettingsModel.h"
#include "support/TempDir.h"

using namespace dv;
using namespace dv::test;

namespace {

#ifdef DRUVALO_HAVE_MINIZIP
// Writes a zip archive holding `names` (each a small text) at `path`.
void writePak(const std::string& path, const std::vector<std::string>& names) {
    // Parent folders are created first, so a pak can be written at a nested path such as
    // dir/baseoa/pak6-misc.pk3 that does not exist yet.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // ASSERT_NE can only be used in a function returning void; on failure it returns from this
    // helper, and the calling test goes on without the archive.
    zipFile z = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(z, nullptr) << path;
    for (const auto& n : names) {
        zip_fileinfo info{};
        // Every name becomes an entry, compressed with deflate at level 6 and with an empty
        // zip_fileinfo.
        ASSERT_EQ(zipOpenNewFileInZip64(z, n.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6, 0),
                  ZIP_OK);
        // A name ending in '/' stays an empty folder entry, which pakEntries is expected to leave
        // out; every other entry gets the four bytes "demo".
        if (n.back() != '/') zipWriteInFileInZip(z, "demo", 4);
        zipCloseFileInZip(z);
    }
    // The archive is finished here, before any reader under test opens it.
    zipClose(z, nullptr);
}
#endif

// A system root with Debian's OpenArena: the launcher, the install folder and
// its pak files.
void layOutDebianOpenArena(const TempDir& root) {
    // A launcher script in usr/games, the engine binary under usr/lib, and the install folder with
    // two pak files in baseoa. engineLayout is expected to accept usr/lib/openarena/ as an engine
    // folder with a launcher.
    root.write("usr/games/openarena", "#!/bin/sh\n");
    root.write("usr/lib/ioquake3/ioquake3");
    root.write("usr/lib/openarena/baseoa/pak0.pk3");
    root.write("usr/lib/openarena/baseoa/pak6-patch088.pk3");
}

// A one-character string of the platform separator. Expected folders are built with it because the
// code under test ends folder paths with kSep, e.g. "/home/u/.openarena/baseoa" + sep.
const std::string sep(1, kSep);

// The engine's home folder name under the user's home: Unix, Windows.
std::string homeName(const char* unix, const char* windows) {
#ifdef _WIN32
    (void)unix;
    // Only one of the two names is used on each platform; the other is cast to void so it raises
    // no unused-parameter warning.
    return windows;
#else
    (void)windows;
    return unix;
#endif
}

} // namespace

// Each case gives engineLayout a profile, a candidate folder under root, two user folders and root
// as the system root. The test then checks whether a layout comes back and, if it does, each of
// its fields.
TEST(EngineLayout, RecognisesEngineFoldersAndTheDistributionsInstall) {
#ifdef _WIN32
    // GTEST_SKIP returns from the test body, so none of the layout below is written on Windows.
    GTEST_SKIP() << "the distribution's install folders (/usr/lib, /usr/games) are a Linux layout";
#endif
    // root stands for the system root; home stands for the user's home folder.
    TempDir root, home;
    layOutDebianOpenArena(root);
    // The engine under usr/lib also gets a pak in its own baseq3, so usr/lib/ioquake3/ is expected
    // to be an engine folder that needs no base game named.
    root.write("usr/lib/ioquake3/baseq3/pak0.pk3");
    // The renderer library sits beside the engine binary; the expected program is still the
    // .x86_64 binary.
    root.write("opt/q3/ioquake3.x86_64");
    root.write("opt/q3/renderer_opengl1_x86_64.so");
    root.write("opt/q3/baseq3/pak8.pk3");
    root.write("opt/oa/openarena.x86_64");
    root.write("opt/oa/baseoa/pak0.pk3");
    // An engine binary whose only data folder is baseoa; the expected layout names baseoa as the
    // base game.
    root.write("opt/ioq3-on-oa/ioquake3.x86_64");
    root.write("opt/ioq3-on-oa/baseoa/pak0.pk3");
    root.write("opt/wolf/iowolfmp.x86_64");
    root.write("opt/wolf/main/pak0.pk3");
    // A folder holding quake3.exe is expected to be a described game folder, not an engine, even
    // with an engine binary and data beside it.
    root.write("opt/described/quake3.exe");
    root.write("opt/described/ioquake3.x86_64");
    root.write("opt/described/baseq3/pak7.pk3");
    // An engine binary with no data folder, and a folder with only a server binary: neither is
    // expected to be recognised.
    root.write("opt/lone/ioquake3.x86_64");
    root.write("opt/server-only/ioq3ded.x86_64");
    root.write("opt/server-only/baseq3/pak0.pk3");

    // found says whether a layout is expected. The other fields are compared only when it is true,
    // and they are left empty otherwise.
    struct Case {
        const GameProfile* profile;
        std::string folder;
        bool found;
        std::string program;
        bool launcher;
        std::string data;
        std::string baseGame;
        std::string home;
    };
    // Both user folders passed below derive from h: the first is h itself, the second is h +
    // "Documents" + sep.
    const std::string h = home.folder();
    const Case cases[] = {
        {&quake3Profile(), "usr/lib/openarena/", true, root / "usr/games/openarena", true, "baseoa", "",
         h + homeName(".openarena", "OpenArena") + sep},
        {&quake3Profile(), "usr/lib/ioquake3/", true, root / "usr/lib/ioquake3/ioquake3", false, "baseq3", "",
         h + homeName(".q3a", "Quake3") + sep},
        {&quake3Profile(), "opt/q3/", true, root / "opt/q3/ioquake3.x86_64", false, "baseq3", "", h + homeName(".q3a", "Quake3") + sep},
        {&quake3Profile(), "opt/oa/", true, root / "opt/oa/openarena.x86_64", false, "baseoa", "",
         h + homeName(".openarena", "OpenArena") + sep},
        // ioquake3 on OpenArena's data needs the base game named.
        {&quake3Profile(), "opt/ioq3-on-oa/", true, root / "opt/ioq3-on-oa/ioquake3.x86_64", false, "baseoa",
         "baseoa", h + homeName(".q3a", "Quake3") + sep},
        {&rtcwProfile(), "opt/wolf/", true, root / "opt/wolf/iowolfmp.x86_64", false, "main", "", h + ".iortcw" + sep},
        // The edition's own executable: the described game folder.
        {&quake3Profile(), "opt/described/", false, "", false, "", "", ""},
        // An engine without its data folder, a server, the wrong edition.
        {&quake3Profile(), "opt/lone/", false, "", false, "", "", ""},
        {&quake3Profile(), "opt/server-only/", false, "", false, "", "", ""},
        {&rtcwProfile(), "opt/q3/", false, "", false, "", "", ""},
        {&rtcwProfile(), "usr/lib/openarena/", false, "", false, "", "", ""},
    };
    for (const Case& c : cases) {
        auto e = engineLayout(*c.profile, root / c.folder, {h, h + "Documents" + sep}, root.folder());
        // ASSERT ends the test at the first case whose presence differs, so e is dereferenced only
        // when it holds a layout.
        ASSERT_EQ(e.has_value(), c.found) << c.folder;
        if (!e) continue;
        EXPECT_EQ(e->program, c.program) << c.folder;
        EXPECT_EQ(e->launcher, c.launcher) << c.folder;
        EXPECT_EQ(e->dataFolder, c.data) << c.folder;
        EXPECT_EQ(e->baseGame, c.baseGame) << c.folder;
        EXPECT_EQ(e->homePath, c.home) << c.folder;
    }
    // Without a system root nothing is a distribution's install folder.
    EXPECT_FALSE(engineLayout(quake3Profile(), root / "usr/lib/openarena/", {h, h}, ""));
}

// Each engine's own home: ioquake3 and OpenArena in the application data
// folder on Windows, iortcw in the documents folder; dot-folders in the home
// folder elsewhere. Without any user folder the engine folder is its home.
TEST(EngineLayout, EachEngineKeepsItsHomeWhereTheEngineDoes) {
    // root holds three portable engine folders, each with its binary and a pak in its data folder;
    // user stands for the user's home.
    TempDir root, user;
    root.write("q3/ioquake3.x86_64");
    root.write("q3/baseq3/pak0.pk3");
    root.write("oa/openarena.x86_64");
    root.write("oa/baseoa/pak0.pk3");
    root.write("wolf/iowolfmp.x86_64");
    root.write("wolf/main/mp_pak0.pk3");
    // Each user folder ends with sep, like the homes built from it; these folders are given only
    // on Windows.
    const UserFolders folders{user / "AppData" + sep, user / "Documents" + sep};
    struct Case {
        const GameProfile* profile;
        std::string folder;
        std::string unixHome;
        std::string windowsHome;
    };
    const Case cases[] = {
        {&quake3Profile(), "q3/", user / ".q3a/", user / "AppData/Quake3/"},
        {&quake3Profile(), "oa/", user / ".openarena/", user / "AppData/OpenArena/"},
        {&rtcwProfile(), "wolf/", user / ".iortcw/", user / "Documents/RTCW/"},
    };
    for (const Case& c : cases) {
#ifdef _WIN32
        const UserFolders given = folders;
        std::string expected = c.windowsHome;
#else
        // Elsewhere both user folders are the plain home folder, and the engine's home is a
        // dot-folder directly inside it.
        const UserFolders given{user.folder(), user.folder()};
        std::string expected = c.unixHome;
#endif
        // The expected paths are written with '/' and turned into kSep, so the same literal fits
        // either platform's separator.
        for (char& ch : expected)
            if (ch == '/') ch = kSep;
        auto e = engineLayout(*c.profile, root / c.folder, given, root.folder());
        ASSERT_TRUE(e) << c.folder;
        EXPECT_EQ(e->homePath, expected) << c.folder;
        // With empty UserFolders the engine folder is its own home, e.g. root / "q3/".
        auto portable = engineLayout(*c.profile, root / c.folder, UserFolders{}, root.folder());
        ASSERT_TRUE(portable) << c.folder;
        EXPECT_EQ(portable->homePath, root / c.folder) << c.folder;
    }
}

// Without the usr/games launcher, the binary under usr/lib/ioquake3 runs the data in
// usr/lib/openarena and is told baseoa as its base game.
TEST(EngineLayout, DistributionInstallWithoutItsLauncherRunsTheEngineBinary) {
#ifdef _WIN32
    GTEST_SKIP() << "the distribution's install folders (/usr/lib, /usr/games) are a Linux layout";
#endif
    TempDir root, home;
    root.write("usr/lib/ioquake3/ioquake3");
    root.write("usr/lib/openarena/baseoa/pak0.pk3");
    auto e = engineLayout(quake3Profile(), root / "usr/lib/openarena/", UserFolders{home.folder(), home.folder()}, root.folder());
    ASSERT_TRUE(e);
    EXPECT_EQ(e->program, root / "usr/lib/ioquake3/ioquake3");
    EXPECT_FALSE(e->launcher);
    EXPECT_EQ(e->baseGame, "baseoa");
}

TEST(InstalledGameFolders, OffersInstallFoldersWithPakFiles) {
#ifdef _WIN32
    GTEST_SKIP() << "the distribution's install folders (/usr/lib, /usr/games) are a Linux layout";
#endif
    TempDir root, home;
    // An empty system root offers nothing.
    EXPECT_TRUE(installedGameFolders(quake3Profile(), UserFolders{home.folder(), home.folder()}, root.folder()).empty());
    layOutDebianOpenArena(root);
    // ioquake3 without Quake III's pak files is no game to offer.
    root.write("usr/lib/ioquake3/baseq3/qagamex86_64.so");
    // A game library in baseq3 without a pak file is not enough, so only the install folder with
    // paks is offered.
    EXPECT_EQ(installedGameFolders(quake3Profile(), UserFolders{home.folder(), home.folder()}, root.folder()),
              std::vector<std::string>{root / "usr/lib/openarena/"});
    root.write("usr/lib/ioquake3/baseq3/pak0.pk3");
    // Once baseq3 has a pak, both folders are offered, in the order shown.
    EXPECT_EQ(installedGameFolders(quake3Profile(), UserFolders{home.folder(), home.folder()}, root.folder()),
              (std::vector<std::string>{root / "usr/lib/openarena/", root / "usr/lib/ioquake3/"}));
    // The other profile finds nothing in this layout, and an empty system root finds nothing at
    // all.
    EXPECT_TRUE(installedGameFolders(rtcwProfile(), UserFolders{home.folder(), home.folder()}, root.folder()).empty());
    EXPECT_TRUE(installedGameFolders(quake3Profile(), UserFolders{home.folder(), home.folder()}, "").empty());
}

// With an EngineLayout, writing goes to homePath + dataFolder + sep and reading goes to the
// install folder + dataFolder + sep. Each of the two has a demos folder below it.
TEST(GameInstallFor, AnEngineReadsFromItsInstallAndWritesInItsHome) {
    EngineLayout e;
    e.program = "/usr/games/openarena";
    e.launcher = true;
    e.dataFolder = "baseoa";
    e.homePath = "/home/u/.openarena/";
    GameInstall gi = gameInstallFor(quake3Profile(), "/app/", "/usr/lib/openarena/", e);
    EXPECT_TRUE(gi.engine);
    EXPECT_EQ(gi.gamePath, "/usr/lib/openarena/");
    EXPECT_EQ(gi.dataPath, "/home/u/.openarena/baseoa" + sep);
    EXPECT_EQ(gi.demosPath, "/home/u/.openarena/baseoa" + sep + "demos" + sep);
    EXPECT_EQ(gi.installDataPath, "/usr/lib/openarena/baseoa" + sep);
    EXPECT_EQ(gi.installDemosPath, "/usr/lib/openarena/baseoa" + sep + "demos" + sep);
    // A described game folder reads and writes its one data folder.
    GameInstall q = gameInstallFor(quake3Profile(), "/app/", "/games/q3/");
    // Without an EngineLayout, engine is false and the install paths equal the written paths.
    EXPECT_FALSE(q.engine);
    EXPECT_EQ(q.installDataPath, q.dataPath);
    EXPECT_EQ(q.installDemosPath, q.demosPath);
}

TEST(GameCommandLine, AnEngineGetsItsFoldersAndMemoryBeforeTheScript) {
    SettingsModel s = SettingsModel::defaults();
    s.demos = {"demo088-test1.dm_71"};
    // The plan is built from default settings with one demo; the "+exec dvl_lo.cfg" at the end of
    // every command line comes from this plan.
    RunPlan plan = makeRunPlan(s, quake3Profile());
    GameInstall described = gameInstallFor(quake3Profile(), "/app/", "/games/q3/");
    // A described folder gets only the profile's executable name followed by the script.
    EXPECT_EQ(gameCommandLine(quake3Profile(), plan, described), "quake3.exe +exec dvl_lo.cfg");
    EXPECT_EQ(gameCommandLine(rtcwProfile(), plan, gameInstallFor(rtcwProfile(), "/app/", "/w/")),
              "wolfmp.exe +exec dvl_lo.cfg");

    // The braces fill program, launcher, dataFolder, baseGame and homePath in that order. A
    // launcher gets only fs_homepath and the memory setting, with the home's trailing separator
    // dropped.
    EngineLayout launcher{"/usr/games/openarena", true, "baseoa", "", "/home/u/.openarena/"};
    EXPECT_EQ(gameCommandLine(quake3Profile(), plan,
                              gameInstallFor(quake3Profile(), "/app/", "/usr/lib/openarena/", launcher)),
              "\"/usr/games/openarena\" +set fs_homepath \"/home/u/.openarena\" +set com_hunkMegs 256 +exec dvl_lo.cfg");
    // The binary in a folder with a space also gets fs_basepath (the install folder without its
    // trailing separator) and com_basegame, because baseGame is set. Each path is quoted whole.
    EngineLayout binary{"/opt/my q3/ioquake3.x86_64", false, "baseoa", "baseoa", "/home/u/.q3a/"};
    GameInstall self = gameInstallFor(quake3Profile(), "/app/", "/opt/my q3/", binary);
    EXPECT_EQ(gameCommandLine(quake3Profile(), plan, self),
              "\"/opt/my q3/ioquake3.x86_64\" +set fs_basepath \"/opt/my q3\" +set com_basegame baseoa"
              " +set fs_homepath \"/home/u/.q3a\" +set com_hunkMegs 256 +exec dvl_lo.cfg");

    // The Custom page's Hunk Megs when larger than 256; never less.
    const std::pair<const char*, const char*> hunks[] = {
        {"56", "256"}, {"256", "256"}, {"512", "512"}, {"", "256"}, {"12a", "256"}, {"999999", "256"}};
    // s is changed and the plan rebuilt for each value, because makeRunPlan reads opt_hunkmegs
    // from the settings. Values below 256, empty, non-numeric or as large as "999999" all give
    // 256, while "512" gives 512.
    for (auto [value, expected] : hunks) {
        s.texts["opt_hunkmegs"] = value;
        plan = makeRunPlan(s, quake3Profile());
        EXPECT_NE(gameCommandLine(quake3Profile(), plan, self).find(std::string("+set com_hunkMegs ") + expected +
                                                                    " +exec"),
                  std::string::npos)
            << value;
    }
}

TEST(GameProgramExists, TheExecutableOrTheEngine) {
    TempDir dir;
    dir.write("game/quake3.exe");
    dir.write("engine/openarena");
    // For a described folder, the profile's executable must be in the game folder; a folder
    // holding only a launcher name, or an empty folder, fails.
    EXPECT_TRUE(gameProgramExists(quake3Profile(), gameInstallFor(quake3Profile(), "/app/", dir / "game/")));
    EXPECT_FALSE(gameProgramExists(quake3Profile(), gameInstallFor(quake3Profile(), "/app/", dir / "engine/")));
    EXPECT_FALSE(gameProgramExists(quake3Profile(), gameInstallFor(quake3Profile(), "/app/", "")));
    EngineLayout e{dir / "engine/openarena", true, "baseoa", "", dir / "home/"};
    // With an EngineLayout, e.program is what must exist; the executable in the game folder does
    // not make up for a missing program.
    EXPECT_TRUE(gameProgramExists(quake3Profile(), gameInstallFor(quake3Profile(), "/app/", dir / "game/", e)));
    e.program = dir / "engine/missing";
    EXPECT_FALSE(gameProgramExists(quake3Profile(), gameInstallFor(quake3Profile(), "/app/", dir / "game/", e)));
}

#ifdef DRUVALO_HAVE_MINIZIP
// pakEntries lists file entries and skips folder entries like "demos/". A file that is not an
// archive, and a missing file, both give a value that tests false.
TEST(PakFile, ListsTheArchivesFilesAndRefusesOtherFiles) {
    TempDir dir;
    writePak(dir / "pak.pk3", {"demos/", "demos/a.dm_71", "maps/x.bsp"});
    EXPECT_EQ(pakEntries(dir / "pak.pk3"), (std::vector<std::string>{"demos/a.dm_71", "maps/x.bsp"}));
    dir.write("broken.pk3", "not a zip archive");
    EXPECT_FALSE(pakEntries(dir / "broken.pk3"));
    EXPECT_FALSE(pakEntries(dir / "missing.pk3"));
}

// pakDemos reads every .pk3 in the folder and keeps entries directly under demos/, matched without
// regard to case. Entries in sub folders, entries under maps/demos, a broken pak and a non-pak
// file are left out. x.dm_71, found in two paks, is listed once; names come in byte order, with
// capitals first; an empty pattern matches every demo.
TEST(PakFile, DemosOfEveryPakMatchingThePattern) {
    TempDir dir;
    writePak(dir / "baseoa/pak6-misc.pk3", {"demos/flyby_1.dm_70", "demos/x.dm_71"});
    writePak(dir / "baseoa/pak6-patch088.pk3",
             {"demos/demo088-test1.dm_71", "DEMOS/Upper.DM_71", "demos/sub/deep.dm_71", "maps/demos/no.dm_71",
              "demos/x.dm_71"});
    dir.write("baseoa/broken.pk3", "not a zip archive");
    dir.write("baseoa/notes.txt");
    EXPECT_EQ(pakDemos(dir / "baseoa/", "*.dm_71"),
              (std::vector<std::string>{"Upper.DM_71", "demo088-test1.dm_71", "x.dm_71"}));
    EXPECT_EQ(pakDemos(dir / "baseoa/", ""),
              (std::vector<std::string>{"Upper.DM_71", "demo088-test1.dm_71", "flyby_1.dm_70", "x.dm_71"}));
    EXPECT_TRUE(pakDemos(dir / "missing/", "*.dm_71").empty());
}

TEST(DemoEntries, AnEngineListsBothFoldersAndTheirPaks) {
    TempDir dir;
    writePak(dir / "install/baseoa/pak6-patch088.pk3", {"demos/demo088-test1.dm_71", "demos/old.dm_68"});
    writePak(dir / "home/baseoa/zz-mine.pk3", {"demos/mine.dm_71"});
    dir.write("install/baseoa/demos/shipped.dm_71");
    dir.write("home/baseoa/demos/recorded.dm_71");
    dir.write("home/baseoa/demos/other.dm_68");
    // The program path need not exist for listing demos.
    EngineLayout e{dir / "install/openarena", false, "baseoa", "", dir / "home/"};
    GameInstall gi = gameInstallFor(quake3Profile(), "/app/", dir / "install/", e);
    gi.demoPattern = "*.dm_71";
    EXPECT_EQ(demoEntries(quake3Profile(), gi, false),
              (std::vector<std::string>{"recorded.dm_71", "shipped.dm_71", "demo088-test1.dm_71", "mine.dm_71"}));
    EXPECT_EQ(demoEntries(quake3Profile(), gi, true),
              (std::vector<std::string>{"other.dm_68", "recorded.dm_71", "shipped.dm_71", "demo088-test1.dm_71",
                                        "mine.dm_71", "old.dm_68"}));
    // A described game folder does not look into its pak files.
    GameInstall described = gameInstallFor(quake3Profile(), "/app/", dir / "install/");
    // Even with installDataPath set to the folder holding the pak, only the demos folder itself is
    // listed.
    described.demosPath = dir / "install/baseoa/demos/";
    described.installDataPath = dir / "install/baseoa/";
    described.demoPattern = "*.dm_71";
    EXPECT_EQ(demoEntries(quake3Profile(), described, false), std::vector<std::string>{"shipped.dm_71"});
}
#endif
