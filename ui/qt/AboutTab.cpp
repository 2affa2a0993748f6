#include <QGridLayout>

#include "ui/qt/Builder.h"
#include "ui/qt/Form1.h"

namespace dv {

void buildAboutTab(Builder& b, QWidget* page) {
    auto* grid = new QGridLayout(page);
    grid->addWidget(b.button("Command1", "Druvalo Guide TextFile"), 0, 0);
}

} // namespace dv
