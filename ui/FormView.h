// The main window as the program's logic sees it: controls reached by their
// names, with the values, texts, lists and states the handlers read and set.
// The Qt window implements it; nothing here depends on Qt.
#pragma once

#include <string>

namespace dv {

enum class ControlKind { Window, CheckBox, Option, TextBox, Slider, List, DropDown, Button, Label, Frame, Picture, TabStrip };

class FormView {
public:
    virtual ~FormView() = default;

    virtual bool has(const std::string& name) const = 0;
    virtual ControlKind kind(const std::string& name) const = 0;

    // Text box text; a list's or drop-down's shown text; a caption otherwise.
    virtual std::string text(const std::string& name) const = 0;
    // Text box: replaces the text (no key filter), also in a disabled box. List:
    // selects the first entry with exactly that text (nothing when none).
    // Drop-down: sets its shown text.
    virtual void setText(const std::string& name, const std::string& text) = 0;

    // Check box 0/1, option 0/1, slider value.
    virtual int value(const std::string& name) const = 0;
    // Sets a value as the program's code would; change handlers run. Setting an
    // option to 1 clears the others of its group.
    virtual void setValue(const std::string& name, int value) = 0;

    virtual bool enabled(const std::string& name) const = 0;
    virtual void setEnabled(const std::string& name, bool on) = 0;
    virtual bool visible(const std::string& name) const = 0;
    virtual void setVisible(const std::string& name, bool on) = 0;

    // Lists and drop-downs.
    virtual void clearItems(const std::string& name) = 0;
    virtual void addItem(const std::string& name, const std::string& item) = 0;
    virtual void removeItem(const std::string& name, int index) = 0;
    virtual int itemCount(const std::string& name) const = 0;
    virtual std::string item(const std::string& name, int index) const = 0;
    virtual int selectedIndex(const std::string& name) const = 0;   // -1 when none
    virtual void setSelectedIndex(const std::string& name, int index) = 0;

    // Closes every window of the program; the program ends.
    virtual void closeAll() = 0;
};

// Shows `text` in a box the user cannot type into, and leaves it disabled.
inline void showInDisabledBox(FormView& view, const std::string& name, const std::string& text) {
    view.setText(name, text);
    view.setEnabled(name, false);
}

} // namespace dv
