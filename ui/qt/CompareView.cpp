#include "ui/qt/CompareView.h"

#include <QBarCategoryAxis>
#include <QHorizontalBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFileDialog>
#include <QGraphicsSimpleTextItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <memory>

#include "platform/Paths.h"
#include "results/ComparisonChoices.h"
#include "ui/qt/FigureViews.h"

namespace dv {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Which sides of a row are noisy: "A, B", "A", "B" or "".
std::string noisySides(const ComparisonRow& r) {
    if (r.noisyA && r.noisyB) return "A, B";
    return r.noisyA ? "A" : r.noisyB ? "B" : "";
}

// "High 640x480   +5.33%", then which side is noisy: one line beside the
// row's bars, never shortened.
QString categoryLabel(const ComparisonRow& r) {
    QString label = q(r.preset + " " + r.resolution + "   " + (r.diff.empty() ? std::string("-") : r.diff));
    std::string noisy = noisySides(r);
    if (!noisy.empty()) label += q("   noisy " + noisy);
    return label;
}

// Room per row: two bars with their values, and the gap to the next row.
constexpr int kRowHeight = 34;
// Title, legend and the value axis.
constexpr int kChartFrame = 150;

void addBarValues(QChart* chart, QAbstractBarSeries* series, const std::vector<ComparisonRow>& rows);

} // namespace

int CompareView::chartHeightFor(std::size_t rows, int minimum) {
    return std::max(minimum, kChartFrame + static_cast<int>(rows) * kRowHeight);
}

CompareView::CompareView(const std::string& resultsFolder, const std::string& edition, QWidget* parent)
    : QDialog(parent) {
    setObjectName("CompareView");
    setWindowTitle("Compare Results");
    resize(1000, 760);
    const std::vector<ResultChoice> offered = comparableResults(resultsFolder, edition);
    for (const auto& c : offered) choices_.push_back(c.path);

    auto* layout = new QVBoxLayout(this);
    auto* pickers = new QHBoxLayout;
    pickA_ = new QComboBox;
    pickB_ = new QComboBox;
    for (QComboBox* box : {pickA_, pickB_}) {
        // Each picker takes half the row whatever it shows: sized to its
        // contents it shrank when the picked result changed, leaving "B:"
        // adrift in the middle.
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(24);
        for (const auto& c : offered) box->addItem(q(c.label), q(c.path));
    }
    // The newest result against the one before it.
    const DefaultPair pair = defaultPair(offered);
    if (pair.a >= 0) {
        pickA_->setCurrentIndex(pair.a);
        pickB_->setCurrentIndex(pair.b);
    }
    pickers->addWidget(new QLabel("A:"));
    pickers->addWidget(pickA_, 1);
    pickers->addWidget(new QLabel("B:"));
    pickers->addWidget(pickB_, 1);
    layout->addLayout(pickers);

    // The chart grows with its rows; the area scrolls when they do not fit.
    chartView_ = new QChartView;
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartScroll_ = new QScrollArea;
    chartScroll_->setWidgetResizable(true);
    chartScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chartScroll_->setWidget(chartView_);
    chartScroll_->setMinimumHeight(320);
    layout->addWidget(chartScroll_, 3);

    table_ = figuresTable({"Preset", "Resolution", "FPS A", "1% low A", "FPS B", "1% low B", "B vs A",
                           "Noisy (CV >= 3%)"});
    layout->addWidget(table_, 2);

    PictureBar bar = addPictureBar(layout);
    status_ = bar.status;
    save_ = bar.save;
    connect(pickA_, qOverload<int>(&QComboBox::activated), this, [this] { comparePicked(); });
    connect(pickB_, qOverload<int>(&QComboBox::activated), this, [this] { comparePicked(); });
    connect(save_, &QPushButton::clicked, this, [this] { onSavePicture(); });
    connect(bar.close, &QPushButton::clicked, this, &QDialog::close);

    if (!choices_.empty()) {
        comparePicked();
    } else {
        showFigures(false);
        status_->setText("There are no results of this game with figures to compare.");
    }
}

