#include "ui/qt/SlantedLabel.h"

#include <QPainter>
#include <cmath>

namespace dv {

int SlantedLabel::lean() const { return static_cast<int>(std::ceil(fontMetrics().ascent() * kSlant)); }

QSize SlantedLabel::sizeHint() const {
    QSize size = QLabel::sizeHint();
    return {size.width() + lean(), size.height()};
}

void SlantedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.setFont(font());
    const QRect area = contentsRect();
    const QFontMetrics metrics = fontMetrics();
    // The caption's baseline, with the line centred in the label's height.
    const int baseline = area.top() + (area.height() - metrics.height()) / 2 + metrics.ascent();
    int x = area.left();
    if (alignment() & Qt::AlignHCenter) x += (area.width() - metrics.horizontalAdvance(text()) - lean()) / 2;
    else if (alignment() & Qt::AlignRight) x = area.right() - metrics.horizontalAdvance(text()) - lean();
    // Slanted about the baseline: what stands on it stays in place.
    painter.translate(x, baseline);
    painter.shear(-kSlant, 0);
    painter.drawText(QPointF(0, 0), text());
}

} // namespace dv
