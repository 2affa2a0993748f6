/*
 * Looks up stored choices by control name, where a name never stored reads as 0 or empty text.
 * defaults() builds the start model from choices() according to each choice's kind, and leaves the
 * demo list empty with no selection.
 */
#include "settings/SettingsModel.h"

namespace dv {

bool SettingsModel::on(const std::string& name) const { return value(name) != 0; }

int SettingsModel::value(const std::string& name) const {
    auto it = values.find(name);
    return it == values.end() ? 0 : it->second;
}

std::string SettingsModel::text(const std::string& name) const {
    auto it = texts.find(name);
    return it == texts.end() ? std::string() : it->second;
}

std::string SettingsModel::demo() const {
    // Any index outside demos, -1 included, gives empty text instead of reading past the vector.
    if (demoIndex < 0 || demoIndex >= static_cast<int>(demos.size())) return {};
    return demos[static_cast<std::size_t>(demoIndex)];
}

SettingsModel SettingsModel::defaults() {
    SettingsModel m;
    for (const Choice& c : choices()) {
        switch (c.kind) {
        case ChoiceKind::CheckBox:
        case ChoiceKind::Option:
        case ChoiceKind::Slider: m.values[c.name] = c.start; break;
        case ChoiceKind::Text: m.texts[c.name] = c.startText; break;
        case ChoiceKind::DemoList: break;  // filled from the game folder
        }
    }
    return m;
}

} // namespace dv
