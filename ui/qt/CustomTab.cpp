#include <QGridLayout>

#include "ui/qt/Builder.h"
#include "ui/qt/Form1.h"

namespace dv {

void buildCustomTab(Builder& b, QWidget* page) {
    auto* grid = new QGridLayout(page);
    grid->addWidget(b.label("Label5", "Modify Custom Config Settings"), 0, 0);
}

} // namespace dv
