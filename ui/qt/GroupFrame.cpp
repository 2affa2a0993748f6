#include "ui/qt/GroupFrame.h"

#include <QStyleOptionGroupBox>
#include <QStylePainter>

#include "ui/qt/PaintInBands.h"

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
        // its corners rounded off. All of it is translucent, and all of it is
        // filled (lines as one-pixel fills) in bands: see PaintInBands.h.
        const QColor fill(0, 0, 0, 3), inner(0, 0, 0, 4), border(0x75, 0x75, 0x75, 0x32), corner(0x60, 0x60, 0x60, 0x20);
        const int left = r.left(), right = r.right(), upper = r.top(), bottom = r.bottom();
        fillInBands(painter, QRect(QPoint(left + 1, upper + 1), QPoint(right - 1, bottom - 1)), fill);
        painter.fillRect(QRect(QPoint(left + 1, upper + 1), QPoint(right - 1, upper + 1)), inner);
        painter.fillRect(QRect(QPoint(left + 1, bottom - 1), QPoint(right - 1, bottom - 1)), inner);
        fillInBands(painter, QRect(QPoint(left + 1, upper + 2), QPoint(left + 1, bottom - 2)), inner);
        fillInBands(painter, QRect(QPoint(right - 1, upper + 2), QPoint(right - 1, bottom - 2)), inner);
        painter.fillRect(QRect(QPoint(left + 2, upper), QPoint(right - 2, upper)), border);
        painter.fillRect(QRect(QPoint(left + 2, bottom), QPoint(right - 2, bottom)), border);
        fillInBands(painter, QRect(QPoint(left, upper + 2), QPoint(left, bottom - 2)), border);
        fillInBands(painter, QRect(QPoint(right, upper + 2), QPoint(right, bottom - 2)), border);
        for (const QPoint& p : {QPoint(left + 1, upper + 1), QPoint(right - 1, upper + 1), QPoint(left + 1, bottom - 1),
                                QPoint(right - 1, bottom - 1)})
            painter.fillRect(QRect(p, p), corner);
    }
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

} // namespace dv
