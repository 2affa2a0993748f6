#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/qt/Builder.h"
#include "ui/qt/Form1.h"

namespace dv {

void buildMainTab(Builder& b, QWidget* page) {
    auto* grid = new QGridLayout(page);

    QGroupBox* demo = b.frame("Frame3", "Demo To Run");
    auto* dl = new QVBoxLayout(demo);
    dl->addWidget(b.list("DemoList", "Druvalo automatically scans your Demos folder to list any extra demos you may have."));
    if (b.form().app().profile.hasOverride) dl->addWidget(b.button("override", "OVER RIDE"));
    grid->addWidget(demo, 0, 0);

    QPushButton* run = b.button("RUN", "RUN");
    run->setMinimumHeight(40);
    grid->addWidget(run, 1, 0);
}

} // namespace dv
