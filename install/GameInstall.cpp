/*
 * Derives a GameInstall's folders from the game folder; the engine overload starts from the plain
 * result, then moves the writable data and demos folders into the engine's home while the install
 * folders stay in the game folder.
 */
#include "install/GameInstall.h"

#include "platform/Paths.h"

namespace dv {

GameInstall gameInstallFor(const GameProfile& profile, const std::string& appFolder, const std::string& gamePath) {
    GameInstall gi;
    gi.appFolder = appFolder;
    gi.gamePath = gamePath;
    gi.dataPath = gamePath + profile.dataFolder;
    gi.demosPath = gi.dataPath + "demos" + kSep;
    gi.installDataPath = gi.dataPath;
    gi.installDemosPath = gi.demosPath;
    // An empty gamePath gives an empty gameDrive.
    gi.gameDrive = gamePath.substr(0, 1);
    return gi;
}

GameInstall gameInstallFor(const GameProfile& profile, const std::string& appFolder, const std::string& gamePath,
                           const EngineLayout& layout) {
    GameInstall gi = gameInstallFor(profile, appFolder, gamePath);
    gi.engine = true;
    gi.layout = layout;
    gi.dataPath = layout.homePath + layout.dataFolder + kSep;
    gi.demosPath = gi.dataPath + "demos" + kSep;
    gi.installDataPath = gamePath + layout.dataFolder + kSep;
    gi.installDemosPath = gi.installDataPath + "demos" + kSep;
    return gi;
}

} // namespace dv
