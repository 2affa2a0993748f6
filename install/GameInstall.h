// The located game installation, held by the main window for its life.
#pragma once

#include <string>

#include "profile/GameProfile.h"

namespace dv {

struct GameInstall {
    std::string appFolder;    // the program's own folder, with a trailing separator
    std::string gamePath;     // the game folder, with a trailing separator
    std::string dataPath;     // gamePath + the profile's data folder
    std::string demosPath;    // dataPath + "demos" + separator
    std::string gameDrive;    // first character of gamePath
    std::string versionText;
    std::string demoPattern;
};

// The installation in game folder `gamePath` (with its trailing separator):
// the folders derived from it. The version and demo pattern stay empty until
// detectVersion has read them.
GameInstall gameInstallFor(const GameProfile& profile, const std::string& appFolder, const std::string& gamePath);

} // namespace dv