void CompareView::comparePicked() {
    compare(pickA_->currentData().toString().toStdString(), pickB_->currentData().toString().toStdString());
}

bool CompareView::compare(const std::string& pathA, const std::string& pathB) {
    rows_.clear();
    systemLines_.clear();
    nameA_ = resultLabel(pathA);
    nameB_ = resultLabel(pathB);
    for (auto [box, path] : {std::pair{pickA_, pathA}, std::pair{pickB_, pathB}}) {
        int i = box->findData(q(path));
        if (i >= 0) box->setCurrentIndex(i);
    }
    TimedBenchmark a, b;
    std::string error;
    if (!loadRawData(pathA, a, error) || !loadRawData(pathB, b, error)) {
        status_->setText(q("Cannot compare: " + error));
        showFigures(false);
        return false;
    }
    rows_ = compareBenchmarks(a, b);
    QString note = "B against A in percent. Noisy: the runs of a row vary by 3 % or more "
                   "(coefficient of variation, sample standard deviation).";
    bool lows = false;
    for (const auto& r : rows_) lows = lows || !r.low1A.empty() || !r.low1B.empty();
    if (lows)
        note += " 1% low: the frame rate over the slowest 1% of the row's frames, from frame-time logs in "
                "whole milliseconds.";
    if (a.edition != b.edition) note = q("Note: A is from " + a.edition + ", B from " + b.edition + ". ") + note;
    // What each side ran on, when the raw data recorded it.
    systemLines_ = systemNotes(a, b);
    for (const std::string& line : systemLines_) note += "\n" + q(line);
    status_->setText(note);
    showFigures(true);
    return true;
}

void CompareView::showFigures(bool ok) {
    if (!ok) rows_.clear();
    chartStale_ = true;
    if (isVisible()) drawChart();
    chartView_->setMinimumHeight(chartHeightFor(rows_.size(), 300));
    std::vector<std::vector<std::string>> cells;
    bool lows = false;
    for (const ComparisonRow& r : rows_) {
        cells.push_back({r.preset, r.resolution, r.fpsA, r.low1A, r.fpsB, r.low1B, r.diff, noisySides(r)});
        lows = lows || !r.low1A.empty() || !r.low1B.empty();
    }
    fillFiguresTable(table_, cells);
    // The 1% lows stand beside the averages when a file kept frame times.
    table_->setColumnHidden(3, !lows);
    table_->setColumnHidden(5, !lows);
    save_->setEnabled(ok && !rows_.empty());
}

void CompareView::showEvent(QShowEvent* event) {
    if (chartStale_) drawChart();
    QDialog::showEvent(event);
}

void CompareView::drawChart() {
    chartView_->setChart(buildChart(rows_, nameA_, nameB_));  // the view owns and replaces its chart
    chartStale_ = false;
}

std::string CompareView::status() const { return status_->text().toStdString(); }

QChart* CompareView::buildChart(const std::vector<ComparisonRow>& rows, const std::string& nameA,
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

namespace {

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

} // namespace

bool CompareView::savePicture(const std::string& path, int width, int height, std::string& error) const {
    if (rows_.empty()) {
        error = "there are no figures to draw";
        return false;
    }
    return saveChartsPicture({buildChart(rows_, nameA_, nameB_)}, width, height, path, error);
}

void CompareView::onSavePicture() {
    QString path = QFileDialog::getSaveFileName(this, "Save Picture", q(nameA_ + "-vs-" + nameB_ + ".png"),
                                                "PNG picture (*.png)");
    if (path.isEmpty()) return;
    if (!path.endsWith(".png", Qt::CaseInsensitive)) path += ".png";
    // As wide as on screen, as tall as every row needs.
    const int width = std::max(chartView_->width(), 800);
    std::string error;
    if (!savePicture(path.toStdString(), width, chartHeightFor(rows_.size(), 500), error))
        QMessageBox::warning(this, windowTitle(), q("The picture was not saved: " + error + "."));
}

} // namespace dv
