/*
 * Keeps the shown text in pending_ until makeBox() makes the combo box editable, then hands it to
 * the read-only line edit.
 */
#include "ui/qt/DropDown.h"

#include <QLineEdit>

namespace dv {

void DropDown::setShownText(const QString& text) {
    if (isEditable()) setEditText(text);
    else pending_ = text;
}

void DropDown::makeBox() {
    if (isEditable()) return;
    setEditable(true);
    lineEdit()->setReadOnly(true);
    setInsertPolicy(QComboBox::NoInsert);
    setEditText(pending_);
    pending_.clear();
}

} // namespace dv
