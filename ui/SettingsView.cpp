/*
 * Moves values between the form and the settings, skipping any control the window lacks.
 * readSettings walks the choices() table and stores each control by its kind: numbers for check
 * boxes, options and sliders, text for text boxes, and for the demo list every entry plus the
 * selected index. applySlot walks decoded slot values in order and sets each control by its slot
 * encoding.
 */
#include "ui/SettingsView.h"

namespace dv {

SettingsModel readSettings(const FormView& view) {
    SettingsModel m;
    for (const Choice& c : choices()) {
        if (!view.has(c.name)) continue;
        switch (c.kind) {
        case ChoiceKind::CheckBox:
        case ChoiceKind::Option:
        case ChoiceKind::Slider: m.values[c.name] = view.value(c.name); break;
        case ChoiceKind::Text: m.texts[c.name] = view.text(c.name); break;
        case ChoiceKind::DemoList: {
            int count = view.itemCount(c.name);
            for (int i = 0; i < count; ++i) m.demos.push_back(view.item(c.name, i));
            m.demoIndex = view.selectedIndex(c.name);
            break;
        }
        }
    }
    return m;
}

std::optional<int> applySlot(FormView& view, const std::vector<SlotValue>& values) {
    std::optional<int> missingDemo;
    for (const SlotValue& value : values) {
        const std::string& name = value.field->control;
        if (!view.has(name)) continue;
        switch (value.field->encoding) {
        case SlotEncoding::CheckBox:
        case SlotEncoding::SpareLineFlag: view.setValue(name, value.line == "1" ? 1 : 0); break;
        case SlotEncoding::Option: {
            bool selected = value.line == "1";
            view.setValue(name, selected ? 1 : 0);
            // The colour and texture depth groups keep only their 16-bit option; when it
            // was not selected the save meant the 32-bit one, so show that one selected.
            const std::string& other = value.field->otherChoice;
            // A save whose 16-bit colour option reads "0" clears it and sets its otherChoice to 1,
            // showing the 32-bit one chosen.
            if (!selected && !other.empty() && view.has(other)) view.setValue(other, 1);
            break;
        }
        case SlotEncoding::Text: view.setText(name, value.line); break;
        case SlotEncoding::SpareLineText:
            // An empty spare line shows the choice's start text rather than a blank box.
            view.setText(name, value.line.empty() ? choice(name).startText : value.line);
            break;
        case SlotEncoding::Number: view.setValue(name, value.number); break;
        case SlotEncoding::DemoIndex: {
            int count = view.itemCount(name);
            if (value.number >= 0 && value.number < count) {
                view.setSelectedIndex(name, value.number);
            } else if (!(count == 0 && value.number == 0)) {
                // The demo was removed since the save: keep the current choice.
                missingDemo = value.number;
            }
            break;
        }
        case SlotEncoding::None: break;
        }
    }
    return missingDemo;
}

} // namespace dv
