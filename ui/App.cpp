/*
 * Shows messages under the profile's application title, ends the application once, and builds the
 * results folder path inside the application folder.
 */
#include "ui/App.h"

#include "platform/Paths.h"

namespace dv {

void App::say(const std::string& text) const {
    MessageSpec m;
    m.text = text;
    m.title = profile.appTitle;
    platform.message(m);
}

App::~App() {
    if (watch) platform.stopTicks();
}

// The ended flag makes repeated calls harmless; ticks are stopped only while a watch is set.
void App::end() {
    if (ended) return;
    ended = true;
    // The game goes on without the watch.
    if (watch) platform.stopTicks();
    view.closeAll();
}

std::string App::resultsFolder() const {
    return install.appFolder + "User Results" + kSep;
}

} // namespace dv
