/*
 * Runs a scenario script line by line: each line is split into words and handed to the command
 * registered under its first word, and any ScriptError ends the run with an "error:" transcript
 * line and status 2. The harness holds at most one MainWindow at a time. Commands that act on a
 * control check its name, kind and enabled state first, then call afterAction, which lets Qt
 * process pending events, turns an aborted handler into a script error and drops a window that has
 * ended. Registry values, the clock, dialog answers and started programs are set or queued on the
 * scripted platform before the window uses them.
 */
#include "tools/scenario/Harness.h"

#include <QApplication>
#include <cstdlib>
#include <filesystem>

#include "platform/Paths.h"
#include "platform/ProgramStart.h"
#include "tools/scenario/ScriptReader.h"
#include "tools/scenario/ShowControl.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/SettleLayouts.h"

#include <cstdio>
#include <optional>
#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace dv {

namespace {

// Sends this process's standard output and error (which a started game
// inherits) to a log file while it lives, and puts them back afterwards.
class GameOutputRedirect {
public:
    // Flushing the stdio buffers first keeps text written before the switch going to the old
    // outputs instead of into the log; the file is opened for appending, so repeated runs add to
    // one log.
    explicit GameOutputRedirect(const std::string& path) {
        std::fflush(stdout);
        std::fflush(stderr);
#ifndef _WIN32
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        // When the file cannot be opened, ok_ stays false and nothing is changed, so the
        // destructor restores nothing.
        if (fd < 0) return;
        // These duplicates keep the original outputs open after dup2 replaces descriptors 1 and 2,
        // so the destructor can point them back.
        savedOut_ = ::dup(1);
        savedErr_ = ::dup(2);
        ::dup2(fd, 1);
        ::dup2(fd, 2);
        ::close(fd);
        // Set only on this branch: on Windows ok() stays false, and run-game with a LOGFILE then
        // fails with a script error.
        ok_ = true;
#else
        (void)path;
#endif
    }
    // Flushes again so output the game era left in the stdio buffers lands in the log before the
    // descriptors are switched back.
    ~GameOutputRedirect() {
#ifndef _WIN32
        if (!ok_) return;
        std::fflush(stdout);
        std::fflush(stderr);
        ::dup2(savedOut_, 1);
        ::dup2(savedErr_, 2);
        ::close(savedOut_);
        ::close(savedErr_);
#endif
    }
    // A copy would restore and close the same saved descriptors a second time.
    GameOutputRedirect(const GameOutputRedirect&) = delete;
    GameOutputRedirect& operator=(const GameOutputRedirect&) = delete;
    bool ok() const { return ok_; }

private:
    int savedOut_ = -1;
    int savedErr_ = -1;
    bool ok_ = false;
};

} // namespace

// The count includes the command word itself: "set Name 1" is three words.
void need(const Harness::Words& w, std::size_t n, const char* usage) {
    if (w.size() != n) throw ScriptError(std::string("usage: ") + usage);
}

// The whole word must be a number: "12" gives 12, while "12x" fails because stoi used only 2 of
// its 3 characters. std::stoi reports bad or too large input as invalid_argument or out_of_range,
// both logic_errors; the ScriptError thrown inside is a runtime_error, so it passes through the
// catch unchanged.
int toInt(const std::string& s) {
    try {
        std::size_t used = 0;
        int v = std::stoi(s, &used);
        if (used != s.size()) throw ScriptError("not a number: " + s);
        return v;
    } catch (const std::logic_error&) {
        throw ScriptError("not a number: " + s);
    }
}

// programFolder starts as the working directory; program-folder can replace it before start. Core
// commands are added first, and add overwrites by name, so an extra command with a core command's
// name replaces it.
Harness::Harness(const GameProfile& profile, std::ostream& out)
    : profile_(profile), out_(out), platform_(out) {
    programFolder = std::filesystem::current_path().string();
    addCoreCommands();
    addExtraCommands(*this);
}

Harness::~Harness() = default;

