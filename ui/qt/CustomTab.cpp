/*
 * Lays out the custom-settings tab as a four-column grid of titled frames, each control made
 * through the Builder so it is registered under its name. column() stacks the given controls in a
 * new frame. digitBox() narrows the two number boxes and blocks drop and menu input into them. The
 * braced control lists are evaluated before column() runs, so each frame's controls are built and
 * registered before the frame itself.
 */
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/qt/Builder.h"
#include "ui/qt/MainWindow.h"

namespace dv {

namespace {

// A frame whose controls stand one under the other.
QGroupBox* column(Builder& b, const std::string& name, const std::string& caption, std::initializer_list<QWidget*> ws) {
    // The frame is registered after its controls, which the caller's initializer list has already
    // built.
    QGroupBox* frame = b.frame(name, caption);
    // With the frame as parent the layout installs itself on it, and each added widget is
    // reparented into the frame.
    auto* l = new QVBoxLayout(frame);
    for (QWidget* w : ws) l->addWidget(w);
    // The trailing stretch keeps the controls packed at the top when the grid row is taller than
    // this column needs.
    l->addStretch(1);
    return frame;
}

// The digit filter works on typed keys; pasting and dropping text are kept out
// of these boxes so they hold digits only.
QLineEdit* digitBox(QLineEdit* e, int width) {
    // With no context menu there is no Paste entry to put letters in.
    e->setContextMenuPolicy(Qt::NoContextMenu);
    e->setAcceptDrops(false);
    // The cap keeps a short number box from stretching across its frame.
    e->setMaximumWidth(width);
    e->setAlignment(Qt::AlignRight);
    return e;
}

} // namespace

void buildCustomTab(Builder& b, QWidget* page) {
    // Created with the page as parent, the grid becomes the page's layout.
    auto* grid = new QGridLayout(page);
    grid->setSpacing(10);

    QLabel* heading = b.label("Label5", "Modify Custom Config Settings");
    QFont hf = heading->font();
    hf.setBold(true);
    // The heading grows by a fifth: a 9-point font becomes 10.8 points.
    hf.setPointSizeF(hf.pointSizeF() * 1.2);
    heading->setFont(hf);
    // The heading spans all four columns of row 0.
    grid->addWidget(heading, 0, 0, 1, 4);

    // Row 1: texture detail, geometry, filter, compression.
    grid->addWidget(column(b, "Frame17", "Texture Detail",
                           {b.option("opt_text_0", "Maximum"),
                            b.option("opt_text_1", "High"),
                            b.option("opt_text_2", "Medium"),
                            b.option("opt_text_3", "Lowest")}),
                    1, 0);
    // Each frame is a grid cell of its own: row, then column.
    grid->addWidget(column(b, "Frame18", "Geometric Detail",
                           {b.option("opt_geo_high", "High"),
                            b.option("opt_geo_mid", "Medium"),
                            b.option("opt_geo_low", "Low")}),
                    1, 1);
    grid->addWidget(column(b, "Frame19", "Texture Filter",
                           {b.option("opt_bilinear", "Bilinear"),
                            b.option("opt_trilinear", "Trilinear")}),
                    1, 2);
    grid->addWidget(column(b, "Frame22", "Texture Compression",
                           {b.option("Texture_OFF", "OFF"),
                            b.option("Texture_ON", "ON"), b.label("Label30", "all versions")}),
                    1, 3);

    // Row 2: colour and texture depth, lighting, blood and guts.
    QGroupBox* bits = b.frame("Frame13", "16 or 32 Bits ?");
    // Two nested columns stand side by side in this frame, which spans grid columns 0 and 1.
    auto* bl = new QHBoxLayout(bits);
    bl->addWidget(column(b, "Frame15", "Color",
                         {b.option("opt_color_32", "32 Bit Color"),
                          b.option("opt_color_16", "16 Bit Color")}));
    bl->addWidget(column(b, "Frame14", "Texture",
                         {b.option("opt_texture_32", "32 Bit Textures"),
                          b.option("opt_texture_16", "16 Bit Textures")}));
    grid->addWidget(bits, 2, 0, 1, 2);
    // Dynamic lights is a check box beside the two options, so it is set apart from the vertex or
    // lightmap pick.
    grid->addWidget(column(b, "Frame9", "Lighting",
                           {b.check("opt_dynamic", "Dynamic Lights?"),
                            b.option("opt_vertex", "Vertex"),
                            b.option("opt_lightmap", "LightMap")}),
                    2, 2);
    grid->addWidget(column(b, "Frame12", "Blood and Guts",
                           {b.check("opt_gibs", "Draw Gibs"), b.check("opt_blood", "Draw Blood")}),
                    2, 3);

    // Row 3: sky, brass time, hunk memory.
    grid->addWidget(column(b, "Frame10", "The Sky...", {b.check("opt_hqsky", "High Quality Sky?")}), 3, 0);
    grid->addWidget(column(b, "Frame11", "Brass Time", {digitBox(b.choiceText("BrassTime"), 80)}), 3, 1);
    // The only number box here with a tooltip; its label underneath gives the default.
    QLineEdit* hunk = digitBox(
        b.choiceText("opt_hunkmegs", true,
                     "(max recommended is two-thirds of your physical RAM (ex:  2/3 of 128MB = 96MB)"),
        80);
    // Hunk Megs spans the last two columns of row 3.
    grid->addWidget(column(b, "Frame21", "Hunk Megs", {hunk, b.label("Label10", "Default 56, Max 2/3 RAM")}), 3, 2,
                    1, 2);

    // Equal stretch gives the four columns the same width; the empty row 4 takes spare height, so
    // rows 0 to 3 stay at the top.
    for (int c = 0; c < 4; ++c) grid->setColumnStretch(c, 1);
    grid->setRowStretch(4, 1);
}

} // namespace dv
