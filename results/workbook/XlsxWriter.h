// The .xlsx writer itself, on libxlsxwriter: the workbook module's content.
#pragma once

#include <map>
#include <string>
#include <utility>

namespace dv {

// Writes the workbook as writeXlsxWorkbook describes.
bool writeXlsxFile(const std::string& path, const std::map<std::pair<int, int>, std::string>& cells,
                   std::string& error);

} // namespace dv
