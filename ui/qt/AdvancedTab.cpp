#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/qt/Builder.h"
#include "ui/qt/Form1.h"

namespace dv {

void buildAdvancedTab(Builder& b, QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    QTabWidget* tabs = b.tabs("SSTab2");
    layout->addWidget(tabs);

    auto* save = new QWidget;
    auto* sl = new QGridLayout(save);
    sl->addWidget(b.dropDown("Save_Select"), 0, 0);
    sl->addWidget(new QLabel("Description:"), 1, 0);
    sl->addWidget(b.text("save_text", ""), 2, 0);
    sl->addWidget(b.button("Save", "Save"), 3, 0);
    sl->addWidget(b.button("Load", "Load"), 4, 0);
    tabs->addTab(save, "Save / Load Settings");

    auto* loc = new QWidget;
    auto* ll = new QGridLayout(loc);
    ll->addWidget(b.text("TEXT_BOX_Q3_Path", "", false), 0, 0);
    ll->addWidget(b.button("UpdateQ3Loc", "Update Quake3 Location", "Re-find your Quake3 Folder."), 1, 0);
    tabs->addTab(loc, "Quake3 Location");

    tabs->addTab(new QWidget, "Sound / Music");
    tabs->addTab(new QWidget, "Miscellaneous");
}

} // namespace dv
