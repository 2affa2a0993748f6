// The About / Help tab: help documents and the links named by "links.ini".
#pragma once

#include "ui/App.h"

namespace dv {

// The file beside the program that names the About tab's links.
inline constexpr const char* kLinksFileName = "links.ini";

// Shows the names of "links.ini" on the link labels (Label8, Label11, Label12,
// Label13, Label23, Label29). A label the file does not name keeps its caption.
void applyLinkCaptions(App& app);

} // namespace dv
