// gamesim: a stand-in for the game, for tests and demonstrations. See
// usageText() in GamesimOptions.cpp for what it does and how to install it.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/gamesim/Engine.h"
#include "tools/gamesim/GamesimOptions.h"

namespace fs = std::filesystem;

// Options from gamesim.ini and then from the command line go into one Options; the data folder is
// found from the executable's place and name, and the engine's outcome becomes the exit code.
int main(int argc, char** argv) {
    std::string self = argc > 0 ? argv[0] : "gamesim";
    std::error_code ec;
    // A name with a separator is made absolute; a bare name is assumed to sit in the current
    // folder, which then counts as the game folder.
    fs::path exe = self.find_first_of("/\\") != std::string::npos ? fs::absolute(self, ec)
                                                                    : fs::current_path(ec) / self;
    fs::path gameFolder = exe.parent_path();

    gamesim::Options options;
    std::string error;
    std::ifstream ini(gameFolder / "gamesim.ini", std::ios::binary);
    if (ini) {
        std::ostringstream ss;
        ss << ini.rdbuf();
        // A bad ini stops with code 1 before the command line is read; otherwise its options are
        // the base that the command line overrides.
        if (!gamesim::parseOptions(gamesim::optionFileWords(ss.str()), options, error)) {
            std::cerr << "gamesim: gamesim.ini: " << error << "\n";
            return 1;
        }
    }
    std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (!gamesim::parseOptions(words, options, error)) {
        std::cerr << "gamesim: " << error << "\n\n" << gamesim::usageText();
        return 1;
    }
    if (options.help) {
        std::cout << gamesim::usageText();
        return 0;
    }
    std::string dataFolder, configFile;
    // The defaults come from the executable's file name alone; --data and --config each replace
    // one of them.
    gamesim::editionDefaults(exe.filename().string(), dataFolder, configFile);
    if (!options.dataFolder.empty()) dataFolder = options.dataFolder;
    if (!options.configFile.empty()) configFile = options.configFile;
    fs::path dataPath = gameFolder / dataFolder;
    if (!fs::is_directory(dataPath, ec)) {
        std::cerr << "gamesim: no data folder " << dataPath.string() << "\n";
        return 1;
    }
    gamesim::Engine engine(options, dataPath, configFile);
    // Runaway and Running end with 3, the same code as Idle.
    switch (engine.run()) {
    case gamesim::Outcome::Quit: return 0;
    case gamesim::Outcome::PlayLimit: return 4;
    case gamesim::Outcome::Idle: return 3;
    default: return 3;
    }
}
