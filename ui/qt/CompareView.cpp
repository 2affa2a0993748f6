#include "ui/qt/CompareView.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Paths.h"
#include "results/ComparisonChoices.h"
#include "ui/qt/ChartKit.h"
#include "ui/qt/FigureViews.h"

namespace dv {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Room per row: two bars with their values, and the gap to the next row.
constexpr int kRowHeight = 34;
// Title, legend and the value axis.
constexpr int kChartFrame = 150;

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
    charts_ = chartKit(chartsError_);
    chartView_ = charts_ ? charts_->newChartView() : chartsMissing(chartsError_);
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
    // The view owns and replaces its chart.
    if (charts_) charts_->setChart(chartView_, charts_->comparisonChart(rows_, nameA_, nameB_));
    chartStale_ = false;
}

std::string CompareView::status() const { return status_->text().toStdString(); }

bool CompareView::savePicture(const std::string& path, int width, int height, std::string& error) const {
    if (rows_.empty()) {
        error = "there are no figures to draw";
        return false;
    }
    if (!charts_) {
        error = chartsError_.toStdString();
        return false;
    }
    return saveChartsPicture({charts_->comparisonChart(rows_, nameA_, nameB_)}, width, height, path, error);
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
