// An in-memory window for unit tests of the handlers: controls by name with
// values, texts, items and states, and no toolkit behind them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ui/FormView.h"

namespace dv::test {

// An in-memory FormView whose state lives entirely in the public controls map. Every accessor
// except has() looks names up with map::at, so a control must be added with add() before use, and
// an unknown name throws std::out_of_range.
class MemoryView : public FormView {
public:
    // One control's state. A selected value of -1 means no item is selected, and it is the
    // starting value.
    struct Control {
        ControlKind kind = ControlKind::TextBox;
        std::string text;
        int value = 0;
        bool enabled = true, visible = true;
        std::vector<std::string> items;
        int selected = -1;
    };

    // operator[] creates a default Control for a new name. For a name already present, only the
    // kind is replaced; its text, items and selection stay.
    void add(const std::string& name, ControlKind kind) { controls[name].kind = kind; }

    bool has(const std::string& name) const override { return controls.count(name) != 0; }
    ControlKind kind(const std::string& name) const override { return controls.at(name).kind; }
    std::string text(const std::string& name) const override {
        const Control& c = controls.at(name);
        // A List reports its selected item rather than its own text, and gives an empty string
        // while nothing is selected (-1).
        if (c.kind == ControlKind::List)
            return c.selected >= 0 ? c.items[static_cast<std::size_t>(c.selected)] : std::string();
        return c.text;
    }
    void setText(const std::string& name, const std::string& t) override {
        Control& c = controls.at(name);
        // On a List, setting text selects the first item equal to it. For example, with items
        // {"a","b","b"} the text "b" selects index 1. A text matching no item leaves the selection
        // as it was, and the text field is never written.
        if (c.kind == ControlKind::List) {
            for (std::size_t i = 0; i < c.items.size(); ++i)
                if (c.items[i] == t) {
                    c.selected = static_cast<int>(i);
                    return;
                }
            return;
        }
        c.text = t;
    }
    int value(const std::string& name) const override { return controls.at(name).value; }
    void setValue(const std::string& name, int v) override { controls.at(name).value = v; }
    bool enabled(const std::string& name) const override { return controls.at(name).enabled; }
    void setEnabled(const std::string& name, bool on) override { controls.at(name).enabled = on; }
    bool visible(const std::string& name) const override { return controls.at(name).visible; }
    void setVisible(const std::string& name, bool on) override { controls.at(name).visible = on; }
    void clearItems(const std::string& name) override {
        controls.at(name).items.clear();
        controls.at(name).selected = -1;
        // A DropDown's text mirrors its selected item (see setSelectedIndex), so clearing the
        // items clears the text too. A List needs nothing more, because its text comes from the
        // selection.
        if (controls.at(name).kind == ControlKind::DropDown) controls.at(name).text.clear();
    }
    void addItem(const std::string& name, const std::string& item) override { controls.at(name).items.push_back(item); }
    void removeItem(const std::string& name, int index) override {
        auto& items = controls.at(name).items;
        items.erase(items.begin() + index);
    }
    int itemCount(const std::string& name) const override {
        return static_cast<int>(controls.at(name).items.size());
    }
    std::string item(const std::string& name, int index) const override {
        // items.at makes an index outside the list throw instead of reading past the end.
        return controls.at(name).items.at(static_cast<std::size_t>(index));
    }
    int selectedIndex(const std::string& name) const override { return controls.at(name).selected; }
    void setSelectedIndex(const std::string& name, int index) override {
        Control& c = controls.at(name);
        c.selected = index;
        // Only a DropDown copies the chosen item into its text. A negative index clears the
        // selection but leaves the last text in place.
        if (c.kind == ControlKind::DropDown && index >= 0) c.text = c.items.at(static_cast<std::size_t>(index));
    }
    // Closing only raises the flag, which tests read afterwards.
    void closeAll() override { closed = true; }

    // Public so tests can set up or inspect controls directly without going through the FormView
    // calls.
    std::map<std::string, Control> controls;
    bool closed = false;
};

// The controls start-up touches.
inline void addStartupControls(MemoryView& v) {
    // Every plain text box the start-up reads or writes. The list and the two drop-downs are added
    // separately below because their text follows their selection.
    for (const char* n : {"TEXT_BOX_Q3_Path", "TEXT_BOX_Q3_Version", "TEXT_BOX_Available_Versions", "save_text",
                          "ResultsText"})
        v.add(n, ControlKind::TextBox);
    v.add("DemoList", ControlKind::List);
    v.add("Save_Select", ControlKind::DropDown);
    v.add("Combo_Results", ControlKind::DropDown);
}

} // namespace dv::test
