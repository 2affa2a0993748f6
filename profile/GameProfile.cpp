#include "profile/GameProfile.h"

#include "platform/Paths.h"

namespace dv {

namespace {

std::string sepd(const std::string& folder) { return folder + kSep; }

std::vector<std::string> warningLines(const std::string& l1, const std::string& l3,
                                      const std::string& l4, const std::string& l10) {
    return {l1, "", l3, l4, "to Generate results.", "",
            "When you press the GENERATE RESULTS button, your config",
            " file will be RESTORED AUTOMATICALLY.", "", l10, "", "", "", "",
            "                 SHOW THIS WARNING AGAIN?"};
}

GameProfile makeQuake3() {
    GameProfile p;
    p.id = "quake3";
    p.gameShortName = "Quake3";
    p.gameExe = "quake3.exe";
    p.gameExeLaunch = "quake3.exe";
    p.gameExeShown = "Quake3.exe";
    p.locateFilter = "quake3.exe (Quake3.exe)";
    p.dataFolder = sepd("baseq3");
    p.liveConfig = "q3config.cfg";
    p.configBackup = "q3config.bak";
    p.pathFile = "Q3_path.ini";
    p.registryKey = "SOFTWARE\\Id\\Quake III Arena";
    p.registryValue = "INSTALLEXEPATH";
    p.windowCaption = "Druvalo  v2.00 Public Beta ";
    p.resultsTitle = "--------------------- Druvalo RESULTS ---------------------";
    p.reportPrefix = "";
    p.masterPrologue = {"timedemo 1"};
    p.appTitle = "Druvalo";
    // Today's data first: OpenArena's releases (named by their newest pak,
    // all recording protocol 71 demos) and Quake III 1.32, whose point release
    // pak8.pk3 every current installation carries. The rows after them are the
    // releases of 2002 and earlier.
    p.demoVersions = {
        {"pak6-patch088.pk3", "pak6-patch088.pk3", "OpenArena 0.8.8", "*.dm_71"},
        {"pak6-patch085.pk3", "pak6-patch085.pk3", "OpenArena 0.8.5", "*.dm_71"},
        {"pak1-maps.pk3", "pak1-maps.pk3", "OpenArena 0.8.1", "*.dm_71"},
        {"pak8.pk3", "pak8.pk3", "1.32", "*.dm_68"},
        {"pak7.pk3", "pak7.pk3", "1.31", "*.dm_67"},
        {"*6.pk3", "pak6.pk3", "1.29f", "*.dm_66"},
        {"*5.pk3", "pak5.pk3", "1.27g - 127h ", "*.dm_48"},
        {"*0.pk3", "pak0.pk3", "1.11 - 1.25y", "*.dm3"},
    };
    p.demoListing = DemoListing::MatchPattern;
    p.hasBuiltInDemos = true;
    p.hasOverride = true;
    p.confirmNamesExe = false;
    p.registryMissFirstLine = "Druvalo was unable to find the location of";
    p.locatePrompt = "Please Locate Quake3.exe:";
    p.locateHint = "";
    p.startupQuestion = "  the correct path to Quake3?";
    p.shortNameNote = "";
    p.overrideWarning = "WARNING:  Quake3 will not run unsupported demo versions.";
    p.noPakMessage = "ERROR!  No Quake3 PAK Files Detected!";
    p.folderCheckLine1 = "ERROR:  Quake3 Folder location invlaid!";
    p.folderCheckLine2 = "CLICK on the ADVANCED TAB and relocate QUAKE3.EXE.";
    p.configWarning = warningLines("WARNING:  Your Quake3 config file WILL BE OVERWRITTEN",
                                   "Druvalo has made a backup of this file.  When the benchmarks",
                                   "finish, Quake3 will EXIT and you will need to RESTART Druvalo",
                                   "(The Q3Config.cfg backup file has been stored as q3config.bak)");
    p.configWarningTitle = "Q3 CONFIG FILE WARNING";
    p.restoreQuestionTitle = "Confirm q3config.cfg restore";
    p.configRestoredLine = "q3config.bak has been restored to q3config.cfg";
    p.filesRemovedLine = "All Druvalo related files have been removed from your Quake3 Directory.";
    p.removalDoneMessage = "All Druvalo files removed from the ..\\BaseQ3\\  directory";
    return p;
}

GameProfile makeRtcw() {
    GameProfile p;
    p.id = "rtcw";
    p.gameShortName = "RTCW";
    p.gameExe = "WolfMP.exe";
    p.gameExeLaunch = "wolfmp.exe";
    p.gameExeShown = "WolfMP.exe";
    p.locateFilter = "WolfMP.exe (WolfMP.exe)";
    p.dataFolder = sepd("Main");
    p.liveConfig = "wolfconfig_mp.cfg";
    p.configBackup = "wolfconfig_mp.bak";
    p.pathFile = "RTCW_path.ini";
    p.registryKey =
        "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Return to Castle Wolfenstein";
    p.registryValue = "DisplayIcon";
    p.windowCaption = "Druvalo - RTCW  v3.00 Public Beta ";
    p.resultsTitle = "------------------- RTCW Druvalo RESULTS ---------------------";
    p.reportPrefix = "rtcw_";
    p.masterPrologue = {"timedemo 1", "sv_Pure 0"};
    p.appTitle = "Druvalo-RTCW";
    p.demoListing = DemoListing::AllFiles;
    p.hasBuiltInDemos = false;
    p.hasOverride = false;
    p.confirmNamesExe = true;
    p.registryMissFirstLine = "Druvalo-RTCW was unable to find the location of";
    p.locatePrompt = "Please Locate WolfMP.exe:";
    p.locateHint = "(default is: C:\\Program Files\\Return To Castle Wolfenstein\\WolfMP.exe";
    p.startupQuestion = "  the correct path to WolfMP.exe?";
    p.shortNameNote = "(DOS short file/path names are OK)";
    p.overrideWarning = "";
    p.noPakMessage = "";
    p.folderCheckLine1 = "ERROR:  WolfMP.exe Folder location invlaid!";
    p.folderCheckLine2 = "CLICK on the ADVANCED TAB and relocate WolfMP.exe.";
    p.configWarning = warningLines("WARNING:  Your RTCW MP config file WILL BE OVERWRITTEN",
                                   "Druvalo-RTCW has made a backup of this file.  When the benchmarks",
                                   "finish, RTCW will EXIT and you will need to RESTART Druvalo-RTCW",
                                   "(The wolfconfig_mp.cfg backup file has been stored as wolfconfig_mp.bak)");
    p.configWarningTitle = "RTCW CONFIG FILE WARNING";
    p.restoreQuestionTitle = "Confirm wolfconfig_mp.cfg restore";
    p.configRestoredLine = "wolfconfig_mp.bak has been restored to wolfconfig_mp.cfg";
    p.filesRemovedLine = "All Druvalo-RTCW related files have been removed from your RTCW\\Main Directory.";
    p.removalDoneMessage = "All Druvalo files removed from the ..\\Main\\  directory";
    return p;
}

} // namespace

std::vector<std::string> GameProfile::builtInDemos(const std::string& demoPattern) const {
    if (!hasBuiltInDemos) return {};
    if (demoPattern == "*.dm3") return {"DEMO001", "DEMO002"};
    if (demoPattern == "*.dm_66") return {"FOUR.dm_66"};
    return {};
}

const GameProfile& quake3Profile() {
    static const GameProfile p = makeQuake3();
    return p;
}

const GameProfile& rtcwProfile() {
    static const GameProfile p = makeRtcw();
    return p;
}

const GameProfile* profileById(const std::string& id) {
    if (id == "quake3") return &quake3Profile();
    if (id == "rtcw") return &rtcwProfile();
    return nullptr;
}

} // namespace dv
