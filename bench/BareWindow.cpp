// bench-window: the floor the program's start-up is measured against: a
// plain Qt main window with five empty tabs, shown and waiting, that prints
// "shown" as the program does when DRUVALO_SHOWN_NOTICE is set.
#include <QApplication>
#include <QMainWindow>
#include <QTabWidget>

#include "ui/qt/ShownNotice.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Bare window");
    auto* tabs = new QTabWidget;
    for (const char* caption : {"One", "Two", "Three", "Four", "Five"}) tabs->addTab(new QWidget, caption);
    window.setCentralWidget(tabs);
    window.show();
    dv::noticeWhenShown(window);
    return application.exec();
}
