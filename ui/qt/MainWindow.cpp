/*
 * The Qt main window behind App. It registers each named control, turns user actions on them into
 * named events that run App's commands, and answers App's reads and writes of text, values, items
 * and state by name. Only the first tab's page is built at start. Each other tab gets a
 * PageHolder, and unbuiltNames_ maps its control names to the tab. A read through control() or
 * widget() builds that page first, while writes to an unbuilt page are queued by deferChange and
 * replayed once buildPage has built it. A built page waits in unopenedPages_ until openPage moves
 * it into its holder. runCommand counts nesting, so only the outermost command catches
 * PlatformAbort, which it keeps for takeAbort.
 */
#include "ui/qt/MainWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "settings/Choices.h"
#include "ui/StartupCommands.h"
#include "ui/qt/Builder.h"
#include "ui/qt/CompareView.h"
#include "ui/qt/DropDown.h"
#include "ui/qt/FrameTimeView.h"
#include "ui/qt/PageControls.h"

namespace dv {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& t) { return t.toStdString(); }

// List entries are file names as the file system gave them, which need not
// be UTF-8 (an old Windows install may hold Latin-1 names). The entry keeps
// those bytes, which the program reads back and writes into the game's
// scripts unchanged; only what is shown is decoded, as Latin-1 when the
// bytes are no UTF-8.
QListWidgetItem* listEntry(const std::string& bytes) {
    QByteArray raw(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QString shown = QString::fromUtf8(raw);
    // Decoding and re-encoding gives back the same bytes only for valid UTF-8. A lone Latin-1 byte
    // 0xE9 decodes to a replacement character that re-encodes as three different bytes, so it is
    // shown as Latin-1 instead.
    if (shown.toUtf8() != raw) shown = QString::fromLatin1(raw);
    auto* entry = new QListWidgetItem(shown);
    // The raw bytes ride along under UserRole; entryBytes reads them back, so every lookup
    // compares file-system bytes, never the shown text.
    entry->setData(Qt::UserRole, raw);
    return entry;
}

// Stands in the tabs for a page until its tab is first opened, and then holds
// it. It asks for the room the largest page takes, so the window opens as
// large as any page needs and opening a tab does not resize it: the pages
// opened later are not measured at start (where that room would come from).
// The room is in the window font's characters and lines, so it follows the
// font; a page that needs more on some system grows the window when opened.
class PageHolder : public QWidget {
public:
    // Before its page arrives the holder has no layout, so the hint is the fixed room alone: with
    // 7-pixel average characters and 16-pixel lines that is 1029 x 480.
    QSize sizeHint() const override { return grownBy(layout() ? layout()->sizeHint() : QSize()); }
    QSize minimumSizeHint() const override { return grownBy(layout() ? layout()->minimumSize() : QSize()); }

private:
    // The Advanced tab's Miscellaneous page is the widest, Custom Config the tallest.
    static constexpr int kChars = 147, kLines = 30;
    QSize grownBy(QSize size) const {
        const QFontMetrics metrics = fontMetrics();
        return size.expandedTo(QSize(kChars * metrics.averageCharWidth(), kLines * metrics.height()));
    }
};

// The font reports are shown in: their columns line up only in a fixed-width
// font, asked for by name where Windows has it, else the system's own.
QFont fixedWidthFont() {
#ifdef Q_OS_WIN
    return QFont("Lucida Console");
#else
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
#endif
}

// Returns the bytes listEntry stored, so a name that is not UTF-8 comes back exactly as the file
// system gave it.
std::string entryBytes(const QListWidgetItem* entry) {
    QByteArray raw = entry->data(Qt::UserRole).toByteArray();
    return std::string(raw.constData(), static_cast<std::size_t>(raw.size()));
}

// Text boxes that take digits and the backspace key only: how many digits
// (0 for every other box).
int digitLimit(const std::string& name) {
    // Names without a Choice get 0, which keeps their boxes unfiltered.
    const Choice* c = findChoice(name);
    return c ? c->digitLimit : 0;
}

} // namespace

