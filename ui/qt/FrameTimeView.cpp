/*
 * Shows the frame times stored in the results folder's archived frames files. Two pickers choose
 * the file and a row, that is a preset at a resolution. `showFile` loads a file into `figures_`,
 * refills the row picker, starts at the first row, then fills the table and redraws. Choosing
 * another row only redraws the two charts: each frame's time in order, and the sorted times as a
 * percentile curve. The table lists every run of every row. The chart builders take the figures
 * and the row as arguments, so `savePicture` can build fresh charts for the picture while the
 * views keep theirs.
 */
#include "ui/qt/FrameTimeView.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "platform/Paths.h"
#include "results/RawDataArchive.h"
#include "ui/qt/FigureViews.h"

namespace dv {

namespace {

// Converts through UTF-8.
QString q(const std::string& s) { return QString::fromStdString(s); }

// Points drawn per run at most; longer runs keep the slowest frame of each
// stretch, so no stutter disappears from the chart.
constexpr std::size_t kMostPoints = 4000;

// Shown in the status line after a file loads.
const char* kAbout =
    "Frame times are whole milliseconds, the resolution of the engine's log. Percentiles are nearest-rank. "
    "1% low and 0.1% low: the frame rate over the slowest 1% and 0.1% of the frames (their number divided "
    "by their total time). Stutter: frames longer than twice the median.";

// Joins preset and resolution with a space; it names the row in the picker, the chart title and
// the picture's file name.
std::string rowName(const FrameRow& r) { return r.preset + " " + r.resolution; }

// Every axis counts whole things: frames, milliseconds, percent.
QValueAxis* axis(const QString& title, double top) {
    auto* a = new QValueAxis;
    a->setTitleText(title);
    // A top of 0 or less gives the range 0 to 1, so an empty axis still has a span. The nice
    // numbers can raise the top to a rounder value.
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
    // The series goes on the chart before its axes are attached; the axes are already on the
    // chart.
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

QString runLegend(const FrameRun& run) {
    QString text = q("Run " + std::to_string(run.run));
    // A run without a 1% low figure shows only its number.
    if (!run.stats.low1Fps.empty()) text += q("  (1% low " + run.stats.low1Fps + " fps)");
    return text;
}

} // namespace

FrameTimeView::FrameTimeView(const std::string& resultsFolder, QWidget* parent) : QDialog(parent) {
    setObjectName("FrameTimeView");
    setWindowTitle("Frame Times");
    resize(960, 760);
    // The file picker shows each file's name and keeps the full path as item data, which
    // `showPicked` reads back.
    choices_ = archivedFramesFiles(resultsFolder);

    auto* layout = new QVBoxLayout(this);
    auto* pickers = new QHBoxLayout;
    pickFile_ = new QComboBox;
    for (const auto& path : choices_) pickFile_->addItem(q(fileNameOf(path)), q(path));
    pickRow_ = new QComboBox;
    pickers->addWidget(new QLabel("Result:"));
    pickers->addWidget(pickFile_, 2);
    pickers->addWidget(new QLabel("Row:"));
    pickers->addWidget(pickRow_, 1);
    layout->addLayout(pickers);

    auto* charts = new QHBoxLayout;
    timeView_ = new QChartView;
    percentileView_ = new QChartView;
    for (QChartView* v : {timeView_, percentileView_}) {
        v->setRenderHint(QPainter::Antialiasing);
        v->setMinimumHeight(300);
        charts->addWidget(v, 1);
    }
    layout->addLayout(charts, 3);

    table_ = figuresTable({"Preset", "Resolution", "Run", "Frame times", "Median ms", "95th ms", "99th ms",
                           "99.9th ms", "1% low fps", "0.1% low fps", "Stutter"});
    layout->addWidget(table_, 2);

    PictureBar bar = addPictureBar(layout);
    status_ = bar.status;
    save_ = bar.save;
    // `activated` comes only from a user's choice, so the `setCurrentIndex` calls in `showFile`
    // and `showRow` do not set these off again.
    connect(pickFile_, qOverload<int>(&QComboBox::activated), this, [this] { showPicked(); });
    connect(pickRow_, qOverload<int>(&QComboBox::activated), this, [this] { showRowPicked(); });
    connect(save_, &QPushButton::clicked, this, [this] { onSavePicture(); });
    connect(bar.close, &QPushButton::clicked, this, &QDialog::close);

    if (!choices_.empty()) {
        // The first entry added to the picker became its current one, so this shows the first
        // file.
        showPicked();
    } else {
        fillTable();
        drawCharts();
        status_->setText("There are no frames files to show.");
    }
}

void FrameTimeView::showPicked() { showFile(pickFile_->currentData().toString().toStdString()); }

void FrameTimeView::showRowPicked() {
    // Gives -1 when the row picker is empty.
    row_ = pickRow_->currentIndex();
    drawCharts();
}

bool FrameTimeView::showFile(const std::string& path) {
    fileName_ = fileNameOf(path);
    // A path that is not in the picker leaves the picker as it is, but the file is still loaded.
    int i = pickFile_->findData(q(path));
    if (i >= 0) pickFile_->setCurrentIndex(i);
    std::string error;
    bool ok = loadFrameTimes(path, figures_, error);
    // A failed load leaves no rows, so the table and both charts come out empty, `row_` is -1 and
    // the status line gives the reason.
    if (!ok) figures_ = FramesFile{};
    pickRow_->clear();
    for (const auto& r : figures_.rows) pickRow_->addItem(q(rowName(r)));
    row_ = figures_.rows.empty() ? -1 : 0;
    fillTable();
    drawCharts();
    status_->setText(ok ? kAbout : q("Cannot show: " + error));
    return ok;
}

bool FrameTimeView::showRow(const std::string& preset, const std::string& resolution) {
    // Takes the first row matching both names; with no match, nothing changes and it returns
    // false.
    for (std::size_t i = 0; i < figures_.rows.size(); ++i)
        if (figures_.rows[i].preset == preset && figures_.rows[i].resolution == resolution) {
            row_ = static_cast<int>(i);
            pickRow_->setCurrentIndex(row_);
            drawCharts();
            return true;
        }
    return false;
}

void FrameTimeView::fillTable() {
    std::vector<std::vector<std::string>> cells;
    auto add = [&cells](const std::string& preset, const std::string& resolution, const std::string& run,
                        const FrameStats& s) {
        cells.push_back({preset, resolution, run, std::to_string(s.count), s.medianMs, s.p95Ms, s.p99Ms, s.p999Ms,
                         s.low1Fps, s.low01Fps, std::to_string(s.stutterFrames)});
    };
    for (const auto& row : figures_.rows) {
        // A row lists its runs by index into `figures_.runs`; each run gets a line of its own, and
        // a row with more than one run adds an "all" line for the runs together.
        for (std::size_t i : row.runs) {
            const FrameRun& run = figures_.runs[i];
            add(run.preset, run.resolution, std::to_string(run.run), run.stats);
        }
        if (row.runs.size() > 1) add(row.preset, row.resolution, "all", row.stats);
    }
    fillFiguresTable(table_, cells);
}

void FrameTimeView::drawCharts() {
    // The views own and replace their charts.
    timeView_->setChart(buildTimeChart(figures_, row_));
    percentileView_->setChart(buildPercentileChart(figures_, row_));
    // Saving needs a row, since `savePicture` refuses without one.
    save_->setEnabled(row_ >= 0);
}

std::string FrameTimeView::status() const { return status_->text().toStdString(); }

QChart* FrameTimeView::buildTimeChart(const FramesFile& figures, int row) {
    // A row out of range gives a titled chart with no series and no axes.
    const bool shown = row >= 0 && row < static_cast<int>(figures.rows.size());
    QString title = "Frame time per frame";
    if (shown) title += q(": " + rowName(figures.rows[static_cast<std::size_t>(row)]));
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
            // Each point is the slowest frame of frames k to k+step-1, drawn at that frame's own
            // index.
            for (std::size_t j = k; j < std::min(n, k + step); ++j)
                if (run.frames[j].ms > run.frames[worst].ms) worst = j;
            s->append(static_cast<double>(run.frames[worst].index), run.frames[worst].ms);
        }
        // The axis tops come from all frames, drawn or not, and `top` is taken over all runs of
        // the row, so every run shares the same axes.
        for (const auto& f : run.frames) {
            top = std::max(top, static_cast<double>(f.ms));
            last = std::max(last, static_cast<double>(f.index));
        }
        series.push_back(s);
    }
    QValueAxis* x = axis("frame", last);
    // The extra 10% keeps the slowest frame below the chart's top edge.
    QValueAxis* y = axis("frame time (ms, whole)", top * 1.1);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (auto* s : series) attach(chart, s, x, y);
    return chart;
}

