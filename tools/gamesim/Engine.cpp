/*
 * Simulates a game console for tests: text queued in a command buffer is cut into commands and run
 * a frame at a time, working on cvars, key bindings, script files, demo plays and console dumps.
 * run execs the config file, starts the video (printing a mode line), queues the start commands,
 * then loops frames until a command quits, the play limit stops it, the buffer runs dry or a limit
 * flags a runaway script. Printed text is kept as a bounded list of wrapped lines, which condump
 * writes into the data folder. A demo play lasts a few frames; when it finishes, timedemo prints a
 * result line and nextdemo's text runs. Quitting or reaching the play limit writes bindings and
 * archived cvars back to the config file.
 */
#include "tools/gamesim/Engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/gamesim/CommandText.h"
#include "tools/gamesim/FrameRate.h"

namespace fs = std::filesystem;

namespace gamesim {

namespace {

constexpr std::size_t kConsoleLines = 420;  // what the game's console keeps
constexpr std::size_t kConsoleWidth = 78;   // longer lines wrap
constexpr long kCommandsPerFrame = 100000;  // a script that never waits is runaway
// When the frame loop reaches this many frames without an outcome, run reports Runaway.
constexpr long kMaxFrames = 5000000;
constexpr int kDemoFrames = 3;              // engine frames a timedemo play lasts here

struct ModeSize {
    int width, height;
};
// Indexed by r_mode from 0 to 11; entry 3 (640 x 480) is the fallback for modes out of range.
const ModeSize kModes[] = {{320, 240},  {400, 300},   {512, 384},   {640, 480},
                           {800, 600},  {960, 720},   {1024, 768},  {1152, 864},
                           {1280, 1024}, {1600, 1200}, {2048, 1536}, {856, 480}};

// Rejected: an empty name, a leading slash or backslash, any colon, and any "..", even inside a
// name such as "a..b".
bool safeRelativeName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\' || name.find(':') != std::string::npos) return false;
    return name.find("..") == std::string::npos;
}

// Only a dot after the last separator counts, so "dir.v2/file" has no extension.
bool hasExtension(const std::string& name) {
    auto slash = name.find_last_of("/\\");
    auto dot = name.rfind('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}

bool endsWithNoCase(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && lower(s.substr(s.size() - tail.size())) == lower(tail);
}

// The names of the ordinary files of `folder`, sorted; none when it is missing.
std::vector<std::string> sortedFileNames(const fs::path& folder) {
    std::error_code ec;
    std::vector<std::string> names;
    // Errors end the listing quietly, so a missing or unreadable folder gives an empty list.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The file of `folder` named `name` without regard to case, as on Windows.
bool findNoCase(const fs::path& folder, const std::string& name, fs::path& found) {
    std::error_code ec;
    // The exact name is tried first. Otherwise the sorted scan means that, of several names
    // differing only in case, the first in sorted order wins.
    if (fs::is_regular_file(folder / name, ec)) {
        found = folder / name;
        return true;
    }
    for (const auto& n : sortedFileNames(folder))
        if (lower(n) == lower(name)) {
            found = folder / n;
            return true;
        }
    return false;
}

} // namespace

Engine::Engine(Options options, fs::path dataPath, std::string configFile)
    : options_(std::move(options)), dataPath_(std::move(dataPath)), configFile_(std::move(configFile)) {
    // These start with the archive flag, so writeConfig saves them; the ones set below are not
    // saved unless a later seta marks them.
    const char* archived[][2] = {
        {"r_mode", "3"}, {"r_fullscreen", "1"}, {"r_picmip", "1"}, {"r_lodbias", "0"},
        {"r_ext_compress_textures", "1"}, {"r_textureMode", "GL_LINEAR_MIPMAP_NEAREST"},
        {"r_subdivisions", "4"}, {"r_colorbits", "0"}, {"r_texturebits", "0"}, {"r_depthbits", "0"},
        {"r_stencilbits", "8"}, {"r_vertexLight", "0"}, {"r_dynamiclight", "1"}, {"r_fastsky", "0"},
        {"cg_gibs", "1"}, {"cg_drawCrosshairNames", "1"}, {"com_hunkMegs", "56"}, {"s_khz", "22"},
        {"s_volume", "0.8"}, {"s_musicvolume", "0.25"}};
    for (auto& c : archived) setCvar(c[0], c[1], true);
    setCvar("timedemo", "0", false);
    setCvar("r_customwidth", "1600", false);
    setCvar("r_customheight", "1024", false);
    setCvar("nextdemo", "", false);
    setCvar("sv_pure", "1", false);
    setCvar("version", "gamesim 1.0", false);
}

std::string Engine::cvar(const std::string& name) const {
    auto it = cvars_.find(lower(name));
    return it == cvars_.end() ? std::string() : it->second.value;
}

void Engine::setCvar(const std::string& name, const std::string& value, bool archive) {
    // Keys are lower-cased. The first spelling seen is kept for display and for the config. Once
    // set, the archive flag stays set, so `seta x 1` followed by `set x 2` still saves x.
    auto& c = cvars_[lower(name)];
    if (c.name.empty()) c.name = name;
    c.value = value;
    c.archive = c.archive || archive;
}

void Engine::print(const std::string& text) {
    if (options_.echo) std::cout << text << std::flush;
    for (char ch : text) {
        if (ch == '\n') {
            console_.push_back(partialLine_);
            partialLine_.clear();
        } else if (ch != '\r') {
            partialLine_ += ch;
            // A line is cut once it reaches the width; for example, 100 characters with no line
            // end become lines of 78 and 22.
            if (partialLine_.size() >= kConsoleWidth) {
                console_.push_back(partialLine_);
                partialLine_.clear();
            }
        }
    }
    // The oldest lines are dropped so that at most kConsoleLines remain.
    if (console_.size() > kConsoleLines)
        console_.erase(console_.begin(), console_.begin() + static_cast<long>(console_.size() - kConsoleLines));
}

void Engine::addText(const std::string& text) { buffer_ += text; }

// Inserted text runs before anything already queued. The added line end keeps its last command
// from merging with the queued text.
void Engine::insertText(const std::string& text) { buffer_.insert(0, text + "\n"); }

void Engine::executeBuffer() {
    while (!buffer_.empty() && outcome_ == Outcome::Running && !aborted_) {
        // Each call spends one unit of the wait and leaves the rest of the buffer alone. After
        // `wait 3`, this call and the next two do nothing more, and the fourth runs commands.
        // finishDemo's call also spends a unit.
        if (wait_ > 0) {
            --wait_;
            break;
        }
        // run resets this count at the start of each frame.
        if (++commandsThisFrame_ > kCommandsPerFrame) {
            std::cerr << "gamesim: the scripts run commands without end in one frame\n";
            outcome_ = Outcome::Runaway;
            break;
        }
        execute(takeCommand(buffer_));
    }
}

void Engine::execute(const std::string& command) {
    auto w = tokenize(command);
    if (w.empty()) return;
    std::string name = lower(w[0]);
    // Only seta marks the cvar for saving. The value is the remaining words joined by single
    // blanks, so `set a b  c` stores "b c".
    if (name == "set" || name == "seta" || name == "sets" || name == "setu") {
        if (w.size() < 3) {
            print("usage: " + name + " <variable> <value>\n");
            return;
        }
        setCvar(w[1], joinFrom(w, 2), name == "seta");
    } else if (name == "vstr") {
        if (w.size() != 2) {
            print("vstr <variablename> : execute a variable command\n");
            return;
        }
        // The cvar's value runs ahead of the queued commands. An unknown cvar inserts an empty
        // line.
        insertText(cvar(w[1]));
    } else if (name == "wait") {
        // A missing, zero, negative or non-numeric count waits one frame.
        wait_ = w.size() == 2 ? std::atoi(w[1].c_str()) : 1;
        if (wait_ < 1) wait_ = 1;
    } else if (name == "exec") {
        cmdExec(w);
    } else if (name == "vid_restart") {
        cmdVidRestart();
    } else if (name == "clear") {
        console_.clear();
        partialLine_.clear();
    } else if (name == "demo") {
        cmdDemo(w);
    } else if (name == "condump") {
        cmdCondump(w);
    } else if (name == "quit") {
        cmdQuit();
    } else if (name == "unbindall") {
        bindings_.clear();
    } else if (name == "bind") {
        if (w.size() < 2) {
            print("bind <key> [command] : attach a command to a key\n");
        } else if (w.size() == 2) {
            auto it = bindings_.find(lower(w[1]));
            print("\"" + w[1] + "\" = \"" + (it == bindings_.end() ? std::string() : it->second) + "\"\n");
        } else {
            bindings_[lower(w[1])] = joinFrom(w, 2);
        }
    } else if (name == "echo") {
        print(joinFrom(w, 1) + "\n");
    } else if (name == "disconnect") {
        // This stops the play without finishing it, so no result line is printed and nextdemo does
        // not run.
        demoPlaying_ = false;
    } else if (cvars_.count(name)) {
        if (w.size() == 1) print("\"" + cvars_[name].name + "\" is:\"" + cvars_[name].value + "\"\n");
        else setCvar(w[0], w[1], false);
    } else {
        print("Unknown command \"" + w[0] + "\"\n");
    }
}

bool Engine::readDataFile(const std::string& name, std::string& content) const {
    if (!safeRelativeName(name)) return false;
    fs::path found;
    if (!findNoCase(dataPath_, name, found)) return false;
    std::ifstream in(found, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    content = ss.str();
    return true;
}

void Engine::cmdExec(const std::vector<std::string>& w) {
    if (w.size() != 2) {
        print("exec <filename> : execute a script file\n");
        return;
    }
    std::string file = w[1];
    // `exec foo` reads foo.cfg; a name that already has an extension is used as it is.
    if (!hasExtension(file)) file += ".cfg";
    std::string content;
    if (!readDataFile(file, content)) {
        print("couldn't exec " + file + "\n");
        return;
    }
    print("execing " + file + "\n");
    // The script goes to the front of the buffer, so it runs before the commands that were already
    // queued.
    insertText(content);
}

void Engine::printModeLine(int mode) {
    // Overrides from the options come first: wrongSizes applies only to mode -1 and is keyed by
    // the latched custom size, while wrongModes applies to any mode number.
    auto wrong = options_.wrongModes.find(mode);
    auto wrongSize = options_.wrongSizes.find({customWidth_, customHeight_});
    int width, height;
    if (mode == -1 && wrongSize != options_.wrongSizes.end()) {
        width = wrongSize->second.first;
        height = wrongSize->second.second;
    } else if (wrong != options_.wrongModes.end()) {
        width = wrong->second.first;
        height = wrong->second.second;
    } else if (mode == -1 && customWidth_ > 0 && customHeight_ > 0) {
        // Any size, as today's engines take it: r_customwidth x r_customheight.
        width = customWidth_;
        height = customHeight_;
    } else if (mode >= 0 && mode < static_cast<int>(std::size(kModes))) {
        width = kModes[mode].width;
        height = kModes[mode].height;
    } else {
        // Modes out of range, such as -2 or 12, and mode -1 without a positive custom size fall
        // back to mode 3 and reset r_mode.
        print("      invalid mode\n");
        mode = 3;
        setCvar("r_mode", "3", false);
        width = kModes[3].width;
        height = kModes[3].height;
    }
    width_ = width;
    height_ = height;
    // Demo plays reprint this mode without rereading r_mode.
    appliedMode_ = mode;
    std::string line = "MODE: " + std::to_string(mode) + ", " + std::to_string(width) + " x " +
                       std::to_string(height) + (cvar("r_fullscreen") == "0" ? " windowed" : " fullscreen");
    if (options_.modern) line += " hz:N/A";
    print(line + "\n");
    // The driver's lines follow the mode line at every video start.
    if (!options_.glRenderer.empty()) {
        print("GL_VENDOR: gamesim\n");
        print("GL_RENDERER: " + options_.glRenderer + "\n");
        print("GL_VERSION: 2.1 gamesim\n");
    }
}

void Engine::cmdVidRestart() {
    print("----- R_Init -----\n");
    // The custom size is taken at the video start, like the engine's latched cvars.
    customWidth_ = std::atoi(cvar("r_customwidth").c_str());
    customHeight_ = std::atoi(cvar("r_customheight").c_str());
    printModeLine(std::atoi(cvar("r_mode").c_str()));
}

void Engine::cmdDemo(const std::vector<std::string>& w) {
    if (w.size() != 2) {
        print("demo <demoname>\n");
        return;
    }
    demoPlaying_ = false;
    const std::string& name = w[1];
    fs::path demos = dataPath_ / "demos", found;
    // A case-insensitive exact match is tried first, then the first file in sorted order whose
    // name is the given name followed by a dot; for example, "four" finds "FOUR.dm_68".
    bool ok = safeRelativeName(name) && findNoCase(demos, name, found);
    if (!ok && safeRelativeName(name)) {
        for (const auto& n : sortedFileNames(demos))
            if (lower(n).rfind(lower(name) + ".", 0) == 0) {
                found = demos / n;
                ok = true;
                break;
            }
    }
    if (!ok) {
        // The game drops to its menu; the rest of this frame's commands wait.
        print("********************\nERROR: couldn't open demos/" + name + "\n********************\n");
        // This stops executeBuffer for the rest of the frame; run clears it at the start of the
        // next frame.
        aborted_ = true;
        return;
    }
    // The limit is checked only after the demo is found, so a missing demo still aborts. Reaching
    // the limit saves the config as quit does.
    if (plays_ >= options_.maxPlays) {
        std::cerr << "gamesim: stopped before play " << plays_ + 1 << " (--max-plays " << options_.maxPlays
                  << ")\n";
        writeConfig();
        outcome_ = Outcome::PlayLimit;
        return;
    }
    ++plays_;
    print("----- CL_Shutdown -----\n");
    print("Playing demo demos/" + found.filename().string() + "\n");
    print("----- R_Init -----\n");
    printModeLine(appliedMode_);
    demoPlaying_ = true;
    // run counts this down once per frame, after that frame's commands, so a play ends on the
    // kDemoFrames-th frame.
    demoFramesLeft_ = kDemoFrames;
}

void Engine::finishDemo() {
    demoPlaying_ = false;
    // Any timedemo value whose leading number is non-zero prints a result.
    if (std::atoi(cvar("timedemo").c_str()) != 0) {
        auto lookup = [this](const std::string& n) { return cvar(n); };
        // The rate comes from the applied screen size, the cvars, the seed and the number of plays
        // so far.
        double fps = frameRate(width_, height_, lookup, options_.seed, plays_);
        TimedPlay t = timePlay(options_.demoFrames, fps);
        print((options_.modern ? modernResultLine(t) : classicResultLine(t)) + "\n");
    }
    std::string next = cvar("nextdemo");
    // nextdemo is cleared before its text is queued, so it runs once unless that text sets it
    // again. The text runs at once, within this frame.
    if (!next.empty()) {
        setCvar("nextdemo", "", false);
        addText(next + "\n");
        executeBuffer();
    }
}

void Engine::cmdCondump(const std::vector<std::string>& w) {
    if (w.size() != 2) {
        print("usage: condump <filename>\n");
        return;
    }
    std::string name = w[1];
    // Current engines add ".txt" when there is no extension and refuse any other extension;
    // classic engines use the name as given.
    if (options_.modern) {
        if (!hasExtension(name)) name += ".txt";
        if (!endsWithNoCase(name, ".txt")) {
            print("Con_Dump_f: Only the \".txt\" extension is supported by this command!\n");
            return;
        }
    }
    if (!safeRelativeName(name)) {
        print("ERROR: refusing to write " + name + "\n");
        return;
    }
    std::string text;
    for (const auto& l : console_) text += l + "\n";
    // An unfinished last line is written too, with a line end added.
    if (!partialLine_.empty()) text += partialLine_ + "\n";
    std::ofstream out(dataPath_ / name, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    // Checking after close catches both a failed open and a failed write.
    if (!out) {
        print("ERROR: couldn't open " + name + ".\n");
        return;
    }
    print("Dumped console text to " + name + ".\n");
}

bool Engine::writeConfig() {
    // Bindings come first, then the archived cvars under the spelling first seen.
    std::string text = "// generated by quake, do not modify\nunbindall\n";
    for (const auto& [key, command] : bindings_) text += "bind " + key + " \"" + command + "\"\n";
    for (const auto& [key, c] : cvars_)
        if (c.archive) text += "seta " + c.name + " \"" + c.value + "\"\n";
    // The text is written to a side file and renamed over the config, so a failed write leaves the
    // old config in place; if the rename fails, the side file is removed.
    fs::path target = dataPath_ / configFile_, tmp = dataPath_ / (configFile_ + ".gamesim-tmp");
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            std::cerr << "gamesim: cannot write " << tmp.string() << "\n";
            return false;
        }
    }
    std::error_code ec;
    fs::rename(tmp, target, ec);
    if (ec) {
        std::cerr << "gamesim: cannot write " << target.string() << ": " << ec.message() << "\n";
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

void Engine::cmdQuit() {
    writeConfig();
    outcome_ = Outcome::Quit;
}

Outcome Engine::run() {
    print("gamesim 1.0 (" + std::string(options_.modern ? "current engines" : "classic engines") + ")\n");
    fs::path config;
    // The config runs before the video starts, so its r_mode and custom size apply to the first
    // mode line.
    if (findNoCase(dataPath_, configFile_, config)) addText("exec " + config.filename().string() + "\n");
    executeBuffer();
    cmdVidRestart();
    // Start commands are queued after the video start and run from the first frame.
    for (const auto& c : options_.startCommands) addText(c + "\n");
    for (long frame = 0; frame < kMaxFrames && outcome_ == Outcome::Running; ++frame) {
        commandsThisFrame_ = 0;
        // Clearing the flag lets commands queued behind a failed demo run in this frame.
        aborted_ = false;
        executeBuffer();
        if (outcome_ != Outcome::Running) break;
        // The play is counted down after the frame's commands; finishing it may queue and run
        // nextdemo.
        if (demoPlaying_ && --demoFramesLeft_ <= 0) finishDemo();
        if (outcome_ != Outcome::Running) break;
        // With no demo playing and nothing queued, no later frame can do anything, so run stops
        // here as Idle.
        if (!demoPlaying_ && buffer_.empty()) {
            std::cerr << "gamesim: nothing left to run; the game would now wait in its menu\n";
            return Outcome::Idle;
        }
    }
    // Reached only when every frame up to kMaxFrames ran without an outcome.
    if (outcome_ == Outcome::Running) {
        std::cerr << "gamesim: frame limit reached\n";
        return Outcome::Runaway;
    }
    return outcome_;
}

} // namespace gamesim