// App is made first because buildWindow reads app_->profile.id to find each tab's control names.
MainWindow::MainWindow(const GameProfile& profile, Platform& platform, const std::string& programFolder) {
    app_ = std::make_unique<App>(profile, platform, *this, programFolder);
    // Each call opens another view; WA_DeleteOnClose frees it when closed, and the window as
    // parent keeps it on top.
    app_->openCompareView = [this] {
        auto* view = new CompareView(app_->resultsFolder(), app_->profile.id, this);
        view->setAttribute(Qt::WA_DeleteOnClose);
        view->show();
    };
    app_->openFrameTimeView = [this] {
        auto* view = new FrameTimeView(app_->resultsFolder(), this);
        view->setAttribute(Qt::WA_DeleteOnClose);
        view->show();
    };
    // Commands App asks for go through runCommand, so the nesting count and abort handling apply
    // to them too.
    app_->runAsCommand = [this](const Command& command) { runCommand(command); };
    app_->showWatchPanel = [this](std::optional<int> percent) { showWatchPanel(percent); };
    setObjectName("Form1");
    setWindowTitle(q(profile.windowCaption));
    buildWindow();
}

void MainWindow::showWatchPanel(std::optional<int> percent) {
    QWidget* panel = control("WatchFrame").widget;
    auto* tabs = static_cast<QTabWidget*>(control("SSTab1").widget);
    if (percent) {
        watchBar_->setValue(*percent);
        // Repeated progress calls only move the bar, so sizeBeforeWatch_ keeps the size from
        // before the first one.
        if (!panel->isHidden()) return;
        // A small window while the game plays: the panel instead of the tabs.
        sizeBeforeWatch_ = size();
        tabs->hide();
        panel->show();
        adjustSize();
        return;
    }
    // A call without a percent while the panel is already hidden does nothing, so the window is
    // not resized twice.
    if (panel->isHidden()) return;
    panel->hide();
    tabs->show();
    tabs->setCurrentIndex(2);  // Compile Results, where the report shows
    resize(sizeBeforeWatch_);
}

MainWindow::~MainWindow() = default;

// The control is recorded three ways: by name, by widget for eventFilter, and in order_ for
// controlNames. Then each kind is wired to its event. Check boxes get no connection, so their
// clicks fire nothing.
void MainWindow::registerControl(const std::string& name, ControlKind kind, QWidget* w, const std::string& group) {
    w->setObjectName(q(name));
    controls_[name] = Control{kind, w, group};
    names_[w] = name;
    order_.push_back(name);
    switch (kind) {
    case ControlKind::Button:
        // A user's click goes through click(), the same path a scripted click takes.
        connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, this, [this, name] { click(name); });
        break;
    case ControlKind::Label:
    case ControlKind::Picture:
        w->installEventFilter(this);
        break;
    case ControlKind::Option:
        // A user's click selects the option and clears the others of its frame.
        connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, this,
                [this, name] { selectOption(name); });
        break;
    case ControlKind::Slider:
        connect(static_cast<QScrollBar*>(w), &QScrollBar::valueChanged, this, [this, name] { fire(name, Event::Change); });
        break;
    case ControlKind::List:
        connect(static_cast<QListWidget*>(w), &QListWidget::itemClicked, this, [this, name] { fire(name, Event::Click); });
        break;
    case ControlKind::DropDown:
        // activated comes only from the user, not from setCurrentIndex, so program changes fire
        // nothing; select() fires Click itself.
        connect(static_cast<QComboBox*>(w), qOverload<int>(&QComboBox::activated), this,
                [this, name] { fire(name, Event::Click); });
        break;
    case ControlKind::TabStrip:
        // tabBarClicked is not emitted by setCurrentIndex, which is why chooseTab fires Click
        // itself.
        connect(static_cast<QTabWidget*>(w), &QTabWidget::tabBarClicked, this, [this, name] { fire(name, Event::Click); });
        break;
    case ControlKind::TextBox:
        // Only boxes with a digit limit are filtered; eventFilter relies on that, as it reads the
        // limit without checking it.
        if (digitLimit(name) > 0) w->installEventFilter(this);
        break;
    default:
        break;
    }
}

