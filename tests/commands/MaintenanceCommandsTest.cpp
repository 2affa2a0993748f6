// The maintenance commands of the "Miscellaneous" page: restoring the game's
// configuration from a picked file, and removing the program's "dvl_" files
// from the data folder, including what the user is told when a file cannot be
// copied or deleted.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/FileSystem.h"
#include "run/GeneratedFiles.h"
#include "support/MemoryView.h"
#include "support/RecordingPlatform.h"
#include "support/TempDir.h"
#include "ui/MaintenanceCommands.h"
#include "run/GameConfigBackup.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/Utf8.h"
#endif

using namespace dv;
using namespace dv::test;

namespace {

// Builds a temporary game install for one profile: an "app" folder and "game/<data folder>". The
// App is constructed before the constructor body runs, so the folders do not exist yet while App's
// constructor runs. The install paths are overwritten afterwards, so every command under test sees
// this temporary game folder.
struct Fixture {
    explicit Fixture(const GameProfile& p) : profile(p), app(p, platform, view, dir / "app/") {
        dir.mkdir("app");
        dir.mkdir("game/" + dataFolder());
        app.install.gamePath = dir / "game/";
        // profile.dataFolder keeps its trailing separator, so dataPath ends in one. gameDrive is
        // only the first character of gamePath.
        app.install.dataPath = app.install.gamePath + p.dataFolder;
        app.install.gameDrive = app.install.gamePath.substr(0, 1);
    }
    // Drops the last character of profile.dataFolder, which is treated as the trailing separator.
    // For example, "baseq3/" becomes "baseq3", which suits mkdir and the relative paths built by
    // data().
    std::string dataFolder() const { return profile.dataFolder.substr(0, profile.dataFolder.size() - 1); }
    // Gives a path relative to the temporary folder, in the form TempDir's write, read and exists
    // take. It is not the absolute dataPath.
    std::string data(const std::string& name) const { return "game/" + dataFolder() + "/" + name; }

