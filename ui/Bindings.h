// The one place where the window's controls meet the program's commands: a
// table of control name, event and command. A control with no action has no
// row. The Qt window and the tests look commands up here.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/App.h"

namespace dv {

enum class Event {
    Click,   // a click; for lists and drop-downs, choosing an entry; for tab strips, choosing a tab
    Change,  // a slider's value changed
};

using Command = std::function<void(App&)>;

struct Binding {
    std::string control;
    Event event;
    Command command;
};

// Every binding, grouped by what the user does.
const std::vector<Binding>& bindings();

// The command bound to `control` and `event`; nullptr when there is none.
const Command* commandFor(const std::string& control, Event event);

} // namespace dv
