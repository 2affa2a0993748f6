// The setup record "dvl_setup.ini": what the benchmark ran, the result file's
// name, the start time and the user's comment, read back by Generate Results.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/FileFailure.h"
#include "platform/Platform.h"
#include "run/RunPlan.h"

namespace dv {

// "dvl_mmddyy_hhmmss.txt" (hours 00 to 23).
std::string resultFileName(const DateTime& t);

// "hh:mm:ss AM" / "hh:mm:ss PM": 12-hour clock with leading zeros.
std::string timeAmPm(const DateTime& t);

// The long date, two blanks, the 12-hour time.
std::string startTimeText(const std::string& longDate, const DateTime& t);

std::vector<std::string> setupRecordLines(const RunPlan& plan, const std::string& resultFile,
                                          const std::string& startTime, const std::string& comment);

// Writes the record into `dataPath`; a failure names it.
std::optional<FileFailure> writeSetupRecord(const std::vector<std::string>& lines, const std::string& dataPath);

} // namespace dv
