// The files the program writes into the game's data folder, and their removal
// (before a new benchmark, after its results, and on the user's request).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/FileFailure.h"

namespace dv {

// The setup record and the dump list RUN leaves for Generate Results and the
// spreadsheet export.
inline constexpr const char* kSetupRecordName = "dvl_setup.ini";
inline constexpr const char* kDumpListName = "dvl_condump_list.ini";

// True for the names of files the program writes into the data folder: they
// begin with "dvl_", in exactly that case.
bool isGeneratedFileName(const std::string& name);

struct RemovalResult {
    bool folderFound = true;            // false: the data folder does not exist
    std::vector<std::string> removed;   // names, in listing order
    std::vector<FileFailure> failed;    // names that could not be deleted
};

// Deletes, by full path, every name of `listing` that isGeneratedFileName
// accepts; `listing` is a listing of `dataPath` taken earlier. A listed file
// that is gone by the time it is deleted counts as failed: it was not removed
// by this command and the user should know the folder changed under it.
RemovalResult removeGeneratedFiles(const std::string& dataPath, const std::vector<std::string>& listing);

// Lists the ordinary files of `dataPath` and deletes the generated ones.
RemovalResult removeGeneratedFiles(const std::string& dataPath);

// True for the name a results report of this program gets while it is in the
// data folder: "dvl_" + six digits + "_" + six digits + ".txt".
bool isReportFileName(const std::string& name);

// Before a new benchmark: deletes the generated files an earlier one left in
// `dataPath`, all but the names in `keep`. Stops at the first file that
// cannot be deleted and names it.
std::optional<FileFailure> clearEarlierBenchmark(const std::string& dataPath, const std::vector<std::string>& keep);

} // namespace dv
