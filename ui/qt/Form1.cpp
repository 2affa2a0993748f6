/*
 * Holds the main window's controls by name and lets the program read and change them, and act on
 * them as a user would. Each control is recorded in three places: `controls_` maps its name to its
 * kind, widget and frame group; `names_` maps its widget back to the name for the event filter;
 * `order_` keeps the order of registration. User signals and filtered mouse and key events look up
 * a command with `commandFor` and run it through `runCommand`. That function lets only the
 * outermost call catch a `PlatformAbort`, and keeps its text until `takeAbort` collects it. `load`
 * runs the start-up command. Closing marks the app ended.
 */
#include "ui/qt/Form1.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "settings/Choices.h"
#include "ui/StartupCommands.h"
#include "ui/qt/Builder.h"
#include "ui/qt/CompareView.h"

namespace dv {

namespace {

// Both conversions go through UTF-8.
QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& t) { return t.toStdString(); }

// Text boxes that take digits and the backspace key only: how many digits
// (0 for every other box).
int digitLimit(const std::string& name) {
    // Names that are no choice, or choices without a digit limit, get 0, and `registerControl`
    // then installs no key filter for them.
    const Choice* c = findChoice(name);
    return c ? c->digitLimit : 0;
}

} // namespace

Form1::Form1(const GameProfile& profile, Platform& platform, const std::string& programFolder) {
    // The app is made before the window is built and keeps a reference to this form. The compare
    // view is parented to this window but is not modal. `WA_DeleteOnClose` frees it when the user
    // closes it, so nothing here keeps a pointer to it.
    app_ = std::make_unique<App>(profile, platform, *this, programFolder);
    app_->openCompareView = [this] {
        auto* view = new CompareView(app_->resultsFolder(), this);
        view->setAttribute(Qt::WA_DeleteOnClose);
        view->show();
    };
    setObjectName("Form1");
    setWindowTitle(q(profile.windowCaption));
    buildWindow();
}

Form1::~Form1() = default;

// The same name registered twice replaces its `controls_` entry but is appended to `order_` again.
// The signals connected here route user actions to the same paths the program uses: `click`,
// `selectOption` and the command lookup.
void Form1::registerControl(const std::string& name, ControlKind kind, QWidget* w, const std::string& group) {
    w->setObjectName(q(name));
    controls_[name] = Control{kind, w, group};
    names_[w] = name;
    order_.push_back(name);
    switch (kind) {
    case ControlKind::Button:
        // A user's click takes the same path as a program's `click`, so a button has one place
        // where its Click command runs.
        connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, this, [this, name] { click(name); });
        break;
    case ControlKind::Label:
    case ControlKind::Picture:
        // Labels and pictures send no click signal; `eventFilter` turns their mouse release into a
        // Click command.
        w->installEventFilter(this);
        break;
    case ControlKind::Option:
        // A user's click selects the option and clears the others of its frame.
        connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, this,
                [this, name] { selectOption(name); });
        break;
    case ControlKind::Slider:
        // `valueChanged` is also emitted when code moves the bar, so `setValue` on a slider runs
        // its Change command as well.
        connect(static_cast<QScrollBar*>(w), &QScrollBar::valueChanged, this, [this, name] {
            if (const Command* c = commandFor(name, Event::Change)) runCommand(*c);
        });
        break;
    case ControlKind::List:
        connect(static_cast<QListWidget*>(w), &QListWidget::itemClicked, this, [this, name] {
            if (const Command* c = commandFor(name, Event::Click)) runCommand(*c);
        });
        break;
    case ControlKind::DropDown:
        // `activated` comes only from a user's choice, never from `setCurrentIndex`. So `setText`
        // and `setSelectedIndex` run no command, and `select` runs it explicitly.
        connect(static_cast<QComboBox*>(w), qOverload<int>(&QComboBox::activated), this, [this, name] {
            if (const Command* c = commandFor(name, Event::Click)) runCommand(*c);
        });
        break;
    case ControlKind::TabStrip:
        connect(static_cast<QTabWidget*>(w), &QTabWidget::tabBarClicked, this, [this, name] {
            if (const Command* c = commandFor(name, Event::Click)) runCommand(*c);
        });
        break;
    case ControlKind::TextBox:
        // Only boxes with a digit limit are filtered; all other text boxes take any key.
        if (digitLimit(name) > 0) w->installEventFilter(this);
        break;
    default:
        break;
    }
}

