// Modules: parts of the program kept in a shared library of their own beside
// it, loaded only when first needed, so the program does not load them (and
// the libraries they use) at start.
#pragma once

#include <string>

namespace dv {

// The folder the running program's file is in, with its trailing separator.
std::string runningProgramFolder();

// A module's file name on this system: "druvalo_workbook" gives
// druvalo_workbook.so (druvalo_workbook.dll on Windows).
std::string moduleFileName(const std::string& name);

// Loads the module at `path` (it stays loaded) and returns the address of its
// function `function`, or nullptr with the reason in `error`.
void* loadModuleFunction(const std::string& path, const char* function, std::string& error);

} // namespace dv
