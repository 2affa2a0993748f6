#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/qt/Builder.h"
#include "ui/qt/MainWindow.h"

namespace dv {

namespace {

const char* kOpenTip = "Open the results text file up with Notepad";

// The spreadsheet panel: hidden until the EXCEL button opens it, and drawn
// over the whole results page while shown.
QGroupBox* excelFrame(Builder& b) {
    QGroupBox* frame = b.frame("EXCELFRAME", "");
    frame->setAutoFillBackground(true);
    auto* l = new QVBoxLayout(frame);
    l->setSpacing(12);

    QPushButton* generate = b.button("GenerateEXCEL", "GENERATE RESULTS TO EXCEL");
    generate->setMinimumHeight(40);
    QFont f = generate->font();
    f.setBold(true);
    generate->setFont(f);
    l->addWidget(generate);
    l->addWidget(b.label("ExcelNote", "NOTE:  A result text file will not be generated or stored."));

    auto* path = new QHBoxLayout;
    QLabel* pathLabel = b.label("ExcelPathLabel", "EXCEL PATH:");
    path->addWidget(pathLabel);
    QLineEdit* box = b.text("ExcelPathTextBox", "");
    box->setReadOnly(true);
    path->addWidget(box, 1);
    l->addLayout(path);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(b.button("RefindExcelPath", "UPDATE EXCEL PATH"));
    buttons->addStretch(1);
    QPushButton* back = b.button("BACKFROMEXEL", "BACK");
    back->setMinimumWidth(100);
    buttons->addWidget(back);
    l->addLayout(buttons);

#ifdef _WIN32
    l->addWidget(b.label("ExcelWarning",
                         "Warning:   While this feature appears to work in all our testing, the rush of keystrokes "
                         "sent to Excel could have unpredictable results if an error occurs.",
                         true));
#else
    // No keystrokes are sent here: the results go into a workbook.
    l->addWidget(b.label("ExcelWarning",
                         "The results are written to a workbook (.xlsx) in \"User Results\" and opened in the "
                         "spreadsheet program above (LibreOffice Calc, Gnumeric or Excel).",
                         true));
#endif
    l->addStretch(1);
    frame->setVisible(false);
    return frame;
}

} // namespace

void buildResultsTab(Builder& b, QWidget* page) {
    // The page's one cell holds the results and, over them, the spreadsheet
    // panel. The panel stays out of the results' own grid: an item spanning
    // its rows and columns, hidden or not, takes the spacing between them.
    auto* stack = new QGridLayout(page);
    auto* results = new QWidget;
    auto* grid = new QGridLayout(results);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(8);

    auto* top = new QHBoxLayout;
    QPushButton* make = b.button("MakeResults", "Generate Results", "Make the results!");
    make->setMinimumSize(180, 36);
    QFont f = make->font();
    f.setBold(true);
    make->setFont(f);
    top->addWidget(make);
    top->addStretch(1);
    QPushButton* compare = b.button("Compare", "Compare", "Compare two results in a chart");
    compare->setMinimumSize(100, 36);
    top->addWidget(compare);
    QPushButton* frameTimes =
        b.button("FrameTimes", "Frame Times", "Show every frame time of a result: 1% lows, percentiles, stutter");
    frameTimes->setMinimumSize(100, 36);
    top->addWidget(frameTimes);
    QPushButton* excel = b.button("Excel", "EXCEL");
    excel->setMinimumSize(100, 36);
    top->addWidget(excel);
    grid->addLayout(top, 0, 0, 1, 3);

    QLabel* lastLabel = new QLabel("Last generated:");
    grid->addWidget(lastLabel, 1, 0);
    QLineEdit* loc = b.text("resultsloc", "");
    loc->setReadOnly(true);
    grid->addWidget(loc, 1, 1);
    grid->addWidget(b.button("resultopen", "open", kOpenTip), 1, 2);

    grid->addWidget(new QLabel("Archive:"), 2, 0);
    grid->addWidget(b.dropDown("Combo_Results"), 2, 1);
    grid->addWidget(b.button("open_results", "open", kOpenTip), 2, 2);

    QPlainTextEdit* text = b.multiText("ResultsText");
    text->setMinimumHeight(220);
    grid->addWidget(text, 3, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);

    stack->addWidget(results, 0, 0);
    // The same cell as the results: the panel covers the page when shown.
    QGroupBox* panel = excelFrame(b);
    stack->addWidget(panel, 0, 0);
    panel->raise();
}

} // namespace dv
