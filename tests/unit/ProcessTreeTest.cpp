/*
 * Starts real shell commands through startProcessTree on systems other than Windows and checks
 * three things. The first is the exit code that running() reports once the process ends, where a
 * process ended by a signal reports 128 plus the signal number. The second is that endAll also
 * ends a child of the program that ignores SIGTERM. The third is that a program that cannot start
 * gives nothing back and fills the error text. Two helpers poll: alive reads a process's state
 * from /proc, and within retries a condition every 20 ms until a deadline.
 */
#include "platform/ProgramStart.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include "support/TempDir.h"

namespace dv {

namespace {

// Whether process `pid` is still alive (a zombie waiting for its parent is not).
bool alive(int pid) {
    // A zombie still answers kill(pid, 0), so the state in /proc is read first; kill is used only
    // where the stat file cannot be opened.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    if (!stat) return kill(pid, 0) == 0;
    std::string line;
    std::getline(stat, line);
    // The state letter sits two characters after the last ')', because the command name in
    // parentheses may itself hold spaces or ')'.
    auto close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
}

template <class F>
bool within(double seconds, F done) {
    // True as soon as done() holds; false once the given seconds have passed without it.
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

} // namespace

TEST(ProcessTree, ReportsTheExitCodeOnceEnded) {
    struct Case {
        const char* command;
        int code;
    } cases[] = {{"sh -c \"exit 0\"", 0}, {"sh -c \"exit 7\"", 7}, {"sh -c \"kill -SEGV $$\"", 128 + SIGSEGV}};
    for (const Case& c : cases) {
        auto game = startProcessTree(c.command, "");
        ASSERT_TRUE(game) << c.command;
        int code = -1;
        EXPECT_TRUE(within(10, [&] { return !game->running(code); })) << c.command;
        EXPECT_EQ(code, c.code) << c.command;
        // Asked again, the same answer.
        EXPECT_FALSE(game->running(code));
        EXPECT_EQ(code, c.code) << c.command;
    }
}

TEST(ProcessTree, EndAllEndsWhatTheProgramStarted) {
    test::TempDir dir;
    // The program starts a child of its own that ignores SIGTERM, notes its
    // number, and waits.
    auto game = startProcessTree("sh -c \"trap '' TERM; sleep 60 & echo $! >child.pid; wait\"", dir.folder());
    ASSERT_TRUE(game);
    int child = 0;
    ASSERT_TRUE(within(10, [&] {
        std::ifstream in(dir / "child.pid");
        return static_cast<bool>(in >> child);
    }));
    int code = -1;
    EXPECT_TRUE(game->running(code));
    EXPECT_TRUE(alive(child));
    // The child ignores SIGTERM, so it only ends if endAll goes further than that signal.
    game->endAll();
    EXPECT_FALSE(game->running(code));
    EXPECT_TRUE(within(5, [&] { return !alive(child); })) << "the program's child outlived it";
}

TEST(ProcessTree, AProgramThatCannotStartIsReported) {
    std::string error;
    EXPECT_FALSE(startProcessTree("/nowhere/no-such-game", "", &error));
    EXPECT_FALSE(error.empty());
}

} // namespace dv
#endif
