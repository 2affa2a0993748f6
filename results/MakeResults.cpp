#include "ui/Handlers.h"

namespace dv {

void MakeResults_Click(App&) {}

} // namespace dv
