// A line on standard output when a window is first on screen, for scripts that
// must wait for the program's window (the start-up test, the benchmark).
// Printed only when the environment variable DRUVALO_SHOWN_NOTICE is set, so
// a user never sees it.
#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>

namespace dv {

// Call after window.show(). Prints "shown" once the window has been exposed
// and its first paint is done (the line is queued behind it).
inline void noticeWhenShown(QWidget& window) {
    if (qEnvironmentVariableIsEmpty("DRUVALO_SHOWN_NOTICE") || !window.windowHandle()) return;
    class ExposeWatch : public QObject {
    public:
        using QObject::QObject;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
                watched->removeEventFilter(this);
                QTimer::singleShot(0, this, [this] {
                    std::fputs("shown\n", stdout);
                    std::fflush(stdout);
                    deleteLater();
                });
            }
            return false;
        }
    };
    window.windowHandle()->installEventFilter(new ExposeWatch(&window));
}

} // namespace dv
