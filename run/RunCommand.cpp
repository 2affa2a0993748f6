#include "ui/Handlers.h"

namespace dv {

void RUN_Click(App&) {}

} // namespace dv
