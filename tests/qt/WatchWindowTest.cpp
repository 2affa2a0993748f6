// A watched benchmark in the real window on the Qt platform services: a real
// game process (a script standing in for the game, writing its dumps with
// pauses), the real clock and ticker. Only the dialogs are answered by the test.
#include <gtest/gtest.h>

#ifndef _WIN32

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/FileSystem.h"
#include "platform/qt/QtPlatform.h"
#include "profile/GameProfile.h"
#include "support/TempDir.h"
#include "ui/qt/MainWindow.h"

using namespace dv;

namespace {

class AnsweringPlatform : public QtPlatform {
public:
    Answer message(const MessageSpec& box) override {
        messages.push_back(box.text);
        return box.buttons == Buttons::OK ? Answer::OK : Answer::Yes;
    }
    std::string inputBox(const std::string&, const std::string&, const std::string&) override { return "qt"; }
    // The tests run side by side: each is the only instance it knows of.
    bool otherInstanceRunning() override { return false; }
    std::vector<std::string> messages;
};

// A game folder whose quake3.exe is a script: it writes the benchmark's four
// dumps a second apart (after `pause` seconds before the second one), changes
// the configuration, and quits.
void layOutGame(const test::TempDir& dir, int pause) {
    namespace fs = std::filesystem;
    fs::create_directories(dir.path() / "game/baseq3/demos");
    fs::create_directories(dir.path() / "app/User Settings");
    fs::create_directories(dir.path() / "app/User Results");
    std::ofstream(dir.path() / "game/baseq3/pak7.pk3").put('x');
    std::ofstream(dir.path() / "game/baseq3/demos/x.dm_67").put('x');
    std::ofstream(dir.path() / "game/baseq3/q3config.cfg", std::ios::binary) << "seta r_picmip \"3\"\r\nseta name \"P\"";
    std::ofstream(dir.path() / "app/Q3_path.ini", std::ios::binary) << dir.folder() << "game/\r\n";
    std::ofstream(dir.path() / "app/user1.ini", std::ios::binary) << "N16U68XH467\r\n";
    std::ofstream game(dir.path() / "game/quake3.exe");
    game << "#!/bin/sh\n"
            "d=baseq3\n"
            "dump() { printf 'MODE: %s, %s x %s fullscreen\\n1260 frames, 33.2 seconds: %s fps\\n' \"$2\" \"$3\" \"$4\" \"$5\" >\"$d/$1\"; }\n"
            "echo $$ >game.pid\n"
            "sleep 1; dump dvl_3_1.lo 3 640 480 40.1\n"
            "sleep " << pause << " & echo $! >child.pid; wait\n"
            "dump dvl_3_2.lo 3 640 480 40.3\n"
            "sleep 1; dump dvl_6_1.lo 6 1024 768 30.2\n"
            "sleep 1; dump dvl_6_2.lo 6 1024 768 30.4\n"
            "printf 'seta r_picmip \"1\"\\n' >$d/q3config.cfg\n";
    game.close();
    fs::permissions(dir.path() / "game/quake3.exe", fs::perms::owner_all);
}

void choose(MainWindow& form) {
    form.setValue("opt_watch", 1);
    for (const char* off : {"Check4", "Check8", "Check9", "Check_hi", "Check_max"}) form.setValue(off, 0);
    form.setValue("run2", 1);
    form.setValue("Option1", 1);
}

// Runs the event loop until `done` or `seconds` have passed.
template <class F>
bool runUntil(double seconds, F done) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > seconds * 1000) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

std::string fileText(const std::string& path) {
    std::string s;
    readFile(path, s);
    return s;
}

} // namespace

TEST(WatchWindow, RunToTheReportWithoutAnotherClick) {
    test::TempDir dir;
    layOutGame(dir, 1);
    const std::string original = fileText(dir / "game/baseq3/q3config.cfg");
    AnsweringPlatform platform;
    MainWindow form(quake3Profile(), platform, dir / "app/");
    ASSERT_TRUE(form.load());
    form.show();
    choose(form);
    form.click("RUN");
    ASSERT_TRUE(form.visible("WatchFrame"));
    EXPECT_FALSE(form.visible("SSTab1"));
    EXPECT_FALSE(form.enabled("RUN"));
    // The progress as the dumps come: a picture of the window at half way.
    ASSERT_TRUE(runUntil(20, [&] { return form.text("WatchDone").rfind("2 of 4", 0) == 0; }));
    EXPECT_EQ(form.text("WatchDone"), "2 of 4 done (50%)");
    EXPECT_EQ(form.text("WatchPlay"), "Playing 3 of 4: Normal, 1024x768, run 1 of 2");
    EXPECT_EQ(form.text("WatchLeft").rfind("Time left: about 0:0", 0), 0u) << form.text("WatchLeft");
    if (const char* shot = std::getenv("DRUVALO_WATCH_SCREENSHOT")) form.grab().save(shot);
    ASSERT_TRUE(runUntil(20, [&] { return !form.visible("WatchFrame"); }));
    EXPECT_TRUE(form.visible("SSTab1"));
    EXPECT_EQ(form.text("SSTab1"), "Compile Results");
    // The report is archived under the real clock's name.
    EXPECT_EQ(form.text("resultsloc").rfind(dir / "app/User Results/dvl_", 0), 0u) << form.text("resultsloc");
    EXPECT_TRUE(std::filesystem::exists(form.text("resultsloc")));
    EXPECT_NE(form.text("ResultsText").find("AVERAGE FPS:   40.20"), std::string::npos) << form.text("ResultsText");
    EXPECT_EQ(fileText(dir / "game/baseq3/q3config.cfg"), original);
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_EQ(platform.messages.back().rfind("q3config.bak has been restored to q3config.cfg", 0), 0u);
}

TEST(WatchWindow, StopEndsTheGameAndWhatItStarted) {
    test::TempDir dir;
    layOutGame(dir, 120);
    const std::string original = fileText(dir / "game/baseq3/q3config.cfg");
    AnsweringPlatform platform;
    MainWindow form(quake3Profile(), platform, dir / "app/");
    ASSERT_TRUE(form.load());
    choose(form);
    form.click("RUN");
    ASSERT_TRUE(runUntil(20, [&] { return form.text("WatchDone").rfind("1 of 4", 0) == 0; }));
    int child = std::stoi("0" + fileText(dir / "game/child.pid"));
    ASSERT_GT(child, 0);
    EXPECT_EQ(kill(child, 0), 0);
    form.click("WatchStop");
    EXPECT_FALSE(form.visible("WatchFrame"));
    // The game's own child has ended with it (at most a zombie for init to reap).
    EXPECT_TRUE(runUntil(5, [&] {
        std::ifstream stat("/proc/" + std::to_string(child) + "/stat");
        std::string line;
        return !stat || !std::getline(stat, line) || line.find(") Z") != std::string::npos;
    }));
    EXPECT_EQ(fileText(dir / "game/baseq3/q3config.cfg"), original);
    EXPECT_TRUE(std::filesystem::exists(form.text("resultsloc"))) << form.text("resultsloc");
    EXPECT_NE(form.text("ResultsText").find("40.1"), std::string::npos);
}

#endif
