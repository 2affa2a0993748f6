// The keystrokes that type the results of the last benchmark into a new
// spreadsheet: a header block describing the run, then one section per detail
// preset with one row per tested setting. Built from the setup record, the
// dump list and the console dumps in the game's data folder.
#pragma once

#include <string>
#include <vector>

#include "platform/MachineInfo.h"

namespace dv {

class FolderIndex;

// One string for the send-keys service, in its notation ("{DOWN}", "{RIGHT}",
// "{HOME}"; "{c}" types a character c that the notation would otherwise
// read as a key), and whether to wait until the keys are processed.
struct Keystroke {
    std::string keys;
    bool wait = true;
    bool operator==(const Keystroke&) const = default;
};

struct ExcelKeystrokes {
    std::vector<Keystroke> keys;
    // Empty when every file was read; otherwise what stopped the list (the
    // keys hold what came before it), as a sentence for the user.
    std::string failure;
    // The setup record's result file name ("dvl_120602_191502.txt"); empty
    // when the record has none.
    std::string resultFileName;
};

// Builds the list from the files in `dataPath` (with its trailing separator).
// A dump-list entry NAME is read from NAME.txt when NAME itself is missing.
// When the first dump names the graphics driver, a "MEASURED ON:" block after
// the sections gives it with `machine` (see SystemInfo).
ExcelKeystrokes buildExcelKeystrokes(const std::string& dataPath, const MachineInfo& machine = {});

// The same from a data folder a command has listed already.
ExcelKeystrokes buildExcelKeystrokes(const FolderIndex& dataFolder, const MachineInfo& machine = {});

// `text` with the characters the send-keys notation gives a meaning to
// (+ ^ % ~ ( ) { } [ ]) enclosed in braces, so they are typed as they are.
std::string sendKeysLiteral(const std::string& text);

} // namespace dv