void MainWindow::buildWindow() {
    // The window itself is the first control, under the name "Form1".
    controls_["Form1"] = Control{ControlKind::Window, this, {}};
    names_[this] = "Form1";
    order_.push_back("Form1");

    Builder b(*this);
    auto* central = new QWidget;
    auto* outer = new QVBoxLayout(central);

    // The watch panel, shown in place of the tabs while a watched benchmark runs.
    QGroupBox* watch = b.frame("WatchFrame", "Benchmark running");
    auto* wl = new QVBoxLayout(watch);
    wl->addWidget(b.label("WatchPlay", ""));
    // Kept as a member because showWatchPanel sets its value; the range is a percentage.
    watchBar_ = new QProgressBar;
    watchBar_->setRange(0, 100);
    watchBar_->setValue(0);
    wl->addWidget(watchBar_);
    wl->addWidget(b.label("WatchDone", ""));
    wl->addWidget(b.label("WatchElapsed", ""));
    wl->addWidget(b.label("WatchLeft", ""));
    auto* stopRow = new QHBoxLayout;
    stopRow->addStretch(1);
    stopRow->addWidget(b.button("WatchStop", "Stop", "Ends the game and generates the results of what was found."));
    wl->addLayout(stopRow);
    watch->setMinimumWidth(420);
    // Stays hidden until showWatchPanel receives a percent.
    watch->hide();
    outer->addWidget(watch);

    QTabWidget* tabs = b.tabs("SSTab1");
    const char* captions[] = {"MAIN", "Custom Config", "Compile Results", "Advanced", "About / Help"};
    void (*builders[])(Builder&, QWidget*) = {buildMainTab, buildCustomTab, buildResultsTab, buildAdvancedTab,
                                               buildAboutTab};
    // The window opens on the first tab; the other pages cost nothing at
    // start. A page is built when the program first reads one of its
    // controls or the user first opens its tab (the start-up only fills
    // controls: those changes wait for their page), and joins the window
    // when its tab is first opened: until then it is not styled, measured or
    // painted. Every control answers to its name from the start.
    for (int i = 0; i < 5; ++i) {
        // The first page is built and finished at once, since the window opens on it.
        if (i == 0) {
            auto* page = new QWidget;
            tabs->addTab(page, captions[i]);
            builders[i](b, page);
            finishPage(page);
            continue;
        }
        tabs->addTab(new PageHolder, captions[i]);
        unbuiltPages_[i] = UnbuiltPage{builders[i], {}};
        // Each name on this page now points to its tab, so a read builds the page and a write is
        // queued.
        for (const std::string& name : pageControls(i, app_->profile.id)) unbuiltNames_[name] = i;
    }
    // Switching tabs, by the user or through chooseTab, builds the page if needed and moves it
    // into its holder.
    connect(tabs, &QTabWidget::currentChanged, this, [this](int index) { openPage(index); });
    outer->addWidget(tabs, 1);

    // The detected version and demo pattern, always visible below the tabs.
    auto* versions = new QHBoxLayout;
    QLabel* versionLabel = b.label("TEXT_Version", "Detected Q3 Version:");
    versions->addWidget(versionLabel);
    QLineEdit* version = b.text("TEXT_BOX_Q3_Version", "", false);
    QPalette pal = version->palette();
    // The dark red is set in all three colour groups, including Disabled, so the version shows red
    // whatever the box's state.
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

void MainWindow::finishPage(QWidget* page) {
    // What costs a font or child widgets of its own is given as the page
    // opens: the reports' fixed-width font, the drop-downs' boxes.
    for (auto* text : page->findChildren<QPlainTextEdit*>())
        if (text->property("fixedFont").toBool()) text->setFont(fixedWidthFont());
    for (auto* dropDown : page->findChildren<DropDown*>()) dropDown->makeBox();
}

// Does nothing for a page already built. The entry and its names are removed before building, so a
// read during building does not build the page again. The replayed changes then reach real widgets
// instead of being queued again, and they run in the order they were queued.
void MainWindow::buildPage(int tab) {
    auto unbuilt = unbuiltPages_.find(tab);
    if (unbuilt == unbuiltPages_.end()) return;
    UnbuiltPage page = std::move(unbuilt->second);
    unbuiltPages_.erase(unbuilt);
    for (auto it = unbuiltNames_.begin(); it != unbuiltNames_.end();)
        it = it->second == tab ? unbuiltNames_.erase(it) : std::next(it);
    // The page is built unparented and owned here until its tab is opened; the holder stays empty
    // until then.
    auto built = std::make_unique<QWidget>();
    Builder b(*this);
    page.build(b, built.get());
    auto* tabs = static_cast<QTabWidget*>(control("SSTab1").widget);
    unopenedPages_.push_back(UnopenedPage{tabs->widget(tab), std::move(built)});
    for (const auto& change : page.changes) change();
}

// Reads are const but may have to build a page, hence the const_cast.
void MainWindow::buildPageOf(const std::string& name) const {
    auto it = unbuiltNames_.find(name);
    if (it != unbuiltNames_.end()) const_cast<MainWindow*>(this)->buildPage(it->second);
}

void MainWindow::buildAllPages() const {
    while (!unbuiltPages_.empty()) const_cast<MainWindow*>(this)->buildPage(unbuiltPages_.begin()->first);
}

// True when the name's page is not built yet and the change was queued for it; callers then return
// without touching a widget.
bool MainWindow::deferChange(const std::string& name, std::function<void()> change) {
    auto it = unbuiltNames_.find(name);
    if (it == unbuiltNames_.end()) return false;
    unbuiltPages_.at(it->second).changes.push_back(std::move(change));
    return true;
}

const std::vector<std::string>& MainWindow::controlNames() const {
    // Building every page first makes order_ hold every control's name.
    buildAllPages();
    return order_;
}

void MainWindow::openPage(int index) {
    buildPage(index);
    auto* tabs = static_cast<QTabWidget*>(control("SSTab1").widget);
    QWidget* holder = tabs->widget(index);
    // After the page is moved into its holder, no entry is left, so reopening the tab, or opening
    // the first tab, finds nothing and does nothing.
    for (auto it = unopenedPages_.begin(); it != unopenedPages_.end(); ++it) {
        if (it->holder != holder) continue;
        // Ownership passes from the unique_ptr to the holder's layout.
        QWidget* page = it->page.release();
        unopenedPages_.erase(it);
        auto* layout = new QVBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(page);
        finishPage(page);
        return;
    }
}

bool MainWindow::load() {
    // Start-up runs even if App was already marked ended; the result is false when start-up itself
    // ended the program.
    runCommand(startUp, true);
    return !app_->ended;
}

void MainWindow::fire(const std::string& name, Event event) {
    if (const Command* c = commandFor(name, event)) runCommand(*c);
}

void MainWindow::runCommand(const Command& command, bool atStartUp) {
    // Once App has ended, later commands are dropped.
    if (app_->ended && !atStartUp) return;
    // A nested command, such as one that changes a slider whose handler runs another, runs without
    // its own catch, so a PlatformAbort reaches the outermost call.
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

// Returns the stored abort and clears it, so each abort is reported once.
std::optional<std::string> MainWindow::takeAbort() {
    auto a = abort_;
    abort_.reset();
    return a;
}

const MainWindow::Control& MainWindow::control(const std::string& name) const {
    buildPageOf(name);
    auto it = controls_.find(name);
    // Unknown names throw here, while widget() below returns null instead.
    if (it == controls_.end()) throw UnknownControl{name};
    return it->second;
}

QWidget* MainWindow::widget(const std::string& name) const {
    buildPageOf(name);
    auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second.widget;
}

bool MainWindow::has(const std::string& name) const {
    // Counts names on unbuilt pages too, without building them.
    return controls_.count(name) != 0 || unbuiltNames_.count(name) != 0;
}

ControlKind MainWindow::kind(const std::string& name) const { return control(name).kind; }

void MainWindow::sliderRange(const std::string& name, int& min, int& max) const {
    auto* w = static_cast<QScrollBar*>(control(name).widget);
    min = w->minimum();
    max = w->maximum();
}

bool MainWindow::click(const std::string& name) {
    const Control& c = control(name);
    // A disabled control is not clicked and fires nothing.
    if (!c.widget->isEnabled()) return false;
    if (c.kind == ControlKind::Option) {
        selectOption(name);
        return true;
    }
    if (c.kind == ControlKind::CheckBox) {
        // A check box only toggles: no event fires, because registerControl connects nothing for
        // check boxes.
        setValue(name, value(name) ? 0 : 1);
        return true;
    }
    fire(name, Event::Click);
    return true;
}

bool MainWindow::select(const std::string& name, int index) {
    if (index < 0 || index >= itemCount(name)) return false;  // itemCount throws for an unknown name
    setSelectedIndex(name, index);
    fire(name, Event::Click);
    return true;
}

bool MainWindow::chooseTab(const std::string& name, int index) {
    const Control& c = control(name);
    auto* t = static_cast<QTabWidget*>(c.widget);
    if (index < 0 || index >= t->count()) return false;
    // setCurrentIndex triggers openPage through currentChanged before Click fires.
    t->setCurrentIndex(index);
    fire(name, Event::Click);
    return true;
}

bool MainWindow::typeKey(const std::string& name, char key) {
    const Control& c = control(name);
    auto* edit = qobject_cast<QLineEdit*>(c.widget);
    if (!edit) return false;
    QKeyEvent* press;
    // Only single-line boxes can be typed into; a multi-line box returns false.
    if (key == '\b') {
        press = new QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QString("\b"));
    } else {
        QString t = QString::fromLatin1(&key, 1);
        // The key code is the uppercase character, so 'a' gives Key_A (0x41), as Qt's letter codes
        // are uppercase Latin-1 codes.
        int code = t.toUpper().at(0).unicode();
        press = new QKeyEvent(QEvent::KeyPress, code, Qt::NoModifier, t);
    }
    // Moving the cursor to the end makes the key append, as typing after the existing text would.
    edit->setCursorPosition(edit->text().size());
    // sendEvent delivers at once and passes through eventFilter, so typed keys meet the same digit
    // rules as the user's.
    QCoreApplication::sendEvent(edit, press);
    delete press;
    return true;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    auto it = names_.find(watched);
    if (it != names_.end()) {
        const std::string& name = it->second;
        const Control& c = controls_.at(name);
        // A release on a label or picture counts as its click and is consumed.
        if ((c.kind == ControlKind::Label || c.kind == ControlKind::Picture) &&
            event->type() == QEvent::MouseButtonRelease) {
            fire(name, Event::Click);
            return true;
        }
        if (c.kind == ControlKind::TextBox && event->type() == QEvent::KeyPress) {
            auto* ke = static_cast<QKeyEvent*>(event);
            int limit = digitLimit(name);
            // Backspace always passes through, even in a full box.
            if (ke->key() == Qt::Key_Backspace) return false;
            // Keys that type no character (arrows, Home, End, Delete, Tab) only
            // move or delete; the filter is about what gets typed in.
            switch (ke->key()) {
            case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Home: case Qt::Key_End:
            case Qt::Key_Delete: case Qt::Key_Tab: case Qt::Key_Backtab: return false;
            default: break;
            }
            // A key with no text (such as Shift alone) is left to the box.
            if (ke->text().isEmpty()) return false;
            QString t = ke->text();
            // isDigit also accepts other scripts' digits; the check against '9' blocks them, so
            // U+0663, an Arabic-Indic three, is refused. Text longer than one character is refused
            // too.
            if (t.size() != 1 || !t.at(0).isDigit() || t.at(0).unicode() > '9') return true;
            auto* edit = static_cast<QLineEdit*>(c.widget);
            // With a limit of 3 and "120" in the box, a fourth digit is refused unless a selection
            // will be replaced by it.
            if (edit->text().size() >= limit && !edit->hasSelectedText()) return true;
            return false;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!app_->ended) {
        app_->ended = true;
        // onClosed_ runs only on the first close that ends App.
        if (onClosed_) onClosed_();
    }
    event->accept();
}

void MainWindow::closeAll() {
    if (closing_) return;
    closing_ = true;
    app_->ended = true;
    // The window is hidden rather than closed, so closeEvent does not run again; closing_ keeps a
    // second call from calling onClosed_ twice.
    hide();
    if (onClosed_) onClosed_();
}

void MainWindow::selectOption(const std::string& name) {
    // Goes through setValue, which also clears the other options of the same group.
    setValue(name, 1);
}

std::string MainWindow::text(const std::string& name) const {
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
        // Returns the selected entry's stored bytes, or an empty string when nothing is selected.
        return item && item->isSelected() ? entryBytes(item) : std::string();
    }
    case ControlKind::DropDown: return s(static_cast<DropDown*>(w)->shownText());
    case ControlKind::Label:
    case ControlKind::Picture: return s(static_cast<QLabel*>(w)->text());
    case ControlKind::Frame: return s(static_cast<QGroupBox*>(w)->title());
    case ControlKind::TabStrip: {
        auto* t = static_cast<QTabWidget*>(w);
        return s(t->tabText(t->currentIndex()));
    }
    case ControlKind::Slider: return std::to_string(static_cast<QScrollBar*>(w)->value());
    }
    return {};
}