    // Held by reference, so the profile must outlive the fixture. The tests pass the objects that
    // quake3Profile() and rtcwProfile() return.
    const GameProfile& profile;
    TempDir dir;
    RecordingPlatform platform;
    MemoryView view;
    // Declared last so that dir, platform and view are already constructed when App receives them.
    // Members are built in declaration order, whatever the order of the initialiser list.
    App app;
};

#ifdef _WIN32
// Holds a file open without sharing it for writing or deleting, so that it
// cannot be replaced or deleted until the end of the test.
struct Immutable {
    // Only FILE_SHARE_READ is granted, so any later open for writing or deleting fails while the
    // handle stays open. ok records whether the open itself worked, and the tests skip when it did
    // not.
    explicit Immutable(const std::string& path)
        : handle(CreateFileW(wideText(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr)),
          ok(handle != INVALID_HANDLE_VALUE) {}
    // The handle is closed only when the open succeeded, because an INVALID_HANDLE_VALUE must not
    // be passed to CloseHandle.
    ~Immutable() {
        if (ok) CloseHandle(handle);
    }
    HANDLE handle;
    bool ok;
};
// Skip reason given by the tests when Immutable could not take hold of the file.
const char* const kNoLock = "the file could not be held open";
#else
// Marks a file immutable so that even root cannot replace or delete it, and
// clears the mark again at the end of the test. `ok` is false where the file
// system does not support the mark.
struct Immutable {
    // ok is true only when the shell command exits with status 0. chattr's error output is
    // discarded, so an unsupported file system just leaves ok false.
    explicit Immutable(std::string p) : path(std::move(p)) {
        ok = std::system(("chattr +i '" + path + "' 2>/dev/null").c_str()) == 0;
    }
    // The mark is cleared only if this object set it. Otherwise the file could not be deleted
    // again when the test ends.
    ~Immutable() {
        if (ok) (void)std::system(("chattr -i '" + path + "' 2>/dev/null").c_str());
    }
    std::string path;
    bool ok = false;
};
// Skip reason used on this platform when chattr +i fails.
const char* const kNoLock = "chattr +i is not supported on this file system";
#endif

// The two editions that the table-style tests loop over, so each expectation is checked once per
// profile.
const GameProfile* editions[] = {&quake3Profile(), &rtcwProfile()};

} // namespace

// ---------------------------------------------------------------- removal

TEST(RemoveDvlFiles, DeletesOnlyExactPrefixAndKeepsTheBackup) {
    // Runs once per edition with a fresh fixture. Only names starting with lowercase "dvl_" go,
    // including a file named exactly "dvl_". Case variants and "xdvl_z.cfg" stay, and so does
    // "dvl_folder", because only files are removed. The live configuration and its backup keep
    // their contents.
    for (const GameProfile* p : editions) {
        Fixture f(*p);
        for (const char* n : {"dvl_lo.cfg", "dvl_3.lo", "dvl_", "dvl_120602_191502.txt", "DVL_hi.cfg", "Dvl_x.cfg",
                              "dVl_y", "xdvl_z.cfg", "autoexec.cfg"})
            f.dir.write(f.data(n), "x");
        f.dir.write(f.data(p->liveConfig), "live");
        f.dir.write(f.data(p->configBackup), "backup");
        f.dir.write(f.data("dvl_folder/inner.txt"), "kept");  // a folder is not a file

        removeBenchmarkFiles(f.app);

        for (const char* gone : {"dvl_lo.cfg", "dvl_3.lo", "dvl_", "dvl_120602_191502.txt"})
            EXPECT_FALSE(f.dir.exists(f.data(gone))) << p->id << " " << gone;
        for (const char* kept : {"DVL_hi.cfg", "Dvl_x.cfg", "dVl_y", "xdvl_z.cfg", "autoexec.cfg", "dvl_folder/inner.txt"})
            EXPECT_TRUE(f.dir.exists(f.data(kept))) << p->id << " " << kept;
        EXPECT_EQ(f.dir.read(f.data(p->configBackup)), "backup");
        EXPECT_EQ(f.dir.read(f.data(p->liveConfig)), "live");

        // Exactly one message is shown, the profile's plain OK notice with no icon, so success
        // raises no second dialog.
        ASSERT_EQ(f.platform.messages.size(), 1u);
        EXPECT_EQ(f.platform.messages[0].text, p->removalDoneMessage);
        EXPECT_EQ(f.platform.messages[0].title, p->appTitle);
        EXPECT_EQ(f.platform.messages[0].buttons, Buttons::OK);
        EXPECT_EQ(f.platform.messages[0].icon, Icon::None);
    }
}

// Nothing in the folder matches the prefix, yet the usual done message is shown. The live
// configuration is left alone.
TEST(RemoveDvlFiles, SaysDoneAlsoWhenNothingMatched) {
    Fixture f(quake3Profile());
    f.dir.write(f.data("q3config.cfg"), "live");
    removeBenchmarkFiles(f.app);
    ASSERT_EQ(f.platform.messages.size(), 1u);
    EXPECT_EQ(f.platform.messages[0].text, "All Druvalo files removed from the ..\\BaseQ3\\  directory");
    EXPECT_TRUE(f.dir.exists(f.data("q3config.cfg")));
}

// With the data folder deleted, the message must not be the done text. It must carry "ERROR:", the
// data path and "No files were removed.", under the critical icon.
TEST(RemoveDvlFiles, MissingDataFolderIsReportedNotCalledDone) {
    Fixture f(rtcwProfile());
    std::filesystem::remove_all(f.dir / "game/Main");
    removeBenchmarkFiles(f.app);
    ASSERT_EQ(f.platform.messages.size(), 1u);
    const MessageSpec& m = f.platform.messages[0];
    EXPECT_NE(m.text, rtcwProfile().removalDoneMessage);
    EXPECT_NE(m.text.find("ERROR:"), std::string::npos) << m.text;
    EXPECT_NE(m.text.find(f.app.install.dataPath), std::string::npos) << m.text;
    EXPECT_NE(m.text.find("No files were removed."), std::string::npos) << m.text;
    EXPECT_EQ(m.icon, Icon::Critical);
}

// Calls the two lower-level steps directly so that a file can disappear between the listing and
// the deletion. The stale name must land in failed with a non-empty reason, and the remaining
// names are still removed in the order a then c. "q3config.bak" has no prefix and is neither
// removed nor reported.
TEST(RemoveDvlFiles, FileVanishedAfterListingIsReportedAndOthersStillRemoved) {
    Fixture f(quake3Profile());
    for (const char* n : {"dvl_a.cfg", "dvl_b.cfg", "dvl_c.cfg", "q3config.bak"}) f.dir.write(f.data(n), "x");
    std::vector<std::string> listing = listFiles(f.app.install.dataPath);
    std::filesystem::remove(f.dir / f.data("dvl_b.cfg"));  // gone between listing and deletion

    RemovalResult r = removeGeneratedFiles(f.app.install.dataPath, listing);

    EXPECT_TRUE(r.folderFound);
    EXPECT_EQ(r.removed, (std::vector<std::string>{"dvl_a.cfg", "dvl_c.cfg"}));
    ASSERT_EQ(r.failed.size(), 1u);
    EXPECT_EQ(r.failed[0].name, "dvl_b.cfg");
    EXPECT_FALSE(r.failed[0].reason.empty());
    EXPECT_FALSE(f.dir.exists(f.data("dvl_c.cfg")));
    EXPECT_TRUE(f.dir.exists(f.data("q3config.bak")));
}

// Locks the middle file of three. Skips rather than fails where the lock cannot be taken, since
// the test would then prove nothing.
TEST(RemoveDvlFiles, UndeletableFileIsNamedAndNoSuccessIsShown) {
    Fixture f(quake3Profile());
    for (const char* n : {"dvl_a.cfg", "dvl_locked.cfg", "dvl_z.cfg"}) f.dir.write(f.data(n), "x");
    Immutable lock(f.dir / f.data("dvl_locked.cfg"));
    if (!lock.ok) GTEST_SKIP() << kNoLock;

    removeBenchmarkFiles(f.app);

    EXPECT_TRUE(f.dir.exists(f.data("dvl_locked.cfg")));
    EXPECT_FALSE(f.dir.exists(f.data("dvl_a.cfg")));
    EXPECT_FALSE(f.dir.exists(f.data("dvl_z.cfg")));
    ASSERT_EQ(f.platform.messages.size(), 1u);
    const MessageSpec& m = f.platform.messages[0];
    // rfind(prefix, 0) == 0 holds only when the text starts with prefix. So the message must open
    // with the error header, the data path and the locked file's name followed by "  (".
    EXPECT_EQ(m.text.rfind("ERROR:  These Druvalo files could not be removed from\r\n" + f.app.install.dataPath +
                               "\r\n\r\ndvl_locked.cfg  (",
                           0),
              0u)
        << m.text;
    // The two files that were deleted are counted as "2 other" in the same message rather than in
    // a second dialog.
    EXPECT_NE(m.text.find("\r\n\r\n2 other Druvalo files were removed."), std::string::npos) << m.text;
    EXPECT_EQ(m.icon, Icon::Critical);
    EXPECT_EQ(m.title, "Druvalo");
}

// ---------------------------------------------------------------- restore

TEST(RestoreConfig, CancelSaysSoAndCopiesNothing) {
    // Nothing is queued in platform.files, so the file dialog returns an empty name. The recorded
    // dialog entry pairs the "*.*" filter with the data path.
    Fixture f(quake3Profile());
    f.dir.write(f.data("q3config.cfg"), "live");
    restoreChosenConfig(f.app);  // no file queued: the dialog returns an empty name
    ASSERT_EQ(f.platform.fileDialogs.size(), 1u);
    EXPECT_EQ(f.platform.fileDialogs[0], "*.*|" + f.app.install.dataPath);
    ASSERT_EQ(f.platform.messages.size(), 1u);
    EXPECT_EQ(f.platform.messages[0].text, "Action Canceled");
    EXPECT_EQ(f.platform.messages[0].title, "Druvalo");
    EXPECT_EQ(f.dir.read(f.data("q3config.cfg")), "live");
}

// Answer No is queued. The only message must be the confirmation question itself, with Yes/No
// buttons, the critical icon, No as default and help topic 1000. Its text says "q3config" for both
// editions.
TEST(RestoreConfig, NoLeavesTheConfigurationAndShowsNothingMore) {
    for (const GameProfile* p : editions) {
        Fixture f(*p);
        f.dir.write(f.data(p->liveConfig), "live");
        std::string chosen = f.dir.write(f.data(p->configBackup), "backup");
        f.platform.files.push_back(chosen);
        f.platform.answers.push_back(Answer::No);

        restoreChosenConfig(f.app);

        ASSERT_EQ(f.platform.messages.size(), 1u) << p->id;
        const MessageSpec& q = f.platform.messages[0];
        EXPECT_EQ(q.text, "You have chosen to over-write q3config with:  " + chosen);
        EXPECT_EQ(q.title, p->restoreQuestionTitle);
        EXPECT_EQ(q.buttons, Buttons::YesNo);
        EXPECT_EQ(q.icon, Icon::Critical);
        EXPECT_EQ(q.defaultButton, Answer::No);
        EXPECT_EQ(q.helpFile, "DEMO.HLP");
        EXPECT_EQ(q.helpTopic, 1000);
        EXPECT_EQ(f.dir.read(f.data(p->liveConfig)), "live");
    }
}

// The NUL is appended with + '\0' because a string literal would end at it. Any text-mode
// conversion of line ends or bytes above 127 would make the read-back differ.
TEST(RestoreConfig, YesCopiesThePickedFileByteForByte) {
    // CR LF and bare LF, a NUL, bytes above 127: copied as they are.
    const std::string bytes = std::string("seta r_mode \"3\"\r\nbind x \"say \xE9\xFF\"\n") + '\0' + "unbindall\r\n\r\n";
    for (const GameProfile* p : editions) {
        Fixture f(*p);
        f.dir.write(f.data(p->liveConfig), "changed by the benchmark");
        // The picked file lies outside the data folder and has a space in its name. The later
        // check confirms the source is left unchanged.
        std::string chosen = f.dir.write("elsewhere/my backup.cfg", bytes);  // any file, anywhere
        f.platform.files.push_back(chosen);
        f.platform.answers.push_back(Answer::Yes);

        restoreChosenConfig(f.app);

        EXPECT_EQ(f.dir.read(f.data(p->liveConfig)), bytes) << p->id;
        EXPECT_EQ(f.dir.read("elsewhere/my backup.cfg"), bytes);
        // Two messages: the question, then the success notice under the profile's title.
        ASSERT_EQ(f.platform.messages.size(), 2u);
        EXPECT_EQ(f.platform.messages[1].text, "Q3Config backup restored successfully.");
        EXPECT_EQ(f.platform.messages[1].title, p->appTitle);
        EXPECT_EQ(f.platform.messages[1].icon, Icon::None);
    }
}

// The live configuration does not exist beforehand. Answering Yes creates it from the picked
// backup.
TEST(RestoreConfig, YesCreatesTheConfigurationWhenItIsMissing) {
    Fixture f(quake3Profile());
    f.platform.files.push_back(f.dir.write(f.data("q3config.bak"), "backup"));
    f.platform.answers.push_back(Answer::Yes);
    restoreChosenConfig(f.app);
    EXPECT_EQ(f.dir.read(f.data("q3config.cfg")), "backup");
    EXPECT_EQ(f.platform.messages.back().text, "Q3Config backup restored successfully.");
}

// Two failure cases in one table: the picked file deleted after being chosen, and the data folder
// removed.
TEST(RestoreConfig, FailuresNameTheFileAndLeaveTheConfiguration) {
    struct Case {
        const char* what;
        bool pickMissingFile;
        bool removeDataFolder;
        const char* expect;  // found in the message
    };
    const Case cases[] = {
        {"picked file gone", true, false, "ERROR:  The file you picked could not be read:\r\n"},
        {"data folder gone", false, true, "ERROR:  The game's data folder was not found:\r\n"},
    };
    for (const Case& c : cases) {
        Fixture f(quake3Profile());
        f.dir.write(f.data("q3config.cfg"), "live");
        std::string chosen = f.dir.write("saved.cfg", "saved");
        // Removing the file after TempDir::write returned its path makes the dialog hand back a
        // name that no longer exists.
        if (c.pickMissingFile) std::filesystem::remove(chosen);
        if (c.removeDataFolder) std::filesystem::remove_all(f.dir / "game/baseq3");
        f.platform.files.push_back(chosen);
        f.platform.answers.push_back(Answer::Yes);

        restoreChosenConfig(f.app);

        // The first message is the Yes/No question and the second is the outcome, which must name
        // the picked file or the data path and never claim success.
        ASSERT_EQ(f.platform.messages.size(), 2u) << c.what;
        const std::string& text = f.platform.messages[1].text;
        EXPECT_NE(text.find(c.expect), std::string::npos) << c.what << ": " << text;
        EXPECT_NE(text.find(c.pickMissingFile ? chosen : f.app.install.dataPath), std::string::npos) << text;
        EXPECT_EQ(text.find("successfully"), std::string::npos) << text;
        EXPECT_EQ(f.platform.messages[1].icon, Icon::Critical);
        // When the data folder itself was removed, the configuration went with it, so only its
        // absence can be checked.
        if (c.removeDataFolder) {
            EXPECT_FALSE(f.dir.exists("game/baseq3"));
        } else {
            EXPECT_EQ(f.dir.read(f.data("q3config.cfg")), "live");
        }
    }
}

// Uses the RTCW profile so the message names wolfconfig_mp.cfg and the title is "Druvalo-RTCW".
// The live file is locked before the backup is picked.
TEST(RestoreConfig, ReadOnlyConfigurationIsReportedAndKept) {
    Fixture f(rtcwProfile());
    f.dir.write(f.data("wolfconfig_mp.cfg"), "live");
    Immutable lock(f.dir / f.data("wolfconfig_mp.cfg"));
    if (!lock.ok) GTEST_SKIP() << kNoLock;
    f.platform.files.push_back(f.dir.write(f.data("wolfconfig_mp.bak"), "backup"));
    f.platform.answers.push_back(Answer::Yes);

    restoreChosenConfig(f.app);

    EXPECT_EQ(f.dir.read(f.data("wolfconfig_mp.cfg")), "live");
    ASSERT_EQ(f.platform.messages.size(), 2u);
    // The full text is compared: the file name, its full path, then the read-only/in-use
    // explanation.
    EXPECT_EQ(f.platform.messages[1].text, "ERROR:  wolfconfig_mp.cfg could not be replaced:\r\n" +
                                               f.app.install.dataPath +
                                               "wolfconfig_mp.cfg\r\n\r\nThe file may be read-only or in use by "
                                               "the game.  It was not changed.");
    EXPECT_EQ(f.platform.messages[1].title, "Druvalo-RTCW");
    // No temporary file is left behind in the data folder.
    EXPECT_EQ(listFiles(f.app.install.dataPath), (std::vector<std::string>{"wolfconfig_mp.bak", "wolfconfig_mp.cfg"}));
}