// Every command that goes through form() fails with this message while no instance runs.
MainWindow& Harness::form() {
    if (!form_) throw ScriptError("no instance is running");
    return *form_;
}

// endedPrinted_ is reset for each instance, so the close callback prints "ended" at most once per
// instance.
void Harness::startInstance() {
    if (form_) throw ScriptError("an instance is already running");
    form_ = std::make_unique<MainWindow>(profile_, platform_, withTrailingSep(programFolder));
    endedPrinted_ = false;
    form_->setOnClosed([this] {
        if (!endedPrinted_) {
            endedPrinted_ = true;
            event("ended");
        }
    });
    bool loaded = form_->load();
    afterAction();
    // afterAction may have dropped the window if loading closed it, or may have thrown, so the
    // window is settled and shown only when it still exists and loaded.
    if (loaded && form_) showSettled(*form_);
}

// A window that has already ended is not closed again; either way it is then dropped.
void Harness::endInstance() {
    MainWindow& f = form();
    if (!f.ended()) f.closeAll();
    dropEnded();
}

// Only an ended window is dropped; hiding it before the reset keeps it from staying on screen
// while it is destroyed.
void Harness::dropEnded() {
    if (form_ && form_->ended()) {
        form_->hide();
        form_.reset();
    }
}

// processEvents first runs the Qt work the action queued, so an abort or a close it causes is seen
// here. An abort is reported before the ended window is dropped.
void Harness::afterAction() {
    if (!form_) return;
    QApplication::processEvents();
    if (auto abort = form_->takeAbort()) throw ScriptError(*abort);
    dropEnded();
}

void Harness::checkControl(const std::string& name) {
    if (!form().has(name)) throw ScriptError("unknown control " + name);
}

