#include "ui/Handlers.h"

namespace dv {

void Combo_Results_Click(App&) {}
void open_results_Click(App&) {}
void resultopen_Click(App&) {}

} // namespace dv
