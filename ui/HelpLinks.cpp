#include "ui/Handlers.h"

namespace dv {

void Command1_Click(App&) {}
void Command2_Click(App&) {}
void demohelp_Click(App&) {}
void Label8_Click(App&) {}
void Label11_Click(App&) {}
void Label12_Click(App&) {}
void Label13_Click(App&) {}
void Label23_Click(App&) {}
void Label29_Click(App&) {}
void Picture1_Click(App&) {}
void Picture2_Click(App&) {}

} // namespace dv
