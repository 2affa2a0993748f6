// The workbook module (druvalo_workbook beside the program): the .xlsx writer
// and the libraries it needs, loaded by writeXlsxWorkbook the first time a
// workbook is written. Its one entry, by name and type.
#pragma once

#include <map>
#include <string>
#include <utility>

#if defined(_WIN32)
#define DRUVALO_MODULE_EXPORT __declspec(dllexport)
#else
#define DRUVALO_MODULE_EXPORT __attribute__((visibility("default")))
#endif

namespace dv {

// Writes the workbook as writeXlsxWorkbook describes.
using XlsxWriteFunction = bool (*)(const std::string& path, const std::map<std::pair<int, int>, std::string>& cells,
                                   std::string& error);
inline constexpr const char* kXlsxWriteFunction = "druvaloWriteXlsx";

} // namespace dv
