/*
 * Builder makes each kind of control, sets it from the saved choice of the same name where it has
 * one, adds a tooltip when one is given, and registers it with the form under that name and a
 * ControlKind. Pages call these makers and only place the widgets; the form's registry is how
 * other code finds them by name.
 */
#include "ui/qt/Builder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>

#include "settings/Choices.h"
#include "ui/qt/DropDown.h"
#include "ui/qt/GroupFrame.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/PaneTabs.h"
#include "ui/qt/SlantedLabel.h"

namespace dv {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Captions up to this many characters are headings or short notes.
constexpr std::size_t kOneLineCaption = 40;

// An empty tip leaves the widget's tooltip unset.
void tip(QWidget* w, const std::string& t) {
    if (!t.empty()) w->setToolTip(q(t));
}

// Dark red is set for the window, text and button text roles, so it reaches whichever role the
// widget paints its caption with.
void paintRed(QWidget* w) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, QColor(0xC0, 0, 0));
    pal.setColor(QPalette::Text, QColor(0xC0, 0, 0));
    pal.setColor(QPalette::ButtonText, QColor(0xC0, 0, 0));
    w->setPalette(pal);
}

} // namespace

QCheckBox* Builder::check(const std::string& name, const std::string& caption, const std::string& t, bool red) {
    auto* w = new QCheckBox(q(caption));
    // Any non-zero start value checks the box.
    w->setChecked(choice(name).start != 0);
    tip(w, t);
    if (red) paintRed(w);
    form_.registerControl(name, ControlKind::CheckBox, w);
    return w;
}

QRadioButton* Builder::option(const std::string& name, const std::string& caption, const std::string& t) {
    const Choice& c = choice(name);
    auto* w = new QRadioButton(q(caption));
    // Qt's auto-exclusivity is off; the choice's group is handed to the form with the control
    // instead.
    w->setAutoExclusive(false);
    w->setChecked(c.start != 0);
    tip(w, t);
    form_.registerControl(name, ControlKind::Option, w, c.group);
    return w;
}

// Starts from the choice's saved text rather than from a caller's text.
QLineEdit* Builder::choiceText(const std::string& name, bool enabled, const std::string& t) {
    return text(name, choice(name).startText, enabled, t);
}

QLineEdit* Builder::text(const std::string& name, const std::string& text, bool enabled, const std::string& t) {
    auto* w = new QLineEdit(q(text));
    w->setEnabled(enabled);
    tip(w, t);
    form_.registerControl(name, ControlKind::TextBox, w);
    return w;
}

QPlainTextEdit* Builder::multiText(const std::string& name) {
    auto* w = new QPlainTextEdit;
    w->setReadOnly(true);
    w->setProperty("rawText", QString());
    w->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The reports line up in columns: the box gets the fixed-width font when
    // its page first opens (loading a font is dear; a page never opened
    // needs none).
    w->setProperty("fixedFont", true);
    form_.registerControl(name, ControlKind::TextBox, w);
    return w;
}

QScrollBar* Builder::slider(const std::string& name, int min, int max) {
    auto* w = new QScrollBar(Qt::Horizontal);
    w->setRange(min, max);
    // Starts at the choice's value, which Qt clamps into min..max; page step 1 makes a click
    // beside the handle move one notch.
    w->setValue(choice(name).start);
    w->setPageStep(1);
    w->setMinimumWidth(160);
    form_.registerControl(name, ControlKind::Slider, w);
    return w;
}

QListWidget* Builder::list(const std::string& name, const std::string& t) {
    auto* w = new QListWidget;
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    tip(w, t);
    form_.registerControl(name, ControlKind::List, w);
    return w;
}

QComboBox* Builder::dropDown(const std::string& name, const std::string& t) {
    // A DropDown, returned as its QComboBox base.
    auto* w = new DropDown;
    tip(w, t);
    form_.registerControl(name, ControlKind::DropDown, w);
    return w;
}

QPushButton* Builder::button(const std::string& name, const std::string& caption, const std::string& t) {
    auto* w = new QPushButton(q(caption));
    tip(w, t);
    form_.registerControl(name, ControlKind::Button, w);
    return w;
}

QLabel* Builder::label(const std::string& name, const std::string& caption, bool red) {
    auto* w = new QLabel(q(caption));
    // Headings and short captions stand on one line; only sentences wrap, at
    // the width their place gives them (a wrapping label costs the layout a
    // height-for-width pass).
    w->setWordWrap(caption.size() > kOneLineCaption);
    if (red) paintRed(w);
    form_.registerControl(name, ControlKind::Label, w);
    return w;
}

QLabel* Builder::link(const std::string& name, const std::string& caption) {
    auto* w = new QLabel(q(caption));
    w->setCursor(Qt::PointingHandCursor);
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 0xC0));
    w->setPalette(pal);
    QFont f = w->font();
    f.setUnderline(true);
    w->setFont(f);
    // Registered as a plain Label; only the blue colour and underline mark it as a link.
    form_.registerControl(name, ControlKind::Label, w);
    return w;
}

QLabel* Builder::picture(const std::string& name, const std::string& caption, bool slanted) {
    // slanted picks SlantedLabel; either way the caption is framed and centred, with a hand
    // cursor.
    QLabel* w = slanted ? new SlantedLabel(q(caption)) : new QLabel(q(caption));
    w->setCursor(Qt::PointingHandCursor);
    w->setFrameShape(QFrame::Panel);
    w->setAlignment(Qt::AlignCenter);
    form_.registerControl(name, ControlKind::Picture, w);
    return w;
}

QGroupBox* Builder::frame(const std::string& name, const std::string& caption) {
    auto* w = new GroupFrame(q(caption));
    form_.registerControl(name, ControlKind::Frame, w);
    return w;
}

QTabWidget* Builder::tabs(const std::string& name) {
    auto* w = new PaneTabs;
    form_.registerControl(name, ControlKind::TabStrip, w);
    return w;
}

} // namespace dv
