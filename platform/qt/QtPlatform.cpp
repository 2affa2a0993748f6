#include "platform/qt/QtPlatform.h"

#include <QApplication>
#include <algorithm>
#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QMimeDatabase>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <chrono>
#include <QUrl>

#ifdef _WIN32
#include <windows.h>
#endif

#include "platform/ProgramStart.h"
#include "platform/Registry.h"

namespace dv {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

#ifndef _WIN32
// Whether the desktop has a program registered for `mimeType`. Off Windows
// the desktop's opener (xdg-open) starts even when nothing handles the type
// and then fails out of sight, so the registration is asked first. Without
// the freedesktop tools nothing can be opened at all.
bool desktopHasOpenerFor(const QString& mimeType) {
#ifdef __APPLE__
    (void)mimeType;
    return true;
#else
    if (QStandardPaths::findExecutable("xdg-open").isEmpty()) return false;
    if (QStandardPaths::findExecutable("xdg-mime").isEmpty()) return true;  // cannot ask: let the opener try
    QProcess query;
    query.start("xdg-mime", {"query", "default", mimeType});
    if (!query.waitForFinished(3000)) {
        query.kill();
        return true;
    }
    return !query.readAllStandardOutput().trimmed().isEmpty();
#endif
}
#endif

QMessageBox::StandardButton qtButton(Answer a) {
    switch (a) {
    case Answer::OK: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    case Answer::Retry: return QMessageBox::Retry;
    case Answer::Abort: return QMessageBox::Abort;
    case Answer::Ignore: return QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButtons qtButtons(Buttons b) {
    switch (b) {
    case Buttons::OK: return QMessageBox::Ok;
    case Buttons::OKCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case Buttons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon qtIcon(Icon i) {
    switch (i) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

Answer fromQt(int b) {
    switch (b) {
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    case QMessageBox::Abort: return Answer::Abort;
    case QMessageBox::Ignore: return Answer::Ignore;
    default: return Answer::OK;
    }
}

} // namespace

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() = default;

Answer QtPlatform::message(const MessageSpec& box) {
    QMessageBox dialog(qtIcon(box.icon), q(box.title), q(box.text), qtButtons(box.buttons), owner_);
    dialog.setDefaultButton(qtButton(box.defaultButton));
    int r = dialog.exec();
    // Closing a box with the window's close button answers Cancel where it has
    // one, otherwise the box's only or default choice.
    if (r == QMessageBox::NoButton || r < 0) {
        if (box.buttons == Buttons::OK) return Answer::OK;
        if (box.buttons == Buttons::YesNo) return Answer::No;
        return Answer::Cancel;
    }
    return fromQt(r);
}

std::string QtPlatform::inputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) {
    QInputDialog dialog(owner_);
    dialog.setObjectName("InputBox");
    dialog.setWindowTitle(q(title));
    dialog.setLabelText(q(prompt));
    dialog.setTextValue(q(defaultText));
    // Wide enough for the whole title in the title bar (with room for its
    // buttons), which a window manager would otherwise cut short.
    const int titleWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(q(title));
    dialog.setMinimumWidth(std::max(360, titleWidth + 160));
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.textValue().toStdString();
}

std::string QtPlatform::openFile(const std::string&, const std::string& filter, const std::string& initialFolder) {
    // The filter text names the wanted file ("EXCEL.EXE", "*.*") or already
    // says what it lists with the names in parentheses ("quake3.exe
    // (Quake3.exe)", "Spreadsheet programs (EXCEL.EXE localc ...)").
    QString f = q(filter);
    QString qtFilter;
    if (f == "*.*") {
        qtFilter = "All files (*)";
    } else if (f.endsWith(')') && f.contains(" (")) {
        qtFilter = f + ";;All files (*)";
    } else {
        QString pattern = f.section(' ', 0, 0);
        qtFilter = f + " (" + pattern + ");;All files (*)";
    }
    QFileDialog dialog(owner_, QString(), q(initialFolder), qtFilter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Names match the filter without regard to case, as on Windows.
    dialog.setFilter(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().front()).toStdString();
}

RegistryValue QtPlatform::readRegistry(const std::string& key, const std::string& valueName) {
    return readLocalMachineValue(key, valueName);
}

DateTime QtPlatform::now() {
    QDateTime n = QDateTime::currentDateTime();
    DateTime t;
    t.year = n.date().year();
    t.month = n.date().month();
    t.day = n.date().day();
    t.hour = n.time().hour();
    t.minute = n.time().minute();
    t.second = n.time().second();
    return t;
}

std::string QtPlatform::longDate(const DateTime& t) {
    return QLocale::system().toString(QDate(t.year, t.month, t.day), QLocale::LongFormat).toStdString();
}

bool QtPlatform::otherInstanceRunning() {
    // One local server name per program path: a second start of the same
    // program finds the first one listening.
    QByteArray id = QCryptographicHash::hash(QFileInfo(QApplication::applicationFilePath()).canonicalFilePath().toUtf8(),
                                             QCryptographicHash::Sha1)
                        .toHex()
                        .left(16);
    QString name = "druvalo-" + QString::fromLatin1(id);
    QLocalSocket probe;
    probe.connectToServer(name);
    if (probe.waitForConnected(300)) return true;
    instanceServer_ = std::make_unique<QLocalServer>();
    instanceServer_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!instanceServer_->listen(name)) {
        QLocalServer::removeServer(name);  // a stale name left by a crash
        instanceServer_->listen(name);
    }
    return false;
}

std::unique_ptr<WatchedProgram> QtPlatform::startWatched(const std::string& commandLine,
                                                         const std::string& workingFolder) {
    return startProcessTree(commandLine, workingFolder);
}

double QtPlatform::seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void QtPlatform::startTicks(std::function<void()> tick) {
    ticker_ = std::make_unique<QTimer>();
    ticker_->setInterval(1000);
    QObject::connect(ticker_.get(), &QTimer::timeout, [tick = std::move(tick)] { tick(); });
    ticker_->start();
}

void QtPlatform::stopTicks() {
    // A tick may stop the ticker from inside its own timeout: delete it later.
    if (ticker_) {
        ticker_->stop();
        ticker_.release()->deleteLater();
    }
}

bool QtPlatform::startProgram(const std::string& commandLine, const std::string& workingFolder) {
#ifndef _WIN32
    // "notepad.exe PATH" opens the document in the desktop's text viewer; the
    // rest of the line is the path, blanks included, as Notepad reads it.
    const std::string notepad = "notepad.exe ";
    if (commandLine.size() > notepad.size() &&
        QString::fromStdString(commandLine.substr(0, notepad.size())).compare(q(notepad), Qt::CaseInsensitive) == 0) {
        const QString path = q(commandLine.substr(notepad.size()));
        if (!desktopHasOpenerFor(QMimeDatabase().mimeTypeForFile(path).name())) return false;
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
#endif
    return startDetached(commandLine, workingFolder);
}

bool QtPlatform::shellOpen(const std::string& address) {
    const QUrl url(q(address));
#ifndef _WIN32
    const QString type = url.isLocalFile() ? QMimeDatabase().mimeTypeForFile(url.toLocalFile()).name()
                                           : "x-scheme-handler/" + url.scheme().toLower();
    if (!desktopHasOpenerFor(type)) return false;
#endif
    return QDesktopServices::openUrl(url);
}

void QtPlatform::showText(const std::string& title, const std::string& path, const std::string& text) {
    QDialog dialog(QApplication::activeWindow());
    dialog.setObjectName("TextViewer");
    dialog.setWindowTitle(q(title));
    auto* layout = new QVBoxLayout(&dialog);
    auto* view = new QPlainTextEdit(&dialog);
    view->setObjectName("TextViewerText");
    view->setReadOnly(true);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view->setPlainText(QString::fromStdString(text));
    view->setToolTip(q(path));
    layout->addWidget(view);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // Wide enough for an 80-column report, wider for a longer line (a report
    // of many screen sizes lists them on one), within the screen; 40 lines tall.
    const QFontMetrics fm(view->font());
    qsizetype longest = 0;
    for (const QString& line : view->toPlainText().split('\n')) longest = std::max(longest, line.size());
    const int margins = layout->contentsMargins().left() + layout->contentsMargins().right() +
                        2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width() +
                        fm.horizontalAdvance(QString(2, 'M'));
    int width = std::max(fm.horizontalAdvance(QString(90, 'M')),
                         fm.horizontalAdvance(QString(longest, 'M')) + margins);
    if (const QScreen* screen = dialog.screen()) width = std::min(width, screen->availableGeometry().width() * 9 / 10);
    dialog.resize(width, fm.lineSpacing() * 40);
    dialog.exec();
}

#ifdef _WIN32
namespace {

void pressKey(WORD vk) {
    INPUT in[2] = {};
    in[0].type = INPUT_KEYBOARD;
    in[0].ki.wVk = vk;
    in[1] = in[0];
    in[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, in, sizeof(INPUT));
}

void typeChar(wchar_t c) {
    INPUT in[2] = {};
    in[0].type = INPUT_KEYBOARD;
    in[0].ki.wScan = c;
    in[0].ki.dwFlags = KEYEVENTF_UNICODE;
    in[1] = in[0];
    in[1].ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
    SendInput(2, in, sizeof(INPUT));
}

} // namespace

void QtPlatform::sendKeys(const std::string& keys, bool wait) {
    // The notation: {DOWN}, {RIGHT}, {HOME} name keys; {c} types c itself
    // (how the export escapes + ^ % ~ ( ) { } [ ]); every other character is typed.
    const QString text = QString::fromUtf8(keys.c_str());
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            int end = text.indexOf('}', i + 2);
            if (end > i) {
                QString name = text.mid(i + 1, end - i - 1);
                if (name == "DOWN") pressKey(VK_DOWN);
                else if (name == "RIGHT") pressKey(VK_RIGHT);
                else if (name == "HOME") pressKey(VK_HOME);
                else if (name.size() == 1) typeChar(static_cast<wchar_t>(name[0].unicode()));
                i = end;
                continue;
            }
        }
        typeChar(static_cast<wchar_t>(text[i].unicode()));
    }
    // Give the foreground program time to take the keys in before the next string.
    if (wait) Sleep(30);
}
#else
void QtPlatform::sendKeys(const std::string&, bool) {
    // Off Windows there is no send-keys service; the spreadsheet export writes
    // the same keystrokes into a workbook instead.
}
#endif

} // namespace dv
