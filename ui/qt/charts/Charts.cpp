// The chart module (druvalo_charts): the only code that uses Qt Charts. The
// figure views load it on first use (ui/qt/ChartKit.h).
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>
#include <memory>

#include "ui/qt/ChartKit.h"
#include "ui/qt/FigureText.h"

namespace dv {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// --- the comparison ---------------------------------------------------------

// "High 640x480   +5.33%", then which side is noisy: one line beside the
// row's bars, never shortened.
QString categoryLabel(const ComparisonRow& r) {
    QString label = q(r.preset + " " + r.resolution + "   " + (r.diff.empty() ? std::string("-") : r.diff));
    std::string noisy = noisySides(r);
    if (!noisy.empty()) label += q("   noisy " + noisy);
    return label;
}

// Each bar's value at its end, on the bar's own line, every value with as many
// decimals as the most precise one ("266.0" beside "267.4"; the series' own
// labels would drop the zeros). A side a row lacks gets no value.
void addBarValues(QChart* chart, QAbstractBarSeries* series, const std::vector<ComparisonRow>& rows) {
    int decimals = 0;
    for (const auto& r : rows) decimals = std::max({decimals, figureDecimals(r.fpsA), figureDecimals(r.fpsB)});
    struct BarValue {
        QGraphicsSimpleTextItem* text;
        double value;
        double line;  // the bar's middle on the category axis
    };
    auto values = std::make_shared<std::vector<BarValue>>();
    const int count = static_cast<int>(rows.size());
    for (int i = 0; i < count; ++i) {
        // Category i is the row counted from the last; within it A's bar lies
        // below B's, each half of the category's bar width.
        const ComparisonRow& r = rows[static_cast<std::size_t>(count - 1 - i)];
        const double half = series->barWidth() / 4;
        for (int side = 0; side < 2; ++side) {
            const std::string& figure = side == 0 ? r.fpsA : r.fpsB;
            if (figure.empty()) continue;
            auto* text = new QGraphicsSimpleTextItem(q(withDecimals(figure, decimals)), chart);
            text->setZValue(1000);  // above the bars and the grid
            values->push_back({text, side == 0 ? r.valueA : r.valueB, i + (side == 0 ? -half : half)});
        }
    }
    auto place = [chart, series, values] {
        for (const BarValue& v : *values) {
            const QPointF end = chart->mapToPosition(QPointF(v.value, v.line), series);
            v.text->setPos(end.x() + 4, end.y() - v.text->boundingRect().height() / 2);
        }
    };
    QObject::connect(chart, &QChart::plotAreaChanged, chart, place);
    place();
}

QChart* buildComparisonChart(const std::vector<ComparisonRow>& rows, const std::string& nameA,
                             const std::string& nameB) {
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(q("Frames per second: A " + nameA + " / B " + nameB));
    auto* setA = new QBarSet(q("A " + nameA));
    auto* setB = new QBarSet(q("B " + nameB));
    setA->setColor(QColor(0x4f, 0x81, 0xbd));
    setB->setColor(QColor(0xf7, 0x96, 0x46));
    // A horizontal chart draws its first category at the bottom: the rows go
    // in from the last, so they read from the top in the table's order. Each
    // bar's value sits at its end on the bar's own line, so no two meet.
    QStringList categories;
    double top = 0;
    for (auto r = rows.rbegin(); r != rows.rend(); ++r) {
        *setA << r->valueA;
        *setB << r->valueB;
        top = std::max({top, r->valueA, r->valueB});
        QString label = categoryLabel(*r);
        // Categories must differ; a repeated row gets a blank added.
        while (categories.contains(label)) label += " ";
        categories << label;
    }
    setA->setLabelColor(Qt::black);
    setB->setLabelColor(Qt::black);
    auto* series = new QHorizontalBarSeries;
    series->append(setA);
    series->append(setB);
    series->setBarWidth(0.8);
    chart->addSeries(series);
    auto* names = new QBarCategoryAxis;
    names->append(categories);
    chart->addAxis(names, Qt::AlignLeft);
    series->attachAxis(names);
    auto* fps = new QValueAxis;
    // Room right of the longest bar for its value.
    fps->setRange(0, top > 0 ? top * 1.15 : 1);
    fps->applyNiceNumbers();
    fps->setTitleText("fps");
    chart->addAxis(fps, Qt::AlignBottom);
    series->attachAxis(fps);
    chart->legend()->setAlignment(Qt::AlignBottom);
    addBarValues(chart, series, rows);
    return chart;
}

// --- the frame times --------------------------------------------------------

// Points drawn per run at most; longer runs keep the slowest frame of each
// stretch, so no stutter disappears from the chart.
constexpr std::size_t kMostPoints = 4000;

// Every axis counts whole things: frames, milliseconds, percent.
QValueAxis* axis(const QString& title, double top) {
    auto* a = new QValueAxis;
    a->setTitleText(title);
    a->setRange(0, top > 0 ? top : 1);
    a->applyNiceNumbers();
    a->setLabelFormat("%d");
    return a;
}

QChart* emptyChart(const QString& title) {
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(title);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

void attach(QChart* chart, QLineSeries* series, QValueAxis* x, QValueAxis* y) {
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

QString runLegend(const FrameRun& run) {
    QString text = q("Run " + std::to_string(run.run));
    if (!run.stats.low1Fps.empty()) text += q("  (1% low " + run.stats.low1Fps + " fps)");
    return text;
}

QChart* buildTimeChart(const FramesFile& figures, int row) {
    const bool shown = row >= 0 && row < static_cast<int>(figures.rows.size());
    QString title = "Frame time per frame";
    if (shown) title += q(": " + frameRowName(figures.rows[static_cast<std::size_t>(row)]));
    QChart* chart = emptyChart(title);
    if (!shown) return chart;
    double top = 0, last = 0;
    std::vector<QLineSeries*> series;
    for (std::size_t i : figures.rows[static_cast<std::size_t>(row)].runs) {
        const FrameRun& run = figures.runs[i];
        auto* s = new QLineSeries;
        s->setName(runLegend(run));
        const std::size_t n = run.frames.size();
        const std::size_t step = n > kMostPoints ? (n + kMostPoints - 1) / kMostPoints : 1;
        for (std::size_t k = 0; k < n; k += step) {
            // The slowest frame of the stretch stands for it.
            std::size_t worst = k;
            for (std::size_t j = k; j < std::min(n, k + step); ++j)
                if (run.frames[j].ms > run.frames[worst].ms) worst = j;
            s->append(static_cast<double>(run.frames[worst].index), run.frames[worst].ms);
        }
        for (const auto& f : run.frames) {
            top = std::max(top, static_cast<double>(f.ms));
            last = std::max(last, static_cast<double>(f.index));
        }
        series.push_back(s);
    }
    QValueAxis* x = axis("frame", last);
    QValueAxis* y = axis("frame time (ms, whole)", top * 1.1);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (auto* s : series) attach(chart, s, x, y);
    return chart;
}

QChart* buildPercentileChart(const FramesFile& figures, int row) {
    const bool shown = row >= 0 && row < static_cast<int>(figures.rows.size());
    QChart* chart = emptyChart("Frame times sorted: percentile curve");
    if (!shown) return chart;
    double top = 0;
    std::vector<QLineSeries*> series;
    for (std::size_t i : figures.rows[static_cast<std::size_t>(row)].runs) {
        const FrameRun& run = figures.runs[i];
        std::vector<int> ms;
        for (const auto& f : run.frames) ms.push_back(f.ms);
        std::sort(ms.begin(), ms.end());
        auto* s = new QLineSeries;
        s->setName(runLegend(run));
        const std::size_t n = ms.size();
        const std::size_t step = n > kMostPoints ? (n + kMostPoints - 1) / kMostPoints : 1;
        // Point k: the share of frames that take at most its time; the curve
        // starts at 0 % with the fastest frame.
        if (n > 0) s->append(0.0, ms.front());
        for (std::size_t k = 0; k < n; k += step) s->append(100.0 * static_cast<double>(k + 1) / n, ms[k]);
        if (n > 0 && (n - 1) % step != 0) s->append(100.0, ms.back());
        if (n > 0) top = std::max(top, static_cast<double>(ms.back()));
        series.push_back(s);
    }
    QValueAxis* x = axis("% of frames at or below", 100);
    QValueAxis* y = axis("frame time (ms, whole)", top * 1.1);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (auto* s : series) attach(chart, s, x, y);
    return chart;
}

// --- the kit ------------------------------------------------------------------

class QtChartKit final : public ChartKit {
public:
    QWidget* newChartView() override {
        auto* view = new QChartView;
        view->setRenderHint(QPainter::Antialiasing);
        return view;
    }

    void setChart(QWidget* view, QGraphicsWidget* chart) override {
        static_cast<QChartView*>(view)->setChart(static_cast<QChart*>(chart));
    }

    QGraphicsWidget* comparisonChart(const std::vector<ComparisonRow>& rows, const std::string& nameA,
                                     const std::string& nameB) override {
        return buildComparisonChart(rows, nameA, nameB);
    }
    QGraphicsWidget* frameTimeChart(const FramesFile& figures, int row) override {
        return buildTimeChart(figures, row);
    }
    QGraphicsWidget* percentileChart(const FramesFile& figures, int row) override {
        return buildPercentileChart(figures, row);
    }
};

} // namespace

} // namespace dv

extern "C" Q_DECL_EXPORT dv::ChartKit* druvalo_chart_kit() {
    static dv::QtChartKit kit;
    return &kit;
}
