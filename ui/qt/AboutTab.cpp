/*
 * Lays out the About tab on a grid: the program's caption as a large bold title, a Help column of
 * document buttons, a Links column of clickable labels and a row of banner pictures. The rtcw
 * profile drops one help button and adds a second picture. Every control comes from the Builder,
 * which registers it under its name.
 */
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/qt/Builder.h"
#include "ui/qt/GroupFrame.h"
#include "ui/qt/MainWindow.h"

namespace dv {

namespace {

// The minimum size and word wrap let a banner's caption show in full.
QLabel* banner(QLabel* picture) {
    picture->setMinimumSize(200, 60);
    picture->setWordWrap(true);
    return picture;
}

} // namespace

void buildAboutTab(Builder& b, QWidget* page) {
    const bool rtcw = b.form().app().profile.id == "rtcw";
    auto* grid = new QGridLayout(page);
    grid->setSpacing(12);

    QLabel* title = new QLabel(QString::fromStdString(b.form().app().profile.windowCaption));
    QFont tf = title->font();
    tf.setBold(true);
    // 1.6 times the default size, so a 9-point font becomes 14.4 points.
    tf.setPointSizeF(tf.pointSizeF() * 1.6);
    title->setFont(tf);
    grid->addWidget(title, 0, 0, 1, 2);

    // Help documents shipped beside the program.
    QGroupBox* help = new GroupFrame("Help");
    auto* hl = new QVBoxLayout(help);
    hl->addWidget(b.button("Command1", "Druvalo Guide TextFile"));
    if (!rtcw) hl->addWidget(b.button("Command2", "Demo/Quake3 Version Help"));
    hl->addWidget(b.button("demohelp", "ReadMe Textfile"));
    hl->addStretch(1);
    grid->addWidget(help, 1, 0);

    // Links; their names and addresses come from the installation at start-up.
    QGroupBox* links = new GroupFrame("Links");
    auto* ll = new QVBoxLayout(links);
    ll->addWidget(b.link("Label8", "Druvalo Homepage"));
    ll->addWidget(b.link("Label11", "Druvalo Web Site"));
    ll->addWidget(b.link("Label12", "E-mail the first author"));
    ll->addWidget(b.link("Label13", "E-mail the second author"));
    ll->addWidget(b.link("Label23", "Recommended site"));
    ll->addWidget(b.link("Label29", "Second recommended site"));
    ll->addStretch(1);
    grid->addWidget(links, 1, 1);

    auto* pictures = new QHBoxLayout;
    pictures->addWidget(banner(b.picture("Picture1", "Visit our recommended site")));
    if (rtcw) pictures->addWidget(banner(b.picture("Picture2", "Visit our recommended site")));
    pictures->addStretch(1);
    grid->addLayout(pictures, 2, 0, 1, 2);

    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // Row 3 is empty; stretching it keeps the rows above at their natural heights at the top of
    // the page.
    grid->setRowStretch(3, 1);
}

} // namespace dv
