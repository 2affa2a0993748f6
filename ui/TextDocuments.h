// Opening a text document for the user: the desktop's text viewer first
// ("notepad.exe PATH"), the program's own read-only viewer when the desktop
// cannot open it, and a message naming the document when it cannot be read.
#pragma once

#include <string>

#include "ui/App.h"

namespace dv {

// Opens `path` (a document the caller has checked is there or names in its
// message as `what`, e.g. "The report C:\...\x.txt"). True when the document
// was shown one way or the other; false after a message saying why not.
bool openTextDocument(App& app, const std::string& path, const std::string& what);

// Opens a web or mail address; a message naming it when the desktop cannot.
void openAddress(App& app, const std::string& address);

} // namespace dv
