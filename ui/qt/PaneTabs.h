// A tab widget that, under the Fusion style (the style Qt uses off Windows),
// has its pane's frame painted a strip at a time (see PaintInBands.h): the
// frame runs round the whole window, and its faint inner line would otherwise
// be painted by a pool of threads. What it paints is the style's own frame,
// pixel for pixel.
#pragma once

#include <QTabWidget>

namespace dv {

class PaneTabs : public QTabWidget {
public:
    using QTabWidget::QTabWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace dv
