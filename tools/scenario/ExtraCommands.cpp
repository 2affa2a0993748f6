#include "tools/scenario/Harness.h"

namespace dv {

// Commands of later features are added here.
void addExtraCommands(Harness&) {}

} // namespace dv
