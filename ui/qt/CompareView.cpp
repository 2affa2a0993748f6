#include "ui/qt/CompareView.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "platform/Paths.h"
#include "results/RawDataArchive.h"

namespace dv {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

std::string displayName(const std::string& path) {
    std::string n = fileNameOf(path);
    if (n.size() > 4 && n.compare(n.size() - 4, 4, ".csv") == 0) n.resize(n.size() - 4);
    return n;
}

// Which sides of a row are noisy: "A, B", "A", "B" or "".
std::string noisySides(const ComparisonRow& r) {
    if (r.noisyA && r.noisyB) return "A, B";
    return r.noisyA ? "A" : r.noisyB ? "B" : "";
}

// "High 640x480", then the difference and which side is noisy, on the lines
// below it.
QString categoryLabel(const ComparisonRow& r) {
    QString label = q(r.preset + "<br>" + r.resolution);
    label += "<br><b>" + (r.diff.empty() ? QString("-") : q(r.diff)) + "</b>";
    std::string noisy = noisySides(r);
    if (!noisy.empty()) label += "<br><font color=\"#c00000\">noisy: " + q(noisy) + "</font>";
    return label;
}

} // namespace

CompareView::CompareView(const std::string& resultsFolder, QWidget* parent) : QDialog(parent) {
    setObjectName("CompareView");
    setWindowTitle("Compare Results");
    resize(900, 640);
    choices_ = archivedRawDataFiles(resultsFolder);

    auto* layout = new QVBoxLayout(this);
    auto* pickers = new QHBoxLayout;
    pickA_ = new QComboBox;
    pickB_ = new QComboBox;
    for (QComboBox* box : {pickA_, pickB_})
        for (const auto& path : choices_) box->addItem(q(fileNameOf(path)), q(path));
    // The newest result against the one before it.
    if (choices_.size() > 1) pickA_->setCurrentIndex(1);
    pickers->addWidget(new QLabel("A:"));
    pickers->addWidget(pickA_, 1);
    pickers->addWidget(new QLabel("B:"));
    pickers->addWidget(pickB_, 1);
    layout->addLayout(pickers);

    chartView_ = new QChartView;
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setMinimumHeight(320);
    layout->addWidget(chartView_, 3);

    table_ = new QTableWidget(0, 6);
    table_->setHorizontalHeaderLabels({"Preset", "Resolution", "FPS A", "FPS B", "B vs A", "Noisy (CV >= 3%)"});
    table_->verticalHeader()->setVisible(false);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table_, 2);

    auto* bottom = new QHBoxLayout;
    status_ = new QLabel;
    status_->setWordWrap(true);
    bottom->addWidget(status_, 1);
    save_ = new QPushButton("Save Picture");
    bottom->addWidget(save_);
    auto* close = new QPushButton("Close");
    bottom->addWidget(close);
    layout->addLayout(bottom);

    connect(pickA_, qOverload<int>(&QComboBox::activated), this, [this] { comparePicked(); });
    connect(pickB_, qOverload<int>(&QComboBox::activated), this, [this] { comparePicked(); });
    connect(save_, &QPushButton::clicked, this, [this] { onSavePicture(); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    if (!choices_.empty()) {
        comparePicked();
    } else {
        showFigures(false);
        status_->setText("There are no raw-data files to compare.");
    }
}

void CompareView::comparePicked() {
    compare(pickA_->currentData().toString().toStdString(), pickB_->currentData().toString().toStdString());
}

bool CompareView::compare(const std::string& pathA, const std::string& pathB) {
    rows_.clear();
    nameA_ = displayName(pathA);
    nameB_ = displayName(pathB);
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
    if (a.edition != b.edition) note = q("Note: A is from " + a.edition + ", B from " + b.edition + ". ") + note;
    status_->setText(note);
    showFigures(true);
    return true;
}

void CompareView::showFigures(bool ok) {
    if (!ok) rows_.clear();
    chartStale_ = true;
    if (isVisible()) drawChart();
    table_->setRowCount(static_cast<int>(rows_.size()));
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
        const ComparisonRow& r = rows_[static_cast<std::size_t>(i)];
        const std::string cells[] = {r.preset, r.resolution, r.fpsA, r.fpsB, r.diff, noisySides(r)};
        for (int c = 0; c < 6; ++c) table_->setItem(i, c, new QTableWidgetItem(q(cells[c])));
    }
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
    QStringList categories;
    double top = 0;
    for (const auto& r : rows) {
        *setA << r.valueA;
        *setB << r.valueB;
        top = std::max({top, r.valueA, r.valueB});
        QString label = categoryLabel(r);
        // Categories must differ; a repeated row gets its position added.
        while (categories.contains(label)) label += " ";
        categories << label;
    }
    setA->setLabelColor(Qt::black);
    setB->setLabelColor(Qt::black);
    auto* series = new QBarSeries;
    series->append(setA);
    series->append(setB);
    series->setLabelsVisible(true);
    series->setLabelsFormat("@value");
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    chart->addSeries(series);
    auto* x = new QBarCategoryAxis;
    x->append(categories);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto* y = new QValueAxis;
    y->setRange(0, top > 0 ? top * 1.15 : 1);
    y->applyNiceNumbers();
    y->setTitleText("fps");
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

bool CompareView::savePicture(const std::string& path, int width, int height, std::string& error) const {
    if (rows_.empty()) {
        error = "there are no figures to draw";
        return false;
    }
    if (width < 1 || height < 1 || width > 10000 || height > 10000) {
        error = "the picture size must be 1 to 10000 pixels each way";
        return false;
    }
    // Drawn in a scene of its own at the asked size, so the picture does not
    // depend on the window's size or on a screen.
    QGraphicsScene scene;
    QChart* chart = buildChart(rows_, nameA_, nameB_);
    scene.addItem(chart);  // the scene owns it
    chart->setGeometry(0, 0, width, height);
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, QRectF(0, 0, width, height), QRectF(0, 0, width, height));
    }
    // Written beside the target first, then moved over it.
    QString target = q(path);
    QString temp = target + ".part";
    if (!image.save(temp, "PNG")) {
        QFile::remove(temp);
        error = "the file " + path + " could not be written";
        return false;
    }
    QFile::remove(target);
    if (!QFile::rename(temp, target)) {
        QFile::remove(temp);
        error = "the file " + path + " could not be written";
        return false;
    }
    return true;
}

void CompareView::onSavePicture() {
    QString path = QFileDialog::getSaveFileName(this, "Save Picture", q(nameA_ + "-vs-" + nameB_ + ".png"),
                                                "PNG picture (*.png)");
    if (path.isEmpty()) return;
    if (!path.endsWith(".png", Qt::CaseInsensitive)) path += ".png";
    QSize size = chartView_->size();
    std::string error;
    if (!savePicture(path.toStdString(), size.width(), size.height(), error))
        QMessageBox::warning(this, windowTitle(), q("The picture was not saved: " + error + "."));
}

} // namespace dv
