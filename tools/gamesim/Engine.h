// The stand-in's engine: a command buffer run frame by frame, cvars, a console
// that keeps its last lines, demo plays, console dumps and the configuration
// file, behaving as the game does for the benchmark scripts.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/gamesim/GamesimOptions.h"

namespace gamesim {

enum class Outcome { Running, Quit, Idle, PlayLimit, Runaway };

class Engine {
public:
    Engine(Options options, std::filesystem::path dataPath, std::string configFile);

    // Runs start-up and then frames until the game quits or can go no further.
    Outcome run();

    // For tests of the engine itself.
    const std::vector<std::string>& console() const { return console_; }
    std::string cvar(const std::string& name) const;

private:
    struct Cvar {
        std::string name;
        std::string value;
        bool archive = false;
    };

    void print(const std::string& text);
    void addText(const std::string& text);
    void insertText(const std::string& text);
    void executeBuffer();
    void execute(const std::string& command);
    void setCvar(const std::string& name, const std::string& value, bool archive);
    bool readDataFile(const std::string& name, std::string& content) const;

    void cmdExec(const std::vector<std::string>& w);
    void cmdVidRestart();
    void cmdDemo(const std::vector<std::string>& w);
    void cmdCondump(const std::vector<std::string>& w);
    void cmdQuit();
    void finishDemo();
    void printModeLine(int mode);
    bool writeConfig();

    Options options_;
    std::filesystem::path dataPath_;
    std::string configFile_;
    std::map<std::string, Cvar> cvars_;           // by lower-case name
    std::map<std::string, std::string> bindings_; // key -> command
    std::vector<std::string> console_;
    std::string partialLine_;
    std::string buffer_;
    int wait_ = 0;
    bool aborted_ = false;   // a dropped command ends this frame's run of the buffer
    bool demoPlaying_ = false;
    int demoFramesLeft_ = 0;
    long plays_ = 0;
    int appliedMode_ = 3;    // the mode of the last video start
    int width_ = 640, height_ = 480;
    int customWidth_ = 1600, customHeight_ = 1024;  // r_customwidth/height at the last video start
    long commandsThisFrame_ = 0;
    Outcome outcome_ = Outcome::Running;
};

} // namespace gamesim