void MainWindow::setText(const std::string& name, const std::string& text) {
    // Writes to an unbuilt page are queued and applied when it is built; reads of it build it at
    // once.
    if (deferChange(name, [this, name, text] { setText(name, text); })) return;
    const Control& c = control(name);
    QWidget* w = c.widget;
    switch (c.kind) {
    case ControlKind::TextBox:
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->setText(q(text));
        } else {
            // Stored with CR LF line ends as the program builds them; shown as lines.
            QString t = q(text);
            w->setProperty("rawText", t);
            t.replace("\r\n", "\n");
            static_cast<QPlainTextEdit*>(w)->setPlainText(t);
        }
        break;
    case ControlKind::List: {
        auto* l = static_cast<QListWidget*>(w);
        for (int i = 0; i < l->count(); ++i)
            if (entryBytes(l->item(i)) == text) {
                l->setCurrentRow(i);
                l->item(i)->setSelected(true);
                break;
            }
        break;
    }
    case ControlKind::DropDown: {
        auto* cb = static_cast<DropDown*>(w);
        int i = cb->findText(q(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i >= 0) cb->setCurrentIndex(i);
        // The shown text is set even when no entry matches, so a drop-down can show text that is
        // not in its list.
        cb->setShownText(q(text));
        break;
    }
    case ControlKind::Window: setWindowTitle(q(text)); break;
    case ControlKind::CheckBox:
    case ControlKind::Option:
    case ControlKind::Button: static_cast<QAbstractButton*>(w)->setText(q(text)); break;
    case ControlKind::Label:
    case ControlKind::Picture: static_cast<QLabel*>(w)->setText(q(text)); break;
    case ControlKind::Frame: static_cast<QGroupBox*>(w)->setTitle(q(text)); break;
    default: break;
    }
}

