// Finishes the layout work Qt has queued before a window is first painted.
//
// Widgets are polished when the window is shown, but Qt also queues a polish
// request for each of them; a push button answers it by asking its parent's
// layout to be redone, that layout its parent's, and so on up, one pass of the
// event loop per level. Left to the event loop, those passes come after the
// window's first paint, and the last one (the tab widget's) has the whole
// window painted again. Done right after show(), the first paint is the only
// one.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace dv {

inline void settleLayouts() {
    class Watch : public QObject {
    public:
        int seen = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::PolishRequest || event->type() == QEvent::LayoutRequest) ++seen;
            return false;
        }
    } watch;
    QCoreApplication::instance()->installEventFilter(&watch);
    // Each pass may queue the next level's request; a window is never nested
    // anywhere near this deep, the bound only keeps a loop from running away.
    for (int pass = 0; pass < 64; ++pass) {
        watch.seen = 0;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (watch.seen == 0) break;
    }
    QCoreApplication::instance()->removeEventFilter(&watch);
}

// Shows a window with its layouts settled, to be painted once.
inline void showSettled(QWidget& window) {
    window.show();
    settleLayouts();
}

} // namespace dv
