/*
 * Both maintenance handlers have empty bodies, so clicking either control changes nothing.
 */
#include "ui/Handlers.h"

namespace dv {

void restoreconfig_Click(App&) {}
void removedvlfiles_Click(App&) {}

} // namespace dv
