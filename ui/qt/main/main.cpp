// The desktop program. DRUVALO_EDITION picks the game profile it carries.
#include <QApplication>
#include <QDir>
#include <QTimer>

#include "platform/Paths.h"
#include "platform/qt/QtPlatform.h"
#include "profile/GameProfile.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/SettleLayouts.h"
#include "ui/qt/ShownNotice.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const dv::GameProfile* profile = dv::profileById(DRUVALO_EDITION);
    dv::QtPlatform platform;
    std::string folder = dv::withTrailingSep(QDir::toNativeSeparators(QApplication::applicationDirPath()).toStdString());
    dv::MainWindow window(*profile, platform, folder);
    platform.setOwner(&window);
    bool closed = false;
    // A close queues quit through a zero-delay timer, so it is handled once the event loop runs,
    // and records the close for the check below.
    window.setOnClosed([&closed] {
        closed = true;
        QTimer::singleShot(0, qApp, &QApplication::quit);
    });
    // If loading fails, or the window was closed while it loaded, the program returns 0 without
    // showing the window or entering the event loop.
    if (!window.load() || closed) return 0;
    dv::showSettled(window);
    dv::noticeWhenShown(window);
    return application.exec();
}