int MainWindow::value(const std::string& name) const {
    const Control& c = control(name);
    switch (c.kind) {
    case ControlKind::CheckBox:
    case ControlKind::Option: return static_cast<QAbstractButton*>(c.widget)->isChecked() ? 1 : 0;
    case ControlKind::Slider: return static_cast<QScrollBar*>(c.widget)->value();
    default: return 0;
    }
}

// Unlike the other setters, this does not defer: control() builds the page at once.
void MainWindow::setValue(const std::string& name, int v) {
    const Control& c = control(name);
    switch (c.kind) {
    case ControlKind::CheckBox: static_cast<QAbstractButton*>(c.widget)->setChecked(v != 0); break;
    case ControlKind::Option:
        static_cast<QAbstractButton*>(c.widget)->setChecked(v != 0);
        // Unchecking an option leaves the others of its group as they are.
        if (v != 0) {
            for (auto& [other, oc] : controls_)
                if (other != name && oc.kind == ControlKind::Option && oc.group == c.group)
                    static_cast<QAbstractButton*>(oc.widget)->setChecked(false);
        }
        break;
    case ControlKind::Slider: {
        auto* sb = static_cast<QScrollBar*>(c.widget);
        // Values are clamped: with a range of 0 to 10, 15 becomes 10, and if the slider is already
        // at 10 nothing changes and no Change fires.
        int clamped = std::max(sb->minimum(), std::min(sb->maximum(), v));
        if (clamped == sb->value()) break;
        sb->setValue(clamped);  // the change handler runs from valueChanged
        break;
    }
    default: break;
    }
}

