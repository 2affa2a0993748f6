#include "ui/qt/FrameTimeView.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Paths.h"
#include "results/RawDataArchive.h"
#include "ui/qt/ChartKit.h"
#include "ui/qt/FigureViews.h"

namespace dv {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

const char* kAbout =
    "Frame times are whole milliseconds, the resolution of the engine's log. Percentiles are nearest-rank. "
    "1% low and 0.1% low: the frame rate over the slowest 1% and 0.1% of the frames (their number divided "
    "by their total time). Stutter: frames longer than twice the median.";

} // namespace

FrameTimeView::FrameTimeView(const std::string& resultsFolder, QWidget* parent) : QDialog(parent) {
    setObjectName("FrameTimeView");
    setWindowTitle("Frame Times");
    resize(960, 760);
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
    charts_ = chartKit(chartsError_);
    if (charts_) {
        timeView_ = charts_->newChartView();
        percentileView_ = charts_->newChartView();
        for (QWidget* v : {timeView_, percentileView_}) {
            v->setMinimumHeight(300);
            charts->addWidget(v, 1);
        }
    } else {
        QWidget* missing = chartsMissing(chartsError_);
        missing->setMinimumHeight(300);
        charts->addWidget(missing, 1);
    }
    layout->addLayout(charts, 3);

    table_ = figuresTable({"Preset", "Resolution", "Run", "Frame times", "Median ms", "95th ms", "99th ms",
                           "99.9th ms", "1% low fps", "0.1% low fps", "Stutter"});
    layout->addWidget(table_, 2);

    PictureBar bar = addPictureBar(layout);
    status_ = bar.status;
    save_ = bar.save;
    connect(pickFile_, qOverload<int>(&QComboBox::activated), this, [this] { showPicked(); });
    connect(pickRow_, qOverload<int>(&QComboBox::activated), this, [this] { showRowPicked(); });
    connect(save_, &QPushButton::clicked, this, [this] { onSavePicture(); });
    connect(bar.close, &QPushButton::clicked, this, &QDialog::close);

    if (!choices_.empty()) {
        showPicked();
    } else {
        fillTable();
        drawCharts();
        status_->setText("There are no frames files to show.");
    }
}

void FrameTimeView::showPicked() { showFile(pickFile_->currentData().toString().toStdString()); }

void FrameTimeView::showRowPicked() {
    row_ = pickRow_->currentIndex();
    drawCharts();
}

bool FrameTimeView::showFile(const std::string& path) {
    fileName_ = fileNameOf(path);
    int i = pickFile_->findData(q(path));
    if (i >= 0) pickFile_->setCurrentIndex(i);
    std::string error;
    bool ok = loadFrameTimes(path, figures_, error);
    if (!ok) figures_ = FramesFile{};
    pickRow_->clear();
    for (const auto& r : figures_.rows) pickRow_->addItem(q(frameRowName(r)));
    row_ = figures_.rows.empty() ? -1 : 0;
    fillTable();
    drawCharts();
    status_->setText(ok ? kAbout : q("Cannot show: " + error));
    return ok;
}

bool FrameTimeView::showRow(const std::string& preset, const std::string& resolution) {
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
    if (charts_) {
        charts_->setChart(timeView_, charts_->frameTimeChart(figures_, row_));
        charts_->setChart(percentileView_, charts_->percentileChart(figures_, row_));
    }
    save_->setEnabled(row_ >= 0);
}

std::string FrameTimeView::status() const { return status_->text().toStdString(); }

bool FrameTimeView::savePicture(const std::string& path, int width, int height, std::string& error) const {
    if (row_ < 0) {
        error = "there are no figures to draw";
        return false;
    }
    if (!charts_) {
        error = chartsError_.toStdString();
        return false;
    }
    return saveChartsPicture({charts_->frameTimeChart(figures_, row_), charts_->percentileChart(figures_, row_)},
                             width, height, path, error);
}

void FrameTimeView::onSavePicture() {
    std::string base = fileName_;
    if (isFramesFileName(base)) base.resize(base.size() - std::string(".frames.csv").size());
    if (row_ >= 0) base += "-" + frameRowName(figures_.rows[static_cast<std::size_t>(row_)]);
    for (char& c : base)
        if (c == ' ') c = '-';
    QString path = QFileDialog::getSaveFileName(this, "Save Picture", q(base + ".png"), "PNG picture (*.png)");
    if (path.isEmpty()) return;
    if (!path.endsWith(".png", Qt::CaseInsensitive)) path += ".png";
    int width = 800, height = 600;
    if (charts_) {
        width = std::max(timeView_->width() + percentileView_->width(), width);
        height = std::max(timeView_->height() * 2, height);
    }
    std::string error;
    if (!savePicture(path.toStdString(), width, height, error))
        QMessageBox::warning(this, windowTitle(), q("The picture was not saved: " + error + "."));
}

} // namespace dv
