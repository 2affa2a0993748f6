// A label whose caption leans forward like italic type, drawn by slanting the
// label's own font. An italic face would be a font file of its own to find
// and load at start; the slant costs the upright one nothing more.
#pragma once

#include <QLabel>

namespace dv {

class SlantedLabel : public QLabel {
public:
    using QLabel::QLabel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // How far the top of a line leans right, per pixel of its height: the
    // slant of the usual oblique faces (about 11 degrees).
    static constexpr double kSlant = 0.2;
    int lean() const;
};

} // namespace dv