bool MainWindow::enabled(const std::string& name) const { return control(name).widget->isEnabled(); }
void MainWindow::setEnabled(const std::string& name, bool on) {
    if (deferChange(name, [this, name, on] { setEnabled(name, on); })) return;
    control(name).widget->setEnabled(on);
}
// Uses isHidden, so a control on a tab not shown still counts as visible unless it was hidden
// itself.
bool MainWindow::visible(const std::string& name) const { return !control(name).widget->isHidden(); }
void MainWindow::setVisible(const std::string& name, bool on) {
    if (deferChange(name, [this, name, on] { setVisible(name, on); })) return;
    control(name).widget->setVisible(on);
}

void MainWindow::clearItems(const std::string& name) {
    if (deferChange(name, [this, name] { clearItems(name); })) return;
    const Control& c = control(name);
    if (c.kind == ControlKind::List) static_cast<QListWidget*>(c.widget)->clear();
    if (c.kind == ControlKind::DropDown) {
        auto* cb = static_cast<DropDown*>(c.widget);
        cb->clear();
        // Clearing a drop-down also clears its shown text.
        cb->setShownText(QString());
    }
}

void MainWindow::addItem(const std::string& name, const std::string& item) {
    if (deferChange(name, [this, name, item] { addItem(name, item); })) return;
    const Control& c = control(name);
    if (c.kind == ControlKind::List) static_cast<QListWidget*>(c.widget)->addItem(listEntry(item));
    if (c.kind == ControlKind::DropDown) {
        auto* cb = static_cast<DropDown*>(c.widget);
        QString shown = cb->shownText();
        bool wasEmpty = cb->count() == 0;
        cb->addItem(q(item));
        // Adding entries never changes the shown text.
        if (wasEmpty) cb->setShownText(shown);
    }
}

