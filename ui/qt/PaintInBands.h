// Painting that keeps Qt's raster engine on the calling thread.
//
// The engine hands a translucent line or fill to a pool of threads, a slice
// each, once it comes to about a hundred spans (runs of pixels in a row), and
// waits for them. A thin frame costs next to nothing to paint, but each such
// call wakes the threads and switches to them and back: hundreds of times when
// the window first shows. Spans are many when
// - a fill is tall: a span per row;
// - a widget's paint region is not a plain rectangle (Qt leaves out the opaque
//   widgets inside it, such as a list's viewport): then a line is painted a
//   pixel per span, and a fill a span per row and piece of row.
// A fill in bands of a few rows stays under the threshold either way, and so
// does a line drawn as a one-pixel fill. The pixels are the same.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

namespace dv {

// Rows filled at a time: a band crossed by a few opaque widgets still stays
// well under the engine's threshold.
inline constexpr int kPaintBandRows = 16;

// painter.fillRect(area, color), a band of rows at a time.
inline void fillInBands(QPainter& painter, const QRect& area, const QColor& color) {
    for (int top = area.top(); top <= area.bottom(); top += kPaintBandRows)
        painter.fillRect(QRect(area.left(), top, area.width(), qMin(kPaintBandRows, area.bottom() - top + 1)), color);
}

// Calls paint(), which paints a frame along the sides of area whose lines lie
// within `edge` pixels of them, with the painter clipped in turn to a strip
// along each side and to the rest (each also within any clip the painter
// already had). A strip is rarely crossed by another widget, so its clip is a
// plain rectangle and the lines go straight into the pixels. For a frame that
// someone else paints (a style), whose lines cannot be drawn as fills. The
// pieces are not cut into bands: a tall translucent fill in paint() would
// still be a span per row (an opaque one is written straight into the pixels).
template <class Paint>
void paintFrameInStrips(QPainter& painter, const QRect& area, int edge, Paint&& paint) {
    const auto piece = [&](const QRect& clip) {
        if (clip.isEmpty()) return;
        painter.save();
        painter.setClipRect(clip, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        paint();
        painter.restore();
    };
    const QRect inside = area.adjusted(edge, edge, -edge, -edge);
    if (inside.isEmpty()) {
        piece(area);
        return;
    }
    piece(QRect(area.left(), area.top(), area.width(), edge));
    piece(QRect(area.left(), inside.bottom() + 1, area.width(), edge));
    piece(QRect(area.left(), inside.top(), edge, inside.height()));
    piece(QRect(inside.right() + 1, inside.top(), edge, inside.height()));
    piece(inside);
}

} // namespace dv
