#include "install/EngineDetection.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/FileSystem.h"
#include "platform/Paths.h"

namespace fs = std::filesystem;

namespace dv {

namespace {

bool startsWithNoCase(const std::string& name, const std::string& prefix) {
    if (name.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) != prefix[i]) return false;
    return true;
}

bool isFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool isFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// Libraries and the dedicated server share the engines' name prefixes; they
// are not what a benchmark starts.
bool isEngineBinaryName(const std::string& name) {
    for (const char* notEngine : {".so", ".dll", ".dylib", ".pdb"})
        if (name.size() > std::string(notEngine).size() &&
            startsWithNoCase(name.substr(name.size() - std::string(notEngine).size()), notEngine))
            return false;
    return true;
}

// The engine families: binary name prefix, home folder name (Unix, Windows),
// whether Windows keeps that home in the documents folder rather than the
// application data folder, data folders in the order they are looked for,
// the base game they default to. The names are the engines' own: ioquake3
// ".q3a" / "Quake3", OpenArena ".openarena" / "OpenArena", iortcw ".iortcw"
// on Unix and "RTCW" in the documents folder on Windows.
struct Family {
    const char* prefix;
    const char* homeUnix;
    const char* homeWindows;
    bool windowsInDocuments;
    std::vector<std::string> dataFolders;
    const char* defaultBase;
};

std::vector<Family> familiesFor(const GameProfile& profile) {
    if (profile.id == "rtcw") return {{"iowolfmp", ".iortcw", "RTCW", true, {"main", "Main"}, "main"}};
    return {{"openarena", ".openarena", "OpenArena", false, {"baseoa"}, "baseoa"},
            {"ioquake3", ".q3a", "Quake3", false, {"baseq3", "baseoa"}, "baseq3"}};
}

// Without a user folder to hold it (no HOME), the engine is given its own
// folder as its home, as the engines' portable mode does.
std::string homeFor(const Family& f, const std::string& gamePath, const UserFolders& user) {
#ifdef _WIN32
    const std::string& under = f.windowsInDocuments ? user.documents : user.home;
    if (under.empty()) return gamePath;
    return under + f.homeWindows + kSep;
#else
    if (user.home.empty()) return gamePath;
    return user.home + f.homeUnix + kSep;
#endif
}

std::optional<EngineLayout> layoutWith(const Family& f, const std::string& gamePath, const UserFolders& userHome) {
    for (const auto& data : f.dataFolders) {
        if (!isFolder(gamePath + data)) continue;
        EngineLayout e;
        e.dataFolder = data;
        e.baseGame = data == f.defaultBase ? std::string() : data;
        e.homePath = homeFor(f, gamePath, userHome);
        return e;
    }
    return std::nullopt;
}

// A distribution's install folder and its launcher, under the system root.
struct Distributed {
    const char* installFolder;
    const char* launcher;
    const char* binary;
    const char* family;
};

const Distributed kDistributed[] = {
    {"usr/lib/openarena/", "usr/games/openarena", "usr/lib/ioquake3/ioquake3", "openarena"},
    {"usr/lib/ioquake3/", "usr/games/ioquake3", "usr/lib/ioquake3/ioquake3", "ioquake3"},
};

std::string normalFolder(const std::string& folder) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(fs::path(folder), ec);
    if (ec) return folder;
    return withTrailingSep(p.string());
}

} // namespace

bool hasTxtDumpEngine(const std::string& gameFolder) {
    for (const auto& name : listFiles(gameFolder))
        for (const char* prefix : {"ioquake3", "openarena", "iowolf"})
            if (startsWithNoCase(name, prefix)) return true;
    return false;
}

std::optional<EngineLayout> engineLayout(const GameProfile& profile, const std::string& gamePath,
                                         const UserFolders& userHome, const std::string& systemRoot) {
    if (gamePath.empty() || existsExact(gamePath, profile.gameExe)) return std::nullopt;
    const std::vector<Family> families = familiesFor(profile);
    // An engine binary in the folder itself.
    for (const auto& f : families)
        for (const auto& name : listFiles(gamePath + f.prefix + "*")) {
            if (!isEngineBinaryName(name)) continue;
            auto e = layoutWith(f, gamePath, userHome);
            if (!e) continue;
            e->program = gamePath + name;
            return e;
        }
    // A distribution's install folder, started through its launcher.
    if (profile.id == "rtcw" || systemRoot.empty()) return std::nullopt;
    const std::string here = normalFolder(gamePath);
    for (const auto& d : kDistributed) {
        if (here != normalFolder(systemRoot + d.installFolder)) continue;
        for (const auto& f : families) {
            if (std::string(f.prefix) != d.family) continue;
            auto e = layoutWith(f, gamePath, userHome);
            if (!e) return std::nullopt;
            if (isFile(systemRoot + d.launcher)) {
                e->program = systemRoot + d.launcher;
                e->launcher = true;
                e->baseGame.clear();
            } else if (isFile(systemRoot + d.binary)) {
                e->program = systemRoot + d.binary;
                e->baseGame = e->dataFolder == "baseq3" ? std::string() : e->dataFolder;
            } else {
                return std::nullopt;
            }
            return e;
        }
    }
    return std::nullopt;
}

std::string launcherInstallFolder(const std::string& chosen, const std::string& systemRoot) {
    if (chosen.empty() || systemRoot.empty()) return {};
    std::error_code ec;
    for (const auto& d : kDistributed) {
        const std::string launcher = systemRoot + d.launcher;
        if (isFile(launcher) && fs::equivalent(chosen, launcher, ec)) return systemRoot + d.installFolder;
    }
    return {};
}

std::vector<std::string> installedGameFolders(const GameProfile& profile, const UserFolders& userHome,
                                              const std::string& systemRoot) {
    std::vector<std::string> found;
    if (systemRoot.empty()) return found;
    for (const auto& d : kDistributed) {
        const std::string folder = systemRoot + d.installFolder;
        auto e = engineLayout(profile, folder, userHome, systemRoot);
        if (!e || listFiles(folder + e->dataFolder + kSep + "*.pk3").empty()) continue;
        found.push_back(folder);
    }
    return found;
}

} // namespace dv