void MainWindow::removeItem(const std::string& name, int index) {
    if (deferChange(name, [this, name, index] { removeItem(name, index); })) return;
    const Control& c = control(name);
    // takeItem returns null for an index out of range, and deleting null does nothing.
    if (c.kind == ControlKind::List) delete static_cast<QListWidget*>(c.widget)->takeItem(index);
    if (c.kind == ControlKind::DropDown) {
        auto* cb = static_cast<DropDown*>(c.widget);
        QString shown = cb->shownText();
        cb->removeItem(index);
        // The shown text stays even when the removed entry was the one shown.
        cb->setShownText(shown);
    }
}

int MainWindow::itemCount(const std::string& name) const {
    const Control& c = control(name);
    if (c.kind == ControlKind::List) return static_cast<QListWidget*>(c.widget)->count();
    if (c.kind == ControlKind::DropDown) return static_cast<DropDown*>(c.widget)->count();
    // Kinds without entries report 0.
    return 0;
}

std::string MainWindow::item(const std::string& name, int index) const {
    const Control& c = control(name);
    if (c.kind == ControlKind::List) {
        auto* it = static_cast<QListWidget*>(c.widget)->item(index);
        return it ? entryBytes(it) : std::string();
    }
    if (c.kind == ControlKind::DropDown) return s(static_cast<DropDown*>(c.widget)->itemText(index));
    return {};
}

int MainWindow::selectedIndex(const std::string& name) const {
    const Control& c = control(name);
    if (c.kind == ControlKind::List) {
        auto* l = static_cast<QListWidget*>(c.widget);
        auto* it = l->currentItem();
        return it && it->isSelected() ? l->currentRow() : -1;
    }
    if (c.kind == ControlKind::DropDown) {
        auto* cb = static_cast<DropDown*>(c.widget);
        // Gives -1 when the shown text, set by setText for example, is not among the entries.
        return cb->findText(cb->shownText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    }
    return -1;
}

void MainWindow::setSelectedIndex(const std::string& name, int index) {
    if (deferChange(name, [this, name, index] { setSelectedIndex(name, index); })) return;
    const Control& c = control(name);
    if (c.kind == ControlKind::List) {
        auto* l = static_cast<QListWidget*>(c.widget);
        // An index out of range clears the list's selection, while a drop-down ignores it.
        if (index < 0 || index >= l->count()) {
            l->clearSelection();
            l->setCurrentRow(-1);
        } else {
            l->setCurrentRow(index);
            l->item(index)->setSelected(true);
        }
    }
    if (c.kind == ControlKind::DropDown) {
        auto* cb = static_cast<DropDown*>(c.widget);
        if (index >= 0 && index < cb->count()) {
            cb->setCurrentIndex(index);
            cb->setShownText(cb->itemText(index));
        }
    }
}

} // namespace dv
