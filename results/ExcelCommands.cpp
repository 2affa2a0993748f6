#include "ui/Handlers.h"

namespace dv {

void Excel_Click(App&) {}
void GenerateEXCEL_Click(App&) {}
void RefindExcelPath_Click(App&) {}

} // namespace dv
