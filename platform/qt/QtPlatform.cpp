#include "platform/qt/QtPlatform.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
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
    bool ok = false;
    QString t = QInputDialog::getText(owner_, q(title), q(prompt), QLineEdit::Normal, q(defaultText), &ok);
    return ok ? t.toStdString() : std::string();
}

std::string QtPlatform::openFile(const std::string&, const std::string& filter, const std::string& initialFolder) {
    // The filter text names the wanted file ("quake3.exe (Quake3.exe)", "EXCEL.EXE", "*.*").
    QString f = q(filter);
    QString qtFilter;
    if (f == "*.*") {
        qtFilter = "All files (*)";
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
        return QDesktopServices::openUrl(QUrl::fromLocalFile(q(commandLine.substr(notepad.size()))));
    }
#endif
    return startDetached(commandLine, workingFolder);
}

void QtPlatform::shellOpen(const std::string& address) { QDesktopServices::openUrl(QUrl(q(address))); }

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
