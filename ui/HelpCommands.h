// The About / Help tab: the help documents and the links of the links file.
#pragma once

#include <string>

#include "ui/App.h"

namespace dv {

// Shows the names the links file gives on the link labels. A label the file
// does not name keeps its caption.
void showLinkCaptions(App& app);

// Open a help document beside the program in the text viewer.
void openGuide(App& app);
void openVersionHelp(App& app);
void openDemoHelp(App& app);

// Opens the address the links file gives `control` (a link label or picture).
// A control without an entry, or with an address that is not allowed, does nothing.
void openAboutLink(App& app, const std::string& control);

} // namespace dv
