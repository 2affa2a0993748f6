#include "install/GameInstall.h"

#include "platform/Paths.h"

namespace dv {

GameInstall gameInstallFor(const GameProfile& profile, const std::string& appFolder, const std::string& gamePath) {
    GameInstall gi;
    gi.appFolder = appFolder;
    gi.gamePath = gamePath;
    gi.dataPath = gamePath + profile.dataFolder;
    gi.demosPath = gi.dataPath + "demos" + kSep;
    gi.gameDrive = gamePath.substr(0, 1);
    return gi;
}

} // namespace dv
