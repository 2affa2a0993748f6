// The located game installation, held by the main window for its life.
#pragma once

#include <string>

#include "install/EngineDetection.h"
#include "profile/GameProfile.h"

namespace dv {

struct GameInstall {
    std::string appFolder;    // the program's own folder, with a trailing separator
    std::string gamePath;     // the game folder, with a trailing separator
    // The data folder where the program writes and the game keeps the user's
    // files: generated configs and scripts, console dumps, the live config and
    // its backup. For a current engine it lies in the engine's home folder.
    std::string dataPath;
    std::string demosPath;    // dataPath + "demos" + separator
    // The data folder the game is installed in, read only: pak files and the
    // demos that ship with the game. The same as dataPath for a game folder
    // that also holds the user's files.
    std::string installDataPath;
    std::string installDemosPath;  // installDataPath + "demos" + separator
    std::string gameDrive;    // first character of gamePath
    std::string versionText;
    std::string demoPattern;
    bool engine = false;      // a current engine (the fields below are set)
    EngineLayout layout;
};

// The installation in game folder `gamePath` (with its trailing separator):
// the folders derived from it. The version and demo pattern stay empty until
// detectVersion has read them.
GameInstall gameInstallFor(const GameProfile& profile, const std::string& appFolder, const std::string& gamePath);

// As above, for a folder a current engine runs (see engineLayout): the data
// folder is the one in the engine's home folder, the install data folder the
// one in `gamePath`.
GameInstall gameInstallFor(const GameProfile& profile, const std::string& appFolder, const std::string& gamePath,
                           const EngineLayout& layout);

} // namespace dv
