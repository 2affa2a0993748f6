// The stand-in's options: from "gamesim.ini" beside the executable first, then
// from the command line (which wins). Words that begin with "+" are the game's
// own start commands and are collected, not parsed.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace gamesim {

struct Options {
    std::string dataFolder;     // folder under the game folder; empty: from the executable's name
    std::string configFile;     // written on quit; empty: from the data folder's edition
    unsigned long long seed = 1;
    bool modern = false;        // behave like today's engines (ioquake3 family)
    long maxPlays = 500;        // demo plays before the stand-in stops like an interrupted game
    long demoFrames = 1260;     // frames of every demo
    std::map<int, std::pair<int, int>> wrongModes;  // mode -> reported width, height
    std::map<std::pair<int, int>, std::pair<int, int>> wrongSizes;  // custom size -> reported size
    std::string glRenderer;     // printed as GL_RENDERER (with GL_VENDOR, GL_VERSION) at video starts; empty: none
    bool echo = false;          // copy the console to standard output
    bool help = false;
    std::vector<std::string> startCommands;  // "+exec x.cfg" -> "exec x.cfg"
};

// Applies the option words to `options`. False with `error` set on a bad word.
bool parseOptions(const std::vector<std::string>& words, Options& options, std::string& error);

// The option words of an options file: one or more words a line, "#" lines and
// blank lines skipped.
std::vector<std::string> optionFileWords(const std::string& content);

// Data folder and configuration file for an executable name
// (quake3.exe -> baseq3, q3config.cfg; WolfMP.exe -> Main, wolfconfig_mp.cfg).
void editionDefaults(const std::string& exeName, std::string& dataFolder, std::string& configFile);

const char* usageText();

} // namespace gamesim
