/*
 * Builds the Advanced tab as a tab strip of four pages: saved setting slots, the game's location,
 * sound levels and miscellaneous benchmark options. Each page helper makes its controls through
 * the Builder, which registers them under the names the rest of the program looks them up by, and
 * returns a new page for buildAdvancedTab to add. Frames are capped in width, and each page ends
 * in a stretch so its controls sit at the top.
 */
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/qt/Builder.h"
#include "ui/qt/MainWindow.h"

namespace dv {

namespace {

QWidget* saveLoadPage(Builder& b) {
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    QGroupBox* frame = b.frame("SaveLoadFrame", "SAVE / LOAD Settings");
    auto* grid = new QGridLayout(frame);
    grid->setSpacing(8);
    // The slot list and the description span both grid columns; the description box is read-only,
    // so the user cannot type into it.
    grid->addWidget(b.dropDown("Save_Select"), 0, 0, 1, 2);
    QLabel* desc = b.label("DescriptionLabel", "Description:");
    grid->addWidget(desc, 1, 0, 1, 2);
    QLineEdit* text = b.text("save_text", "");
    text->setReadOnly(true);
    grid->addWidget(text, 2, 0, 1, 2);
    QPushButton* save = b.button("Save", "Save");
    QPushButton* load = b.button("Load", "Load");
    save->setMinimumWidth(110);
    load->setMinimumWidth(110);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addWidget(load);
    buttons->addStretch(1);
    grid->addLayout(buttons, 3, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    // The 520-pixel cap keeps the frame from spreading across a wide window; the stretch after it
    // takes the leftover height.
    frame->setMaximumWidth(520);
    outer->addWidget(frame);
    outer->addStretch(1);
    return page;
}

QWidget* locationPage(Builder& b) {
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    QLabel* label = b.label("Q3LocationLabel", "Quake3 Location:");
    l->addWidget(label);
    // Made disabled, so the user cannot type a path into the box.
    l->addWidget(b.text("TEXT_BOX_Q3_Path", "", false));
    auto* row = new QHBoxLayout;
    row->addWidget(b.button("UpdateQ3Loc", "Update Quake3 Location", "Re-find your Quake3 Folder."));
    row->addStretch(1);
    l->addLayout(row);
    l->addStretch(1);
    return page;
}

QWidget* soundPage(Builder& b) {
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    QGroupBox* frame = b.frame("Frame23", "Sound");
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(12);

    // One row per volume: a bold heading, a Volume label, a 0 to 10 slider and a narrow centred
    // box, in columns 0 to 3; the box is disabled and starts from its choice's saved text.
    auto volumeRow = [&](int row, const char* heading, const char* headingName, const char* volName,
                         const char* slider, const char* box) {
        QLabel* h = b.label(headingName, heading);
        QFont f = h->font();
        f.setBold(true);
        h->setFont(f);
        grid->addWidget(h, row, 0);
        QLabel* v = b.label(volName, "Volume");
        grid->addWidget(v, row, 1);
        grid->addWidget(b.slider(slider, 0, 10), row, 2);
        QLineEdit* e = b.choiceText(box, false);
        e->setMaximumWidth(50);
        e->setAlignment(Qt::AlignCenter);
        grid->addWidget(e, row, 3);
    };
    volumeRow(0, "Sound Effects", "Label24", "Label26", "HScroll3", "Sound");
    volumeRow(1, "Music", "Label25", "Label27", "HScroll4", "Music");
    QLabel* off = b.label("Label28", "\"0\" is OFF", true);
    // Placed in the slider column so the note sits under the sliders.
    grid->addWidget(off, 2, 2);

    auto* khz = new QHBoxLayout;
    // Builder::option turns off Qt's auto-exclusivity; these two rates are registered with their
    // choice group instead.
    khz->addWidget(b.option("Hhz22", "22 Khz"));
    khz->addWidget(b.option("Hhz11", "11Khz"));
    khz->addStretch(1);
    // The rate row spans all four columns below the volumes.
    grid->addLayout(khz, 3, 0, 1, 4);
    // Only the slider column grows, so the sliders widen with the window.
    grid->setColumnStretch(2, 1);
    frame->setMaximumWidth(560);
    outer->addWidget(frame);
    outer->addStretch(1);
    return page;
}

QWidget* miscPage(Builder& b) {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setSpacing(10);

    QGroupBox* dumps = b.frame("Frame5", "Run Up to 'X' Times Before Condump?");
    auto* dl = new QVBoxLayout(dumps);
    dl->addWidget(b.option("Option1", "Only 1 result per condump",
                           "Large demos can cause a problem (demos over 1/2 a Meg).  This setting dumps the console "
                           "more often (before it fills up and overscrolls)."));
    dl->addWidget(b.option("ThreeDump", "Up to 3 results per condump (default)",
                           "This is how many results can be listed in the console before a console dump is forced.  "
                           "Up to 3 fps results before dumping seems to work best and is the default."));
    grid->addWidget(dumps, 0, 0);

    QGroupBox* loop = b.frame("Frame7", "");
    auto* ll = new QVBoxLayout(loop);
    ll->addWidget(b.check("dloop", "Run benchmaks in a loop?",
                          "When the benchmark results are done they will start over (and over) again.  Results will "
                          "still be generated and the demo runs won't stop until you interrupt Quake3"));
    ll->addWidget(b.check("opt_txtdumps", "Engine saves console dumps only as .txt (ioquake3, OpenArena, iortcw)"));
    ll->addWidget(b.check("opt_watch", "Stay open and watch the benchmark",
                          "Druvalo stays open while the game plays: it shows the play now running, the time left "
                          "and a Stop button, and generates the results when the game quits."));
    // The question takes the width beside its box, so it wraps no more than
    // the frame's width makes it.
    auto* stuck = new QHBoxLayout;
    // Stretch factor 1 gives the label the spare width; the box keeps factor 0 and a 40-pixel cap.
    stuck->addWidget(b.label("Label_watch_minutes", "Ask whether the game is stuck after this many minutes "
                                                     "without a new console dump:"),
                     1);
    // Enabled, unlike the sound boxes; startWatching reads it through stuckLimitOf.
    QLineEdit* minutes = b.choiceText("opt_watch_minutes", true,
                                      "At least this long, and longer than the longest play seen so far "
                                      "(twice its time).");
    minutes->setMaximumWidth(40);
    stuck->addWidget(minutes, 0, Qt::AlignVCenter);
    ll->addLayout(stuck);
    ll->addWidget(b.check("opt_wide", "With .txt dumps, also run these screen sizes after the others:",
                          "Current engines take any size (r_mode -1 with r_customwidth and r_customheight).  "
                          "Each size runs after the checked resolutions, in every checked preset."));
    ll->addWidget(b.choiceText("opt_widelist", true,
                               "Widths and heights as WIDTHxHEIGHT, separated by commas, for example "
                               "1280x720, 1920x1080, 2560x1440, 3840x2160 (at most eight sizes)."));
    grid->addWidget(loop, 1, 0);

    auto* maintenance = new QVBoxLayout;
    // The spaces in the caption count in the width measured below, which adds 32 pixels to it.
    QPushButton* remove = b.button("removedvlfiles", "      Remove all Druvalo Files          From Q3 Directory");
    remove->setMinimumHeight(34);
    // Room on both sides of the caption.
    remove->setMinimumWidth(remove->fontMetrics().horizontalAdvance(remove->text()) + 32);
    maintenance->addWidget(remove);
    QPushButton* restore =
        b.button("restoreconfig", "Restore 'Q3config.cfg' from backup", "Take your Q3config backup file and restore it.");
    restore->setMinimumHeight(34);
    maintenance->addWidget(restore);
    maintenance->addStretch(1);
    // The maintenance buttons sit in column 1 and span both frame rows; column 0 takes the extra
    // width, and the empty row 2 takes the extra height.
    grid->addLayout(maintenance, 0, 1, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(2, 1);
    return page;
}

} // namespace

void buildAdvancedTab(Builder& b, QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    // Each page helper registers its controls as it builds, so the controls of all four pages
    // exist once this returns, whichever page shows.
    QTabWidget* tabs = b.tabs("SSTab2");
    layout->addWidget(tabs);
    tabs->addTab(saveLoadPage(b), "Save / Load Settings");
    tabs->addTab(locationPage(b), "Quake3 Location");
    tabs->addTab(soundPage(b), "Sound / Music");
    tabs->addTab(miscPage(b), "Miscellaneous");
}

} // namespace dv
