/*
 * Turns option words into an Options record. Words come either from an options file through
 * optionFileWords or from the command line, and parseOptions applies them in order onto the same
 * record, so a later word overrides an earlier one and the command line can be laid over the file.
 * Words starting with "+" are gathered, together with the words after them, into start commands
 * instead of being parsed. Video-size overrides go through parseWrongMode and parseWrongSize into
 * two maps, while editionDefaults picks the data folder and configuration file from the
 * executable's name.
 */
#include "tools/gamesim/GamesimOptions.h"

#include <cstdlib>
#include <sstream>

#include "tools/gamesim/CommandText.h"

namespace gamesim {

namespace {

// The number must fill the text to its end: "12" passes, while "12x", "12 " and "" fail. strtoll
// allows leading blanks and a sign, so " -3" passes and the callers' range checks decide whether
// it is accepted.
bool toNumber(const std::string& text, long long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtoll(text.c_str(), &end, 10);
    return end && *end == '\0';
}

// "W1xH1=W2xH2": the custom size W1 x H1 (r_mode -1) is reported as W2 x H2.
bool parseWrongSize(const std::string& text, Options& o) {
    auto eq = text.find('=');
    if (eq == std::string::npos) return false;
    // Each side must be WxH with a lower- or upper-case x and both numbers from 1 to 100000, as in
    // "1280x720".
    auto size = [](const std::string& t, std::pair<int, int>& out) {
        auto x = t.find_first_of("xX");
        long long w, h;
        if (x == std::string::npos || !toNumber(t.substr(0, x), w) || !toNumber(t.substr(x + 1), h) || w <= 0 ||
            h <= 0 || w > 100000 || h > 100000)
            return false;
        out = {static_cast<int>(w), static_cast<int>(h)};
        return true;
    };
    std::pair<int, int> asked, reported;
    if (!size(text.substr(0, eq), asked) || !size(text.substr(eq + 1), reported)) return false;
    // A repeated custom size replaces its earlier entry, so the last override for that size wins.
    o.wrongSizes[asked] = reported;
    return true;
}

bool parseWrongMode(const std::string& text, Options& o) {
    auto eq = text.find('=');
    // A size before "=" (1280x720=1280x800) means a custom-size override; otherwise the left side
    // is a mode number such as 3 or -1.
    if (eq != std::string::npos && text.substr(0, eq).find_first_of("xX") != std::string::npos)
        return parseWrongSize(text, o);
    // The x is searched for only after "=", so in "3=800x600" the mode is 3, the width 800 and the
    // height 600. A repeated mode replaces its earlier entry.
    auto x = text.find_first_of("xX", eq == std::string::npos ? 0 : eq);
    if (eq == std::string::npos || x == std::string::npos) return false;
    long long mode, w, h;
    if (!toNumber(text.substr(0, eq), mode) || !toNumber(text.substr(eq + 1, x - eq - 1), w) ||
        !toNumber(text.substr(x + 1), h) || w <= 0 || h <= 0)
        return false;
    o.wrongModes[static_cast<int>(mode)] = {static_cast<int>(w), static_cast<int>(h)};
    return true;
}

} // namespace

bool parseOptions(const std::vector<std::string>& words, Options& o, std::string& error) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        // The words after a "+" word join it, space-separated, until the next "+" word or a word
        // starting with "--": "+timedemo 1 --echo" gives the command "timedemo 1" and still sets
        // echo. A word with a single dash, such as "-h", is taken into the command.
        if (!w.empty() && w[0] == '+') {
            std::string command = w.substr(1);
            while (i + 1 < words.size() && (words[i + 1].empty() || words[i + 1][0] != '+') &&
                   words[i + 1].rfind("--", 0) != 0)
                command += " " + words[++i];
            o.startCommands.push_back(command);
            continue;
        }
        // needValue takes the next word whatever it is, even one starting with "--", and moves i
        // past it; when there is no next word it sets error instead.
        auto needValue = [&](std::string& value) {
            if (i + 1 >= words.size()) {
                error = w + " needs a value";
                return false;
            }
            value = words[++i];
            return true;
        };
        std::string value;
        long long n = 0;
        if (w == "--modern") {
            o.modern = true;
        } else if (w == "--classic") {
            o.modern = false;
        } else if (w == "--echo") {
            o.echo = true;
        } else if (w == "--help" || w == "-h") {
            o.help = true;
        } else if (w == "--data") {
            if (!needValue(value)) return false;
            // Rejecting separators and ".." keeps the name from climbing out of the game folder;
            // "." still names the game folder itself.
            if (value.empty() || value.find_first_of("/\\") != std::string::npos || value == "..") {
                error = "--data wants a folder name, not a path: " + value;
                return false;
            }
            o.dataFolder = value;
        } else if (w == "--config") {
            if (!needValue(value)) return false;
            // Without separators, the configuration file is always written directly in the data
            // folder.
            if (value.empty() || value.find_first_of("/\\") != std::string::npos) {
                error = "--config wants a file name: " + value;
                return false;
            }
            o.configFile = value;
        } else if (w == "--seed") {
            if (!needValue(value)) return false;
            // Any whole number from 0 up is stored unsigned as the seed.
            if (!toNumber(value, n) || n < 0) {
                error = "--seed wants a whole number: " + value;
                return false;
            }
            o.seed = static_cast<unsigned long long>(n);
        } else if (w == "--max-plays") {
            if (!needValue(value)) return false;
            if (!toNumber(value, n) || n < 1) {
                error = "--max-plays wants a number of at least 1: " + value;
                return false;
            }
            o.maxPlays = static_cast<long>(n);
        } else if (w == "--frames") {
            if (!needValue(value)) return false;
            // Ten million frames is the largest play that playFrameTimes is written to handle in
            // 64-bit arithmetic.
            if (!toNumber(value, n) || n < 1 || n > 10000000) {
                error = "--frames wants a number from 1 to 10000000: " + value;
                return false;
            }
            o.demoFrames = static_cast<long>(n);
        } else if (w == "--gl") {
            if (!needValue(value)) return false;
            if (value.empty()) {
                error = "--gl wants the renderer's name";
                return false;
            }
            o.glRenderer = value;
        } else if (w == "--wrong-mode") {
            if (!needValue(value)) return false;
            if (!parseWrongMode(value, o)) {
                error = "--wrong-mode wants M=WxH or WxH=WxH, for example 3=800x600: " + value;
                return false;
            }
        } else {
            // Any other word, including a stray value or a misspelled option, stops parsing with
            // an error; options applied before it stay in o.
            error = "unknown option " + w;
            return false;
        }
    }
    return true;
}

