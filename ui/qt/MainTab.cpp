/*
 * Builds the MAIN tab page. A grid holds the resolutions frame on the left, a middle column with
 * the config-file checks above the run-count options, and the demo frame on the right. A bottom
 * row holds the program's name label (left out for the rtcw profile) and the RUN button. Each
 * helper makes its controls through the shared Builder, whose first argument is the control's name
 * that the rest of the program reaches it by, and returns a frame for buildMainTab to place. The
 * demo frame adds the override button only when the profile has an override, and the demo-version
 * notes only for rtcw.
 */
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "settings/Choices.h"
#include "ui/qt/Builder.h"
#include "ui/qt/MainWindow.h"

namespace dv {

namespace {

const char* kResolutionTip =
    "\"Check\" the resolutions you want to benchmark with.  Each resolution will be run agaist the other settings.";
const char* kPresetTip =
    "These configuration files were set up to match Q3 benchmarking standards.  Each config file \"checked\" will "
    "be run against the other settings.";

// Resolutions fill columns of six: index i goes to row i % 6, column i / 6, so the eighth (i = 7)
// lands in row 1 of the second column.
QGroupBox* resolutionsFrame(Builder& b) {
    QGroupBox* frame = b.frame("Frame1", "Resolutions To Run");
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(18);
    const auto& res = resolutions();
    for (std::size_t i = 0; i < res.size(); ++i) {
        const Resolution& r = res[i];
        int row = static_cast<int>(i % 6), col = static_cast<int>(i / 6);
        // The last argument asks for the red caption that the note below explains.
        grid->addWidget(b.check(r.control, r.caption, kResolutionTip, r.red), row, col);
    }
    QLabel* note = b.label("Label9", "* Resolutions in red are not  supported by all video cards  and monitors.");
    // Row 6 is the first free row under the six rows of checks, and the note spans the first two
    // columns.
    grid->addWidget(note, 6, 0, 1, 2);
    // Row 7 takes all spare height, so the checks and note stay packed at the top of the frame.
    grid->setRowStretch(7, 1);
    return frame;
}

// All four check boxes share one tip; each checked one is a config run against the other settings.
QGroupBox* presetsFrame(Builder& b) {
    QGroupBox* frame = b.frame("Detail_Choices", "Config Files To Run");
    auto* l = new QVBoxLayout(frame);
    l->addWidget(b.check("Check_lo", "Normal Detail Levels", kPresetTip));
    l->addWidget(b.check("Check_hi", "HI Detail Levels", kPresetTip));
    l->addWidget(b.check("Check_max", "MAX Detail Levels", kPresetTip));
    l->addWidget(b.check("Check_custom", "Custom Detail Levels", kPresetTip));
    return frame;
}

// These are options rather than checks: a click selects one and clears the others registered with
// the same group (see MainWindow::setValue).
QGroupBox* runsFrame(Builder& b) {
    QGroupBox* frame = b.frame("Times_Frame", "Number Of Runs");
    auto* l = new QVBoxLayout(frame);
    l->addWidget(b.option("run1", "One Run Per Setting", "Run each settings level one time only."));
    l->addWidget(b.option("run2", "Two Runs Per Setting",
                          "Run each settings level two seperate times so that average results can be generated."));
    l->addWidget(b.option("run3", "Three Runs Per Setting",
                          "Run each settings level three  seperate times so that average results can be generated."));
    return frame;
}

QGroupBox* demoFrame(Builder& b, bool rtcw) {
    QGroupBox* frame = b.frame("Frame3", "Demo To Run");
    auto* l = new QVBoxLayout(frame);
    QListWidget* list =
        b.list("DemoList", "Druvalo automatically scans your Demos folder to list any extra demos you may have.");
    list->setMinimumWidth(200);
    list->setMinimumHeight(120);
    // Stretch factor 1 gives the list all the frame's spare height; the minimum size keeps a few
    // entries visible when space is short.
    l->addWidget(list, 1);
    // The override button appears only for profiles that have one; the stretch before it pushes it
    // to the right.
    if (b.form().app().profile.hasOverride) {
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        row->addWidget(b.button("override", "OVER RIDE"));
        l->addLayout(row);
    }
    if (rtcw) {
        // Information only: the demo versions of the game's patch levels.
        QLabel* heading = b.label("Label32", "RTCW DEMO VERSIONS");
        QFont f = heading->font();
        f.setBold(true);
        heading->setFont(f);
        l->addWidget(heading);
        l->addWidget(b.label("Label33", "1.00 and 1.10: version  *.dm_57"));
        l->addWidget(b.label("Label34", "1.30 and 1.31: version  *.dm_58"));
        l->addWidget(b.label("Label35", "1.32 and 1.33: version  *.dm_59"));
        auto* note = new QHBoxLayout;
        QLabel* noteHead = b.label("Lable31", "NOTE:", true);
        // The heading is aligned to the top so it sits beside the first line of the wrapped note
        // rather than its middle.
        noteHead->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        note->addWidget(noteHead, 0, Qt::AlignTop);
        QLabel* noteText = b.label(
            "Label31",
            "RTCW does not have any built in demos.  You must download a demo (see Druvalo Forum for help).  Also, "
            "unlike Druvalo for Q3 your version (patch level) has not been checked.  If you attempt to run a "
            "benchmark on a demo version that does not math your version, RTCW will error out.");
        noteText->setMinimumWidth(220);
        // Stretch 1 lets the note text take the row's remaining width.
        note->addWidget(noteText, 1);
        l->addLayout(note);
    }
    return frame;
}

} // namespace

// The page's layout depends on the profile: rtcw gets the demo-version notes and no name label.
void buildMainTab(Builder& b, QWidget* page) {
    const bool rtcw = b.form().app().profile.id == "rtcw";
    auto* grid = new QGridLayout(page);
    grid->setSpacing(10);

    grid->addWidget(resolutionsFrame(b), 0, 0);
    auto* middle = new QVBoxLayout;
    middle->addWidget(presetsFrame(b));
    middle->addWidget(runsFrame(b));
    middle->addStretch(1);
    grid->addLayout(middle, 0, 1);
    grid->addWidget(demoFrame(b, rtcw), 0, 2);
    // Only the demo column widens with the window; the resolutions and middle columns keep their
    // natural width.
    grid->setColumnStretch(2, 1);

    auto* bottom = new QHBoxLayout;
    if (!rtcw) {
        // The name in large bold type leaning forward; in the bold face the
        // RUN button uses, slanted, so the window loads one face beside its
        // own (see SlantedLabel).
        QLabel* image = b.picture("Image1", "DRUVALO", true);
        image->setCursor(Qt::ArrowCursor);
        image->setFrameShape(QFrame::NoFrame);
        QFont f = image->font();
        f.setBold(true);
        // The name is drawn at 1.8 times the label's default point size.
        f.setPointSizeF(f.pointSizeF() * 1.8);
        image->setFont(f);
        QPalette pal = image->palette();
        pal.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
        image->setPalette(pal);
        bottom->addWidget(image);
    }
    bottom->addStretch(1);
    QPushButton* run = b.button("RUN", "RUN");
    run->setMinimumSize(160, 40);
    QFont f = run->font();
    f.setBold(true);
    run->setFont(f);
    bottom->addWidget(run);
    // The bottom row spans all three columns, and row 0 takes the spare height so this row keeps
    // its natural height.
    grid->addLayout(bottom, 1, 0, 1, 3);
    grid->setRowStretch(0, 1);
}

} // namespace dv
