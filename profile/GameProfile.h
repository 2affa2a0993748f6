// The constant record of everything that differs between the two editions.
// Each program carries exactly one profile, chosen when it is built.
#pragma once

#include <string>
#include <vector>

namespace dv {

struct DemoVersionRow {
    std::string pattern;     // listed in the data folder
    std::string fileName;    // the first returned name must equal this exactly
    std::string versionText;
    std::string demoPattern;
};

enum class DemoListing { MatchPattern, AllFiles };

struct GameProfile {
    std::string id;               // "quake3" or "rtcw"
    std::string gameShortName;
    std::string gameExe;          // checked in the game folder before a run
    std::string gameExeLaunch;    // launch command line
    std::string gameExeShown;     // named in messages
    std::string locateFilter;
    std::string dataFolder;       // ends with the path separator
    std::string liveConfig;
    std::string configBackup;
    std::string pathFile;
    std::string registryKey;
    std::string registryValue;
    std::string windowCaption;
    std::string resultsTitle;
    std::string reportPrefix;
    std::vector<std::string> masterPrologue;
    std::string appTitle;
    std::vector<DemoVersionRow> demoVersions;
    DemoListing demoListing = DemoListing::MatchPattern;
    bool hasBuiltInDemos = false;  // "*.dm3" -> DEMO001, DEMO002; "*.dm_66" -> FOUR.dm_66
    bool hasOverride = false;
    bool confirmNamesExe = false;

    // Texts that differ by edition.
    std::string registryMissFirstLine;
    std::string locatePrompt;
    std::string locateHint;        // after a refused path at start-up; empty when none
    std::string startupQuestion;   // confirmation question at start-up
    std::string shortNameNote;
    std::string overrideWarning;
    std::string noPakMessage;
    std::string folderCheckLine1;
    std::string folderCheckLine2;
    std::vector<std::string> configWarning;  // the 15 lines of the RUN warning
    std::string configWarningTitle;
    std::string restoreQuestionTitle;
    std::string configRestoredLine;
    std::string filesRemovedLine;
    std::string removalDoneMessage;

    // The built-in demo entries for a detected demo pattern.
    std::vector<std::string> builtInDemos(const std::string& demoPattern) const;
};

const GameProfile& quake3Profile();
const GameProfile& rtcwProfile();
// "quake3" or "rtcw"; nullptr for anything else.
const GameProfile* profileById(const std::string& id);

} // namespace dv
