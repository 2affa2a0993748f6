// A drop-down whose box shows a text of the program's choosing (an entry's or
// any other) that the user cannot type into. The box that shows it (a
// read-only line edit, with the completer a combo box gives every line edit)
// is made when the drop-down's page first opens; until then the text is kept
// aside, so a page never opened costs neither.
#pragma once

#include <QComboBox>
#include <QString>

namespace dv {

class DropDown : public QComboBox {
public:
    using QComboBox::QComboBox;

    QString shownText() const { return isEditable() ? currentText() : pending_; }
    void setShownText(const QString& text);
    // Makes the box, showing the text kept so far.
    void makeBox();

private:
    QString pending_;
};

} // namespace dv
