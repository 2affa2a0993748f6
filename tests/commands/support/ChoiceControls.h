// The kind of window control that shows each kind of choice, for tests that
// lay out or inspect a window from the choice catalogue.
#pragma once

#include "settings/Choices.h"
#include "ui/FormView.h"

namespace dv::test {

inline ControlKind controlKind(ChoiceKind kind) {
    switch (kind) {
    case ChoiceKind::CheckBox: return ControlKind::CheckBox;
    case ChoiceKind::Option: return ControlKind::Option;
    case ChoiceKind::Slider: return ControlKind::Slider;
    case ChoiceKind::Text: return ControlKind::TextBox;
    case ChoiceKind::DemoList: return ControlKind::List;
    }
    return ControlKind::TextBox;
}

} // namespace dv::test
