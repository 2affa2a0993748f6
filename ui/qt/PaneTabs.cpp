#include "ui/qt/PaneTabs.h"

#include <QPaintEvent>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

#include "ui/qt/PaintInBands.h"

namespace dv {

void PaneTabs::paintEvent(QPaintEvent* event) {
    // In document mode there is no pane frame (the tab bar's base only), and
    // other styles than Fusion are left to paint theirs whole as usual.
    if (documentMode() || style()->name() != QLatin1String("fusion")) {
        QTabWidget::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    option.rect = style()->subElementRect(QStyle::SE_TabWidgetTabPane, &option, this);
    // The style's frame lies along the pane's sides (an outline, a faint
    // inner line and a shadow below).
    painter.setClipRect(event->rect());
    paintFrameInStrips(painter, option.rect, 3, [&] { painter.drawPrimitive(QStyle::PE_FrameTabWidget, option); });
}

} // namespace dv