QChart* FrameTimeView::buildPercentileChart(const FramesFile& figures, int row) {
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
        // With 4 frames the points fall at 25, 50, 75 and 100%.
        for (std::size_t k = 0; k < n; k += step) s->append(100.0 * static_cast<double>(k + 1) / n, ms[k]);
        // The slowest frame is added at 100% when sampling skipped it: with 10001 frames and a
        // step of 3, the last point taken is frame 9999, so frame 10000 is appended.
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

bool FrameTimeView::savePicture(const std::string& path, int width, int height, std::string& error) const {
    if (row_ < 0) {
        error = "there are no figures to draw";
        return false;
    }
    // Fresh charts are built because `saveChartsPicture` deletes the charts it takes; the views
    // keep theirs.
    return saveChartsPicture({buildTimeChart(figures_, row_), buildPercentileChart(figures_, row_)}, width, height,
                             path, error);
}

void FrameTimeView::onSavePicture() {
    std::string base = fileName_;
    // A frames file loses its ".frames.csv" ending. "run.frames.csv" with the row "High 1920x1080"
    // suggests "run-High-1920x1080.png".
    if (isFramesFileName(base)) base.resize(base.size() - std::string(".frames.csv").size());
    if (row_ >= 0) base += "-" + rowName(figures_.rows[static_cast<std::size_t>(row_)]);
    for (char& c : base)
        if (c == ' ') c = '-';
    QString path = QFileDialog::getSaveFileName(this, "Save Picture", q(base + ".png"), "PNG picture (*.png)");
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return;
    if (!path.endsWith(".png", Qt::CaseInsensitive)) path += ".png";
    int width = std::max(timeView_->width() + percentileView_->width(), 800);
    // The picture stacks the two charts one above the other, so it is twice as high as a view; the
    // width is that of both views side by side, with at least 800 by 600 pixels.
    int height = std::max(timeView_->height() * 2, 600);
    std::string error;
    if (!savePicture(path.toStdString(), width, height, error))
        QMessageBox::warning(this, windowTitle(), q("The picture was not saved: " + error + "."));
}

} // namespace dv
