// The services the program needs from the operating system and the desktop.
// The programs use the Qt implementation; the scenario harness swaps in a
// scripted one. Everything above this layer is plain C++.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/MachineInfo.h"

namespace dv {

enum class Buttons { OK, OKCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Answer { OK, Cancel, Yes, No, Retry, Abort, Ignore };

struct MessageSpec {
    std::string text;
    std::string title;
    Buttons buttons = Buttons::OK;
    Icon icon = Icon::None;
    Answer defaultButton = Answer::OK;
    std::string helpFile;   // empty: no help file
    int helpTopic = 0;
};

// A value read from the registry (HKEY_LOCAL_MACHINE only).
struct RegistryValue {
    enum class Kind { Missing, String, Number, Other };
    Kind kind = Kind::Missing;
    std::string text;        // Kind::String: the text, without its terminating NUL
    std::uint32_t number = 0; // Kind::Number
};

struct DateTime {
    int year = 2002, month = 12, day = 6, hour = 19, minute = 15, second = 2;
};

// A program started to be watched: polled for its end, and ended together
// with every process it started.
class WatchedProgram {
public:
    virtual ~WatchedProgram() = default;
    // True while the program runs; once it has ended, false with `exitCode`
    // set (128 + the signal's number when a signal ended it).
    virtual bool running(int& exitCode) = 0;
    // Ends the program and every process it started, and waits for its end.
    virtual void endAll() = 0;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Modal message box; returns the button pressed.
    virtual Answer message(const MessageSpec& box) = 0;
    // One-line input box; Cancel returns an empty text.
    virtual std::string inputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) = 0;
    // Open-file dialog named `dialogName` (the window's dialog control);
    // returns the chosen full path, or an empty text when cancelled.
    virtual std::string openFile(const std::string& dialogName, const std::string& filter,
                                 const std::string& initialFolder) = 0;
    virtual RegistryValue readRegistry(const std::string& key, const std::string& valueName) = 0;
    // The local date and time now.
    virtual DateTime now() = 0;
    // The system's long date format for `t` (English: "Friday, December 06, 2002").
    virtual std::string longDate(const DateTime& t) = 0;
    // Whether an earlier instance of this program is already running.
    virtual bool otherInstanceRunning() = 0;
    // Starts a program without waiting; false when it could not be started.
    virtual bool startProgram(const std::string& commandLine, const std::string& workingFolder) = 0;
    // The shell's "open" action on a web or mail address; false when the
    // desktop has nothing that opens it.
    virtual bool shellOpen(const std::string& address) = 0;
    // Shows `text`, the contents of the document `path`, in the program's own
    // read-only text viewer (used when the desktop cannot open the document).
    virtual void showText(const std::string& title, const std::string& path, const std::string& text) = 0;
    // Types `keys` (send-keys notation) into the foreground program.
    virtual void sendKeys(const std::string& keys, bool wait) = 0;
    // The machine this program runs on (see readMachineInfo).
    virtual MachineInfo machine() { return readMachineInfo(); }
    // The root folder under which the distribution installs its packages
    // ("/"), where installed games are looked for; empty for none.
    virtual std::string systemRoot() { return {}; }

    // Starts a program to be watched; nullptr when it could not be started.
    virtual std::unique_ptr<WatchedProgram> startWatched(const std::string& commandLine,
                                                         const std::string& workingFolder) {
        (void)commandLine;
        (void)workingFolder;
        return nullptr;
    }
    // Seconds on a clock that only goes forward, counted from any fixed moment.
    virtual double seconds() { return 0; }
    // Calls `tick` about once a second, between the window's events, until
    // stopTicks(). A new call replaces the earlier ticker.
    virtual void startTicks(std::function<void()> tick) { (void)tick; }
    virtual void stopTicks() {}
};

// Thrown by a platform service that cannot go on (the scenario harness uses it
// when a dialog has no scripted answer). The window stops the running handler.
struct PlatformAbort {
    std::string what;
};

} // namespace dv
