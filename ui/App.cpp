#include "ui/App.h"

#include "platform/Paths.h"

namespace dv {

void App::say(const std::string& text) const {
    MessageSpec m;
    m.text = text;
    m.title = profile.appTitle;
    platform.message(m);
}

void App::end() {
    if (ended) return;
    ended = true;
    view.closeAll();
}

std::string App::resultsFolder() const {
    return install.appFolder + "User Results" + kSep;
}

} // namespace dv