void Harness::addCoreCommands() {
    add("program-folder", [this](const Words& w) {
        need(w, 2, "program-folder PATH");
        programFolder = w[1];
    });
    // Makes one command per registry value kind; the three registry commands share the usage text
    // and differ only in the kind stored. Only Number parses its word, with stoul.
    auto reg = [this](RegistryValue::Kind kind) {
        return [this, kind](const Words& w) {
            need(w, 4, "registry KEY NAME VALUE");
            RegistryValue v;
            v.kind = kind;
            if (kind == RegistryValue::Kind::Number) {
                try {
                    v.number = static_cast<std::uint32_t>(std::stoul(w[3]));
                } catch (const std::logic_error&) {
                    throw ScriptError("not a number: " + w[3]);
                }
            } else {
                v.text = w[3];
            }
            platform_.setRegistry(w[1], w[2], v);
        };
    };
    add("registry", reg(RegistryValue::Kind::String));
    add("registry-dword", reg(RegistryValue::Kind::Number));
    add("registry-other", reg(RegistryValue::Kind::Other));
    add("system-root", [this](const Words& w) {
        need(w, 2, "system-root FOLDER");
        platform_.setSystemRoot(w[1]);
    });
    add("other-instance", [this](const Words& w) {
        need(w, 2, "other-instance yes|no");
        if (w[1] != "yes" && w[1] != "no") throw ScriptError("other-instance takes yes or no");
        platform_.setOtherInstance(w[1] == "yes");
    });
    add("desktop-opens", [this](const Words& w) {
        need(w, 2, "desktop-opens yes|no");
        if (w[1] != "yes" && w[1] != "no") throw ScriptError("desktop-opens takes yes or no");
        platform_.setDesktopOpens(w[1] == "yes");
    });
    // sscanf must fill all six fields. Each field's range is checked on its own, without regard to
    // the month's length.
    add("clock", [this](const Words& w) {
        need(w, 2, "clock \"YYYY-MM-DD HH:MM:SS\"");
        DateTime t;
        if (std::sscanf(w[1].c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &t.year, &t.month, &t.day, &t.hour, &t.minute,
                        &t.second) != 6 ||
            t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 || t.second > 59)
            throw ScriptError("bad clock value " + w[1]);
        platform_.setClock(t);
    });
    // Queued answers are used by later message boxes in order; any still queued when the script
    // ends make run fail.
    add("answer", [this](const Words& w) {
        need(w, 2, "answer Yes|No|Cancel|OK|Retry|Abort|Ignore");
        Answer a;
        if (!parseAnswer(w[1], a)) throw ScriptError("unknown answer " + w[1]);
        platform_.queueAnswer(a);
    });
    add("input", [this](const Words& w) {
        need(w, 2, "input TEXT");
        platform_.queueInput(w[1], false);
    });
    // The cancel flag, not the empty text, marks this input as cancelled; open-file-cancel works
    // the same way.
    add("input-cancel", [this](const Words& w) {
        need(w, 1, "input-cancel");
        platform_.queueInput("", true);
    });
    add("open-file", [this](const Words& w) {
        need(w, 2, "open-file PATH");
        platform_.queueOpenFile(w[1], false);
    });
    add("open-file-cancel", [this](const Words& w) {
        need(w, 1, "open-file-cancel");
        platform_.queueOpenFile("", true);
    });
    add("start", [this](const Words& w) {
        need(w, 1, "start");
        startInstance();
    });
    add("end", [this](const Words& w) {
        need(w, 1, "end");
        endInstance();
    });
    // checkControl runs first so an unknown name reports "unknown control" before any kind check.
    // Each kind takes its own values: a check box 0 or 1, an option button only 1 (choosing it), a
    // slider a number within its range, so with range 0 to 10, "11" fails.
    add("set", [this](const Words& w) {
        need(w, 3, "set CONTROL VALUE");
        checkControl(w[1]);
        MainWindow& f = form();
        if (!f.enabled(w[1])) throw ScriptError("control " + w[1] + " is disabled");
        switch (f.kind(w[1])) {
        case ControlKind::CheckBox:
            if (w[2] != "0" && w[2] != "1") throw ScriptError("a check box takes 0 or 1");
            f.setValue(w[1], w[2] == "1");
            break;
        case ControlKind::Option:
            if (w[2] != "1") throw ScriptError("an option button takes 1");
            f.setValue(w[1], 1);
            break;
        case ControlKind::TextBox: f.setText(w[1], w[2]); break;
        case ControlKind::Slider: {
            int v = toInt(w[2]), lo = 0, hi = 0;
            f.sliderRange(w[1], lo, hi);
            if (v < lo || v > hi) throw ScriptError("value out of the slider's range");
            f.setValue(w[1], v);
            break;
        }
        default: throw ScriptError("control " + w[1] + " cannot be set");
        }
        afterAction();
    });
    add("type", [this](const Words& w) {
        need(w, 3, "type CONTROL TEXT");
        checkControl(w[1]);
        MainWindow& f = form();
        if (f.kind(w[1]) != ControlKind::TextBox) throw ScriptError("control " + w[1] + " is not a text box");
        if (!f.enabled(w[1])) throw ScriptError("control " + w[1] + " is disabled");
        // Keys are typed one at a time; characters before a rejected one stay typed, and
        // afterAction is not reached.
        for (char c : w[2])
            if (!f.typeKey(w[1], c)) throw ScriptError("control " + w[1] + " does not take typing");
        afterAction();
    });
    add("select", [this](const Words& w) {
        need(w, 3, "select CONTROL ITEM");
        checkControl(w[1]);
        MainWindow& f = form();
        ControlKind k = f.kind(w[1]);
        if (k != ControlKind::List && k != ControlKind::DropDown)
            throw ScriptError("control " + w[1] + " is not a list");
        if (!f.enabled(w[1])) throw ScriptError("control " + w[1] + " is disabled");
        int index = -1;
        // "#N" chooses by zero-based index ("#0" is the first entry); a lone "#" is matched as
        // text. Otherwise the first entry whose text equals the word exactly is chosen.
        if (w[2].size() > 1 && w[2][0] == '#') {
            index = toInt(w[2].substr(1));
            if (index < 0 || index >= f.itemCount(w[1])) throw ScriptError("no entry " + w[2] + " in " + w[1]);
        } else {
            for (int i = 0; i < f.itemCount(w[1]); ++i)
                if (f.item(w[1], i) == w[2]) {
                    index = i;
                    break;
                }
            if (index < 0) throw ScriptError("no entry " + quoteText(w[2]) + " in " + w[1]);
        }
        f.select(w[1], index);
        afterAction();
    });
    add("click", [this](const Words& w) {
        need(w, 2, "click CONTROL");
        checkControl(w[1]);
        MainWindow& f = form();
        if (!f.enabled(w[1])) throw ScriptError("control " + w[1] + " is disabled");
        f.click(w[1]);
        afterAction();
    });
    add("tab", [this](const Words& w) {
        need(w, 3, "tab CONTROL N");
        checkControl(w[1]);
        MainWindow& f = form();
        if (f.kind(w[1]) != ControlKind::TabStrip) throw ScriptError("control " + w[1] + " is not a tab strip");
        // chooseTab reports a missing tab by returning false.
        if (!f.chooseTab(w[1], toInt(w[2]))) throw ScriptError("no tab " + w[2] + " on " + w[1]);
        afterAction();
    });
    // Only reads the control's state, so afterAction is not called.
    add("show", [this](const Words& w) {
        need(w, 2, "show CONTROL");
        checkControl(w[1]);
        event(showControl(form(), w[1]));
    });
    add("run-game", [this](const Words& w) {
        if (w.size() > 3) throw ScriptError("usage: run-game [SECONDS [LOGFILE]]");
        // The game may run 120 seconds unless the script gives another limit; the command and
        // folder are the last ones the program asked the platform to start.
        double limit = 120;
        if (w.size() >= 2) {
            try {
                limit = std::stod(w[1]);
            } catch (const std::logic_error&) {
                throw ScriptError("not a number: " + w[1]);
            }
        }
        if (!platform_.hasStarted()) throw ScriptError("no program has been started");
        int code = 0;
        bool timedOut = false;
        bool ok = false;
        {
            // With LOGFILE the game's console goes there, not into the transcript.
            std::optional<GameOutputRedirect> redirect;
            // The redirect lives only in this block, so standard output, where main writes the
            // transcript, is restored before any error or game-ended line is written.
            if (w.size() == 3) {
                redirect.emplace(w[2]);
                if (!redirect->ok()) throw ScriptError("cannot write the game's log " + w[2]);
            }
            ok = runAndWait(platform_.lastCommand(), platform_.lastFolder(), limit, code, timedOut);
        }
        // A timeout is reported ahead of a failed start.
        if (timedOut) throw ScriptError("game timed out");
        if (!ok) throw ScriptError("the program could not be started: " + platform_.lastCommand());
        event("game-ended code=" + std::to_string(code));
        // A game the program watches has ended for it too.
        if (auto game = platform_.watchedGame()) {
            // Records the end and exit code on the game the program watches, so the program sees
            // it finished.
            game->running = false;
            game->exitCode = code;
        }
    });
}

// Blank and comment lines yield no words and are skipped. UnknownControl from the window becomes a
// script error, and answers left queued after the last line fail the run. Output is flushed on
// both paths before returning 0 or 2.
int Harness::run(std::istream& script) {
    std::string line;
    int lineNo = 0;
    try {
        while (std::getline(script, line)) {
            ++lineNo;
            auto words = splitScriptLine(line);
            if (words.empty()) continue;
            auto it = commands_.find(words[0]);
            if (it == commands_.end()) throw ScriptError("unknown command " + words[0]);
            try {
                it->second(words);
            } catch (const UnknownControl& u) {
                throw ScriptError("unknown control " + u.name);
            }
        }
        std::string left = platform_.leftOver();
        if (!left.empty()) throw ScriptError("answers still queued at the end: " + left);
    } catch (const ScriptError& e) {
        event(std::string("error: ") + e.what());
        out_.flush();
        return 2;
    }
    out_.flush();
    return 0;
}

} // namespace dv
