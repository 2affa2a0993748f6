#include <QGridLayout>
#include <QPlainTextEdit>

#include "ui/qt/Builder.h"
#include "ui/qt/Form1.h"

namespace dv {

void buildResultsTab(Builder& b, QWidget* page) {
    auto* grid = new QGridLayout(page);
    grid->addWidget(b.button("MakeResults", "Generate Results", "Make the results!"), 0, 0);
    grid->addWidget(b.dropDown("Combo_Results"), 1, 0);
    grid->addWidget(b.multiText("ResultsText"), 2, 0);
}

} // namespace dv
