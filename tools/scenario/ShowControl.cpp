/*
 * Builds the transcript line for a control from its kind, for example: state Name text="abc"
 * enabled=1 visible=1. A window reports only its caption, without the enabled and visible flags.
 * Lists and drop-downs report their text, the selected index and every entry in order.
 */
#include "tools/scenario/ShowControl.h"

#include "platform/scripted/ScriptedPlatform.h"
#include "ui/qt/MainWindow.h"

namespace dv {

std::string showControl(MainWindow& f, const std::string& name) {
    std::string line = "state " + name;
    auto flags = [&] {
        return std::string(" enabled=") + (f.enabled(name) ? "1" : "0") + " visible=" + (f.visible(name) ? "1" : "0");
    };
    switch (f.kind(name)) {
    case ControlKind::Window: line += " caption=" + quoteText(f.text(name)); break;
    case ControlKind::CheckBox:
    case ControlKind::Option:
        line += " caption=" + quoteText(f.text(name)) + " value=" + std::to_string(f.value(name)) + flags();
        break;
    case ControlKind::TextBox: line += " text=" + quoteText(f.text(name)) + flags(); break;
    case ControlKind::Slider: {
        int lo = 0, hi = 0;
        f.sliderRange(name, lo, hi);
        line += " value=" + std::to_string(f.value(name)) + " min=" + std::to_string(lo) + " max=" +
                std::to_string(hi) + flags();
        break;
    }
    case ControlKind::List:
    case ControlKind::DropDown: {
        line += " text=" + quoteText(f.text(name)) + " selected=" + std::to_string(f.selectedIndex(name)) + " items=[";
        for (int i = 0; i < f.itemCount(name); ++i) {
            if (i) line += ",";
            line += quoteText(f.item(name, i));
        }
        line += "]" + flags();
        break;
    }
    // Kinds without their own case are reported by caption and flags.
    default: line += " caption=" + quoteText(f.text(name)) + flags(); break;
    }
    return line;
}

} // namespace dv
