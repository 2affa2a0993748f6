// Runs a scenario script against the real main window with scripted platform
// services, writing the transcript.
#pragma once

#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/scripted/ScriptedPlatform.h"
#include "profile/GameProfile.h"

namespace dv {

class MainWindow;

class Harness {
public:
    Harness(const GameProfile& profile, std::ostream& out);
    ~Harness();

    // Runs the script; returns the exit status (0, or 2 on a script error).
    int run(std::istream& script);

    using Words = std::vector<std::string>;
    using Command = std::function<void(const Words&)>;
    // Adds a command; used by the command tables.
    void add(const std::string& name, Command c) { commands_[name] = std::move(c); }

    // For the commands.
    ScriptedPlatform& platform() { return platform_; }
    MainWindow& form();                      // the running instance; a script error when none
    bool running() const { return form_ != nullptr; }
    void startInstance();
    void endInstance();                 // the user closes the window
    void afterAction();                 // reports an aborted handler or a closed program
    void event(const std::string& line) { platform_.event(line); }
    const GameProfile& profile() const { return profile_; }
    std::string programFolder;

private:
    void addCoreCommands();
    void checkControl(const std::string& name);
    void dropEnded();

    const GameProfile& profile_;
    std::ostream& out_;
    ScriptedPlatform platform_;
    std::unique_ptr<MainWindow> form_;
    std::map<std::string, Command> commands_;
    bool endedPrinted_ = false;
};

// Adds commands that belong to later features (comparison view and the like).
void addExtraCommands(Harness& h);
// The commands that drive a watched benchmark: the clock, the game's files, its end.
void addWatchCommands(Harness& h);

// Word checks for the command tables, failing with a ScriptError: exactly `n`
// words (the message shows `usage`), and a word that is a whole number.
void need(const Harness::Words& w, std::size_t n, const char* usage);
int toInt(const std::string& word);

} // namespace dv
