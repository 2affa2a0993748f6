// Starting programs from a Windows-style command line, without a shell.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace dv {

// Splits a command line into the program and its arguments: blanks separate
// words, double quotes group them.
std::vector<std::string> splitCommandLine(const std::string& commandLine);

// Finds `program` for a start in `workingFolder`: a file of that name in the
// working folder, matched without regard to case (so "wolfmp.exe" finds
// "WolfMP.exe"); a name with a separator as it is; otherwise the name itself
// (found on the search path).
std::string resolveProgram(const std::string& program, const std::string& workingFolder);

// Starts the command line in `workingFolder` without waiting. The program is
// found as resolveProgram finds it and started by that path; on Windows the
// rest of the line goes to it as written, and an unquoted program path with
// blanks ("C:\Program Files\Office\EXCEL.EXE") is read as Windows reads it.
// False when the program could not be started.
bool startDetached(const std::string& commandLine, const std::string& workingFolder, std::string* error = nullptr);

// Runs the command line in `workingFolder` and waits up to `timeoutSeconds`.
// Returns false on a time-out (the program and every program it started are
// then ended) or when it could not be started; `exitCode` holds the program's
// exit code, read once it has ended.
bool runAndWait(const std::string& commandLine, const std::string& workingFolder, double timeoutSeconds,
                int& exitCode, bool& timedOut);

// Starts the command line in `workingFolder` as the first process of a tree
// of its own (POSIX: a new session and process group; Windows: a job object),
// so that ending it ends every process it started. nullptr with `error` set
// when the program could not be started.
std::unique_ptr<WatchedProgram> startProcessTree(const std::string& commandLine, const std::string& workingFolder,
                                                 std::string* error = nullptr);

} // namespace dv
