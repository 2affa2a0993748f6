#include "ui/Handlers.h"

namespace dv {

void Save_Click(App&) {}
void Load_Click(App&) {}
void Save_Select_Click(App&) {}

} // namespace dv