void Form1::buildWindow() {
    // The window registers itself under "Form1" before any page is built, so it comes first in
    // `order_`, and `text` and `setText` on that name reach the window title.
    controls_["Form1"] = Control{ControlKind::Window, this, {}};
    names_[this] = "Form1";
    order_.push_back("Form1");

    Builder b(*this);
    auto* central = new QWidget;
    auto* outer = new QVBoxLayout(central);

    QTabWidget* tabs = b.tabs("SSTab1");
    const char* captions[] = {"MAIN", "Custom Config", "Compile Results", "Advanced", "About / Help"};
    // `captions` and `builders` pair by index; the loop bound 5 must match both arrays.
    void (*builders[])(Builder&, QWidget*) = {buildMainTab, buildCustomTab, buildResultsTab, buildAdvancedTab,
                                               buildAboutTab};
    for (int i = 0; i < 5; ++i) {
        auto* page = new QWidget;
        builders[i](b, page);
        tabs->addTab(page, captions[i]);
    }
    // The stretch of 1 gives the tabs all spare height; the version row below keeps its natural
    // height.
    outer->addWidget(tabs, 1);

    // The detected version and demo pattern, always visible below the tabs.
    auto* versions = new QHBoxLayout;
    QLabel* versionLabel = b.label("TEXT_Version", "Detected Q3 Version:");
    versions->addWidget(versionLabel);
    QLineEdit* version = b.text("TEXT_BOX_Q3_Version", "", false);
    QPalette pal = version->palette();
    // The same red is set for the disabled, active and inactive groups, so the detected version
    // stays red whatever the box's state and focus.
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(0xC0, 0, 0));
    pal.setColor(QPalette::Active, QPalette::Text, QColor(0xC0, 0, 0));
    pal.setColor(QPalette::Inactive, QPalette::Text, QColor(0xC0, 0, 0));
    version->setPalette(pal);
    versions->addWidget(version);
    versions->addSpacing(16);
    QLabel* patternLabel = b.label("TEXT_Available_Demo_Versions", "Available Demo Versions:");
    versions->addWidget(patternLabel);
    versions->addWidget(b.text("TEXT_BOX_Available_Versions", "", false));
    outer->addLayout(versions);

    setCentralWidget(central);
}

bool Form1::load() {
    // Passes `atStartUp` so the command runs even if `ended` is already set. It returns false when
    // the start-up command ended the app, so the caller can stop before showing the window.
    runCommand(startUp, true);
    return !app_->ended;
}

void Form1::runCommand(const Command& command, bool atStartUp) {
    // Once the app has ended, user events still arrive but do nothing; only the start-up command
    // gets past this check.
    if (app_->ended && !atStartUp) return;
    // A command may set off another, for example a slider whose value it changes. The nested one
    // runs without its own catch, so a `PlatformAbort` unwinds through it to the outermost call,
    // and `depth_` goes back to 0 there.
    if (depth_ > 0) {
        command(*app_);
        return;
    }
    ++depth_;
    try {
        command(*app_);
    } catch (const PlatformAbort& a) {
        abort_ = a.what;
    }
    --depth_;
}

std::optional<std::string> Form1::takeAbort() {
    // Reading clears the stored text, so each abort is reported once. The result is empty when no
    // command aborted since the last call.
    auto a = abort_;
    abort_.reset();
    return a;
}

const Form1::Control& Form1::control(const std::string& name) const {
    auto it = controls_.find(name);
    // Every accessor built on `control` throws for an unknown name; `widget` returns null instead,
    // and `has` only asks.
    if (it == controls_.end()) throw UnknownControl{name};
    return it->second;
}

QWidget* Form1::widget(const std::string& name) const {
    auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second.widget;
}

bool Form1::has(const std::string& name) const { return controls_.count(name) != 0; }

ControlKind Form1::kind(const std::string& name) const { return control(name).kind; }

void Form1::sliderRange(const std::string& name, int& min, int& max) const {
    // The name must be a slider; the cast is not checked.
    auto* w = static_cast<QScrollBar*>(control(name).widget);
    min = w->minimum();
    max = w->maximum();
}

bool Form1::click(const std::string& name) {
    const Control& c = control(name);
    // A disabled control ignores a program's click, the same as a user's, and reports false.
    if (!c.widget->isEnabled()) return false;
    if (c.kind == ControlKind::Option) {
        // Options and check boxes only change state here; no Click command is looked up for them.
        selectOption(name);
        return true;
    }
    if (c.kind == ControlKind::CheckBox) {
        setValue(name, value(name) ? 0 : 1);
        return true;
    }
    // Other kinds report true even when they have no Click command.
    if (const Command* c = commandFor(name, Event::Click)) runCommand(*c);
    return true;
}

