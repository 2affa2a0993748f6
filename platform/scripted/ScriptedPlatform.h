// Platform services answered from a scenario script, with every dialog and
// every program start written to the transcript.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "platform/Platform.h"

namespace dv {

// Quotes a text for the transcript: "..." with \" \\ \r \n \t \b escapes.
std::string quoteText(const std::string& text);

class ScriptedPlatform : public Platform {
public:
    explicit ScriptedPlatform(std::ostream& out) : out_(out) {}

    // Setup.
    void setRegistry(const std::string& key, const std::string& name, const RegistryValue& value);
    // Where installed games are looked for; none until a script names a root.
    void setSystemRoot(const std::string& root) { systemRoot_ = root; }
    std::string systemRoot() override { return systemRoot_; }
    void setOtherInstance(bool running) { otherInstance_ = running; }
    void setClock(const DateTime& t) { clock_ = t; }
    // Whether the desktop opens documents ("notepad.exe PATH") and addresses.
    void setDesktopOpens(bool opens) { desktopOpens_ = opens; }

    // Queued answers.
    void queueAnswer(Answer a) { answers_.push_back(a); }
    void queueInput(const std::string& text, bool cancel) { inputs_.push_back({text, cancel}); }
    void queueOpenFile(const std::string& path, bool cancel) { files_.push_back({path, cancel}); }
    // A description of the answers still queued; empty when none.
    std::string leftOver() const;

    // The last started program.
    bool hasStarted() const { return started_; }
    const std::string& lastCommand() const { return lastCommand_; }
    const std::string& lastFolder() const { return lastFolder_; }

    // The game started to be watched, as the script sees it: running until
    // the script ends it (or the program stops it).
    struct WatchedGame {
        bool running = true;
        int exitCode = 0;
    };
    // The last game started to be watched; nullptr when none was.
    std::shared_ptr<WatchedGame> watchedGame() const { return watched_; }
    // Moves the monotonic clock on by whole seconds, running the ticker after
    // each one; `afterTick` runs after each tick and returns false to stop.
    void advance(int seconds, const std::function<bool()>& afterTick);
    bool ticking() const { return static_cast<bool>(tick_); }

    // Writes one transcript line.
    void event(const std::string& line);

    Answer message(const MessageSpec& box) override;
    std::string inputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) override;
    std::string openFile(const std::string& dialogName, const std::string& filter,
                         const std::string& initialFolder) override;
    RegistryValue readRegistry(const std::string& key, const std::string& valueName) override;
    DateTime now() override { return clock_; }
    std::string longDate(const DateTime& t) override;
    bool otherInstanceRunning() override { return otherInstance_; }
    bool startProgram(const std::string& commandLine, const std::string& workingFolder) override;
    bool shellOpen(const std::string& address) override;
    void showText(const std::string& title, const std::string& path, const std::string& text) override;
    void sendKeys(const std::string& keys, bool wait) override;
    // A fixed machine, so transcripts and files do not depend on the one running the tests.
    MachineInfo machine() override { return {"Scripted CPU 3.0GHz", 4, 8192, "Scripted OS 1.0"}; }
    std::unique_ptr<WatchedProgram> startWatched(const std::string& commandLine,
                                                 const std::string& workingFolder) override;
    double seconds() override { return seconds_; }
    void startTicks(std::function<void()> tick) override { tick_ = std::move(tick); }
    void stopTicks() override { tick_ = nullptr; }

private:
    struct Queued {
        std::string text;
        bool cancel;
    };
    // The next queued answer of the dialog written as `line`: its text, or
    // empty when it cancels. Throws PlatformAbort when none is queued.
    std::string takeQueued(std::deque<Queued>& queue, const std::string& line);

    std::ostream& out_;
    std::map<std::string, RegistryValue> registry_;
    std::string systemRoot_;
    bool otherInstance_ = false;
    bool desktopOpens_ = true;
    DateTime clock_;
    std::deque<Answer> answers_;
    std::deque<Queued> inputs_;
    std::deque<Queued> files_;
    bool started_ = false;
    std::string lastCommand_, lastFolder_;
    std::shared_ptr<WatchedGame> watched_;
    double seconds_ = 0;
    std::function<void()> tick_;
};

const char* answerName(Answer a);
bool parseAnswer(const std::string& word, Answer& a);

} // namespace dv
