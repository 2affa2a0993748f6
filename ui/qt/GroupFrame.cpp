#include "ui/qt/GroupFrame.h"

#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace dv {

void GroupFrame::paintEvent(QPaintEvent* event) {
    if (style()->name() != QLatin1String("fusion")) {
        QGroupBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    if (option.subControls & QStyle::SC_GroupBoxFrame) {
        option.subControls &= ~QStyle::SC_GroupBoxFrame;
        // Where Fusion puts the frame: below the title line, or near the top
        // of a box without title.
        const int top = !isCheckable() && title().isEmpty()
                            ? 3
                            : qMax(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, this),
                                   fontMetrics().height()) + 3;
        const QRect r(1, top + 1, width() - 1, height() - top - 1);
        // A faint fill and a fainter inner line, then the grey border with
        // its corners rounded off.
        painter.fillRect(r.adjusted(1, 1, -1, -1), QColor(0, 0, 0, 3));
        painter.setPen(QColor(0, 0, 0, 4));
        painter.drawRect(r.adjusted(1, 1, -2, -2));
        painter.setPen(QColor(0x75, 0x75, 0x75, 0x32));
        painter.drawLine(r.left() + 2, r.top(), r.right() - 2, r.top());
        painter.drawLine(r.left() + 2, r.bottom(), r.right() - 2, r.bottom());
        painter.drawLine(r.left(), r.top() + 2, r.left(), r.bottom() - 2);
        painter.drawLine(r.right(), r.top() + 2, r.right(), r.bottom() - 2);
        painter.setPen(QColor(0x60, 0x60, 0x60, 0x20));
        painter.drawPoint(r.left() + 1, r.top() + 1);
        painter.drawPoint(r.right() - 1, r.top() + 1);
        painter.drawPoint(r.left() + 1, r.bottom() - 1);
        painter.drawPoint(r.right() - 1, r.bottom() - 1);
    }
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

} // namespace dv