bool Form1::select(const std::string& name, int index) {
    // `itemCount` is 0 for kinds other than lists and drop-downs, so `select` is always false for
    // them.
    if (index < 0 || index >= itemCount(name)) return false;  // itemCount throws for an unknown name
    setSelectedIndex(name, index);
    if (const Command* c = commandFor(name, Event::Click)) runCommand(*c);
    return true;
}

bool Form1::chooseTab(const std::string& name, int index) {
    const Control& c = control(name);
    // The name must be a tab strip; the cast is not checked.
    auto* t = static_cast<QTabWidget*>(c.widget);
    if (index < 0 || index >= t->count()) return false;
    t->setCurrentIndex(index);
    if (const Command* c = commandFor(name, Event::Click)) runCommand(*c);
    return true;
}

// Only single-line boxes take keys; a multi-line box gives false. The key is sent synchronously,
// so the digit filter judges it exactly as it judges typing. Qt's key code for a letter is its
// upper-case code, so 'a' is sent as key 0x41 with the text "a".
bool Form1::typeKey(const std::string& name, char key) {
    const Control& c = control(name);
    auto* edit = qobject_cast<QLineEdit*>(c.widget);
    if (!edit) return false;
    QKeyEvent* press;
    if (key == '\b') {
        press = new QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QString("\b"));
    } else {
        QString t = QString::fromLatin1(&key, 1);
        int code = t.toUpper().at(0).unicode();
        press = new QKeyEvent(QEvent::KeyPress, code, Qt::NoModifier, t);
    }
    // The cursor goes to the end first, so each typed character is appended, as when keys are
    // typed one after another.
    edit->setCursorPosition(edit->text().size());
    QCoreApplication::sendEvent(edit, press);
    // `sendEvent` does not take the event, so it is freed here.
    delete press;
    return true;
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    auto it = names_.find(watched);
    if (it != names_.end()) {
        const std::string& name = it->second;
        // `at` cannot throw here, because `names_` and `controls_` are filled together.
        const Control& c = controls_.at(name);
        if ((c.kind == ControlKind::Label || c.kind == ControlKind::Picture) &&
            event->type() == QEvent::MouseButtonRelease) {
            if (const Command* c = commandFor(name, Event::Click)) runCommand(*c);
            // Returning true consumes the release once the Click command has run.
            return true;
        }
        if (c.kind == ControlKind::TextBox && event->type() == QEvent::KeyPress) {
            auto* ke = static_cast<QKeyEvent*>(event);
            int limit = digitLimit(name);
            // Backspace always passes, even in a full box, so digits can be removed.
            if (ke->key() == Qt::Key_Backspace) return false;
            // Keys that type no character (arrows, Home, End, Delete, Tab) only
            // move or delete; the filter is about what gets typed in.
            switch (ke->key()) {
            case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Home: case Qt::Key_End:
            case Qt::Key_Delete: case Qt::Key_Tab: case Qt::Key_Backtab: return false;
            default: break;
            }
            // Keys without text, such as modifiers and function keys, pass.
            if (ke->text().isEmpty()) return false;
            QString t = ke->text();
            // `isDigit` also accepts digits of other scripts, whose codes are all above '9'.
            // Those, and every other character, are swallowed.
            if (t.size() != 1 || !t.at(0).isDigit() || t.at(0).unicode() > '9') return true;
            auto* edit = static_cast<QLineEdit*>(c.widget);
            // A full box swallows a further digit unless text is selected, which the digit
            // replaces. With a limit of 3, "123" takes no '4', but with "2" selected it becomes
            // "143".
            if (edit->text().size() >= limit && !edit->hasSelectedText()) return true;
            return false;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form1::closeEvent(QCloseEvent* event) {
    if (!app_->ended) {
        app_->ended = true;
        // `closeAll` sets `ended` first, so a window it ended never calls `onClosed_` a second
        // time here.
        if (onClosed_) onClosed_();
    }
    event->accept();
}

// Hides instead of closing, so `closeEvent` does not run. `closing_` makes repeated calls do
// nothing, so `onClosed_` runs once.
void Form1::closeAll() {
    if (closing_) return;
    closing_ = true;
    app_->ended = true;
    hide();
    if (onClosed_) onClosed_();
}

void Form1::selectOption(const std::string& name) {
    // Runs no command; only the option's state and its frame's other options change.
    setValue(name, 1);
}

std::string Form1::text(const std::string& name) const {
    const Control& c = control(name);
    QWidget* w = c.widget;
    switch (c.kind) {
    case ControlKind::Window: return s(windowTitle());
    case ControlKind::CheckBox:
    case ControlKind::Option:
    case ControlKind::Button: return s(static_cast<QAbstractButton*>(w)->text());
    case ControlKind::TextBox:
        if (auto* e = qobject_cast<QLineEdit*>(w)) return s(e->text());
        // A multi-line box keeps the exact text the program gave it.
        return s(w->property("rawText").toString());
    case ControlKind::List: {
        auto* l = static_cast<QListWidget*>(w);
        auto* item = l->currentItem();
        // A current item that is not selected counts as no selection and reads as an empty text.
        return item && item->isSelected() ? s(item->text()) : std::string();
    }
    case ControlKind::DropDown: return s(static_cast<QComboBox*>(w)->currentText());
    case ControlKind::Label:
    case ControlKind::Picture: return s(static_cast<QLabel*>(w)->text());
    case ControlKind::Frame: return s(static_cast<QGroupBox*>(w)->title());
    case ControlKind::TabStrip: {
        auto* t = static_cast<QTabWidget*>(w);
        return s(t->tabText(t->currentIndex()));
    }
    // The value is written in decimal, for example "42".
    case ControlKind::Slider: return std::to_string(static_cast<QScrollBar*>(w)->value());
    }
    return {};
}

void Form1::setText(const std::string& name, const std::string& text) {
    const Control& c = control(name);
    QWidget* w = c.widget;
    switch (c.kind) {
    case ControlKind::TextBox:
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->setText(q(text));
        } else {
            // Stored with CR LF line ends as the program builds them; shown as lines.
            QString t = q(text);
            // "a\r\nb" is stored as given and shown as the two lines "a" and "b".
            w->setProperty("rawText", t);
            t.replace("\r\n", "\n");
            static_cast<QPlainTextEdit*>(w)->setPlainText(t);
        }
        break;
    case ControlKind::List: {
        auto* l = static_cast<QListWidget*>(w);
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->text() == q(text)) {
                l->setCurrentRow(i);
                l->item(i)->setSelected(true);
                break;
            }
        break;
    }
    case ControlKind::DropDown: {
        auto* cb = static_cast<QComboBox*>(w);
        int i = cb->findText(q(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i >= 0) cb->setCurrentIndex(i);
        // The edit text is set even when no item matches, so the box can show a text that is not
        // in its list.
        cb->setEditText(q(text));
        break;
    }
    case ControlKind::Window: setWindowTitle(q(text)); break;
    case ControlKind::CheckBox:
    case ControlKind::Option:
    case ControlKind::Button: static_cast<QAbstractButton*>(w)->setText(q(text)); break;
    case ControlKind::Label:
    case ControlKind::Picture: static_cast<QLabel*>(w)->setText(q(text)); break;
    case ControlKind::Frame: static_cast<QGroupBox*>(w)->setTitle(q(text)); break;
    // Sliders and tab strips take no text; setting one does nothing.
    default: break;
    }
}

int Form1::value(const std::string& name) const {
    const Control& c = control(name);
    switch (c.kind) {
    case ControlKind::CheckBox:
    case ControlKind::Option: return static_cast<QAbstractButton*>(c.widget)->isChecked() ? 1 : 0;
    case ControlKind::Slider: return static_cast<QScrollBar*>(c.widget)->value();
    // Only check boxes, options and sliders have a value; every other kind reads 0.
    default: return 0;
    }
}

void Form1::setValue(const std::string& name, int v) {
    const Control& c = control(name);
    switch (c.kind) {
    case ControlKind::CheckBox: static_cast<QAbstractButton*>(c.widget)->setChecked(v != 0); break;
    case ControlKind::Option:
        static_cast<QAbstractButton*>(c.widget)->setChecked(v != 0);
        if (v != 0) {
            // Options are grouped by their `group` string, across all registered controls, not by
            // a Qt button group. Setting 0 clears only this option.
            for (auto& [other, oc] : controls_)
                if (other != name && oc.kind == ControlKind::Option && oc.group == c.group)
                    static_cast<QAbstractButton*>(oc.widget)->setChecked(false);
        }
        break;
    case ControlKind::Slider: {
        auto* sb = static_cast<QScrollBar*>(c.widget);
        // With a range of 0 to 100, 150 becomes 100 and -5 becomes 0.
        int clamped = std::max(sb->minimum(), std::min(sb->maximum(), v));
        // An unchanged value emits no signal, so the Change command does not run.
        if (clamped == sb->value()) break;
        sb->setValue(clamped);  // the change handler runs from valueChanged
        break;
    }
    default: break;
    }
}

bool Form1::enabled(const std::string& name) const { return control(name).widget->isEnabled(); }
void Form1::setEnabled(const std::string& name, bool on) { control(name).widget->setEnabled(on); }
// `isHidden` reads the control's own flag, so a control on a tab page that is not shown still
// counts as visible.
bool Form1::visible(const std::string& name) const { return !control(name).widget->isHidden(); }
void Form1::setVisible(const std::string& name, bool on) { control(name).widget->setVisible(on); }

void Form1::clearItems(const std::string& name) {
    const Control& c = control(name);
    if (c.kind == ControlKind::List) static_cast<QListWidget*>(c.widget)->clear();
    if (c.kind == ControlKind::DropDown) {
        auto* cb = static_cast<QComboBox*>(c.widget);
        cb->clear();
        // The shown text is also cleared, so an editable box does not keep showing a removed
        // entry.
        cb->setEditText(QString());
    }
}

void Form1::addItem(const std::string& name, const std::string& item) {
    const Control& c = control(name);
    if (c.kind == ControlKind::List) static_cast<QListWidget*>(c.widget)->addItem(q(item));
    if (c.kind == ControlKind::DropDown) {
        auto* cb = static_cast<QComboBox*>(c.widget);
        QString shown = cb->currentText();
        // Adding the first item to an empty drop-down makes it current in Qt; putting back the
        // text shown before undoes that.
        bool wasEmpty = cb->count() == 0;
        cb->addItem(q(item));
        // Adding entries never changes the shown text.
        if (wasEmpty) cb->setEditText(shown);
    }
}

void Form1::removeItem(const std::string& name, int index) {
    const Control& c = control(name);
    // `takeItem` hands the item to the caller, so it is deleted here. An index out of range gives
    // null, and deleting null does nothing.
    if (c.kind == ControlKind::List) delete static_cast<QListWidget*>(c.widget)->takeItem(index);
    if (c.kind == ControlKind::DropDown) {
        auto* cb = static_cast<QComboBox*>(c.widget);
        QString shown = cb->currentText();
        cb->removeItem(index);
        // Removing the current entry would change the shown text; it is put back.
        cb->setEditText(shown);
    }
}

int Form1::itemCount(const std::string& name) const {
    const Control& c = control(name);
    if (c.kind == ControlKind::List) return static_cast<QListWidget*>(c.widget)->count();
    if (c.kind == ControlKind::DropDown) return static_cast<QComboBox*>(c.widget)->count();
    return 0;
}

std::string Form1::item(const std::string& name, int index) const {
    const Control& c = control(name);
    if (c.kind == ControlKind::List) {
        auto* it = static_cast<QListWidget*>(c.widget)->item(index);
        // An index out of range gives an empty text.
        return it ? s(it->text()) : std::string();
    }
    if (c.kind == ControlKind::DropDown) return s(static_cast<QComboBox*>(c.widget)->itemText(index));
    return {};
}

int Form1::selectedIndex(const std::string& name) const {
    const Control& c = control(name);
    if (c.kind == ControlKind::List) {
        auto* l = static_cast<QListWidget*>(c.widget);
        auto* it = l->currentItem();
        return it && it->isSelected() ? l->currentRow() : -1;
    }
    if (c.kind == ControlKind::DropDown) {
        auto* cb = static_cast<QComboBox*>(c.widget);
        // The result is the first item whose text equals the shown text; it is -1 when the shown
        // text matches no item.
        return cb->findText(cb->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    }
    return -1;
}

void Form1::setSelectedIndex(const std::string& name, int index) {
    const Control& c = control(name);
    if (c.kind == ControlKind::List) {
        auto* l = static_cast<QListWidget*>(c.widget);
        // Any index out of range, such as -1, clears a list's selection.
        if (index < 0 || index >= l->count()) {
            l->clearSelection();
            l->setCurrentRow(-1);
        } else {
            l->setCurrentRow(index);
            l->item(index)->setSelected(true);
        }
    }
    if (c.kind == ControlKind::DropDown) {
        auto* cb = static_cast<QComboBox*>(c.widget);
        // A drop-down ignores an index out of range. Neither kind runs a command here; `select`
        // adds that.
        if (index >= 0 && index < cb->count()) {
            cb->setCurrentIndex(index);
            cb->setEditText(cb->itemText(index));
        }
    }
}

} // namespace dv