// A trailing CR is dropped, so files with CRLF line ends read the same. A "#" counts as a comment
// only as a line's first non-blank character; later on a line it is an ordinary word, so "--seed 7
// # x" gives four words and parseOptions then rejects "#" as an unknown option.
std::vector<std::string> optionFileWords(const std::string& content) {
    std::vector<std::string> words;
    std::istringstream in(content);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream ws(line);
        std::string word;
        while (ws >> word) words.push_back(word);
    }
    return words;
}

void editionDefaults(const std::string& exeName, std::string& dataFolder, std::string& configFile) {
    // The name goes through lower before it is compared, so only the forms in lower case select
    // the Main edition; every other name, the empty one and a full path included, gets the baseq3
    // defaults.
    std::string name = lower(exeName);
    if (name == "wolfmp.exe" || name == "wolfmp") {
        dataFolder = "Main";
        configFile = "wolfconfig_mp.cfg";
    } else {
        dataFolder = "baseq3";
        configFile = "q3config.cfg";
    }
}

const char* usageText() {
    // Shown for --help and after a bad command-line option; its defaults (seed 1, 500 plays, 1260
    // frames) match those in Options and editionDefaults.
    return R"(gamesim - a stand-in for the game that plays Druvalo's benchmark scripts.

Install it in a game folder under the game's executable name (a copy of or a
link to build/gamesim): quake3.exe or WolfMP.exe. Start it there as the program
does: "quake3.exe +exec dvl_lo.cfg". Words beginning with "+" are console
commands run after start-up, as the game runs them.

  gamesim [OPTIONS] [+COMMAND [ARGS]]...

Options:
  --data NAME          data folder under the game folder. Default from the
                       executable's name (any case): quake3.exe -> baseq3,
                       WolfMP.exe -> Main; any other name -> baseq3.
  --config NAME        configuration file written on quit, in the data folder.
                       Default: q3config.cfg (baseq3), wolfconfig_mp.cfg (Main).
  --seed N             seed of the small per-play variation of the frame rate
                       (default 1). The same seed gives the same figures.
  --modern             behave like today's engines (ioquake3, OpenArena, iortcw):
                       condump writes only names ending in ".txt" and refuses
                       others with: Con_Dump_f: Only the ".txt" extension is
                       supported by this command!  (a name without extension
                       gets ".txt"); result line "N frames T seconds F fps
                       a/b/c/d ms"; mode line "MODE: 3, 640 x 480 fullscreen
                       hz:N/A".
  --classic            the engines of the game's time (default): result line
                       "N frames, T seconds: F fps", mode line "MODE: 3, 640 x
                       480 fullscreen", condump writes any name.
  --max-plays N        stop before demo play N+1 as a user stopping a looping
                       benchmark would: writes the configuration, exits with 4
                       (default 500).
  --frames N           frames in every demo (default 1260).
  --wrong-mode M=WxH   report the size W x H for video mode M (repeatable;
                       M -1 stands for every custom size); with a size
                       before "=" (1280x720=1280x800), for that custom size.
  --gl NAME            print the driver's lines after every mode line, as the
                       engines do: "GL_VENDOR: gamesim", "GL_RENDERER: NAME",
                       "GL_VERSION: 2.1 gamesim" (default: none).
  --echo               copy the console text to standard output.
  --help               this text.

Options file: "gamesim.ini" beside the executable holds option words, one or
more a line ("--modern", "--seed 7", "--wrong-mode 3=800x600"); blank lines and
lines starting with "#" are skipped. It is read first; the command line wins.

What it does: executes the configuration file of the data folder, then the
start commands; understands exec, set, seta, vstr, wait, r_mode (-1: the size
of r_customwidth and r_customheight, as today's engines), vid_restart,
clear, demo, timedemo, nextdemo, condump, quit, unbindall, bind, echo and cvar
lines ("name value"), commands separated by ";" and quotes as the game parses
them. "demo NAME" plays demos/NAME.* of the data folder. A demo played with
timedemo 1 prints a result line whose frame rate follows the video mode and the
detail cvars. The console keeps its last 420 lines; condump writes them with
bare LF line ends into the data folder. "quit" writes the archived cvars to the
configuration file.

Exit codes: 0 after quit; 1 bad options; 3 nothing left to run (the real game
would wait in its menu for ever, for example after a missing demo or script);
4 the play limit was reached.
)";
}

} // namespace gamesim
