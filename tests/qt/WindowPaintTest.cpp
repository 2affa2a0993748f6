// How the window paints: once when it first shows, on the program's own
// thread, and its tab panes as the style draws them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QStyleFactory>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/QtPlatform.h"
#include "profile/GameProfile.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/PaneTabs.h"
#include "ui/qt/SettleLayouts.h"

using namespace dv;

namespace {

class PaintCount : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// The names of the threads of this process (Linux: /proc/self/task/*/comm).
std::vector<std::string> threadNames() {
    std::vector<std::string> names;
    const QDir tasks("/proc/self/task");
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + "/comm"));
        if (comm.open(QIODevice::ReadOnly)) names.push_back(comm.readAll().trimmed().toStdString());
    }
    return names;
}

// A tab widget of the given kind, under Fusion, with a page that holds an
// opaque list (which makes the pane's paint region more than a rectangle).
std::unique_ptr<QTabWidget> tabsWithList(std::unique_ptr<QTabWidget> tabs) {
    tabs->setStyle(QStyleFactory::create("Fusion"));
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel("Resolutions To Run"));
    auto* list = new QListWidget;
    list->addItems({"640x480", "800x600", "1024x768"});
    layout->addWidget(list);
    tabs->addTab(page, "MAIN");
    tabs->addTab(new QWidget, "Advanced");
    tabs->resize(640, 420);
    return tabs;
}

} // namespace

TEST(WindowPaint, TheWindowIsPaintedOnceWhenItFirstShows) {
    // Left to the event loop, the layout requests Qt queues for the buttons
    // came after the first paint and had the whole window painted again.
    for (const GameProfile* profile : {&quake3Profile(), &rtcwProfile()}) {
        QtPlatform platform;
        MainWindow form(*profile, platform, "/nowhere/");
        PaintCount count;
        form.widget("SSTab1")->installEventFilter(&count);
        showSettled(form);
        for (int i = 0; i < 10; ++i) QApplication::processEvents();
        EXPECT_EQ(count.paints, 1) << profile->id;
    }
}

TEST(WindowPaint, TheWindowIsPaintedWithoutHelperThreads) {
#ifndef __linux__
    GTEST_SKIP() << "reads the threads from /proc";
#else
    // Qt's raster engine paints a long translucent line or tall fill with a
    // pool of threads ("Thread (pooled)"); the window's frames are painted so
    // that it never needs them, on every tab, in both editions.
    for (const GameProfile* profile : {&quake3Profile(), &rtcwProfile()}) {
        QtPlatform platform;
        MainWindow form(*profile, platform, "/nowhere/");
        showSettled(form);
        QApplication::processEvents();
        auto* tabs = static_cast<QTabWidget*>(form.widget("SSTab1"));
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            QApplication::processEvents();
            form.repaint();
        }
        auto* advanced = static_cast<QTabWidget*>(form.widget("SSTab2"));
        for (int page = 0; page < advanced->count(); ++page) {
            tabs->setCurrentWidget(tabs->widget(1));
            advanced->setCurrentIndex(page);
            QApplication::processEvents();
            form.repaint();
        }
    }
    const std::vector<std::string> names = threadNames();
    ASSERT_FALSE(names.empty()) << "no thread of this process was listed";
    for (const std::string& name : names) EXPECT_NE(name, "Thread (pooled)");
#endif
}

TEST(WindowPaint, TabPanesLookAsTheStyleDrawsThem) {
    const auto styled = tabsWithList(std::make_unique<QTabWidget>());
    const auto own = tabsWithList(std::make_unique<PaneTabs>());
    for (QTabWidget* tabs : {styled.get(), own.get()}) {
        tabs->show();
        QApplication::processEvents();
    }
    const QImage a = styled->grab().toImage(), b = own->grab().toImage();
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.isNull());
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++differing;
    EXPECT_EQ(differing, 0);
    // The frame is there: the pane's outline differs from the fill inside it.
    const QRect pane = own->widget(0)->geometry();
    EXPECT_NE(b.pixel(pane.left() - 2, pane.center().y()), b.pixel(pane.center()));
}
