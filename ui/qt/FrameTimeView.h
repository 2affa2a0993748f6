// The frame-time view: a picker over the frames files of "User Results" and
// one over the rows (preset and resolution) of the picked file; for that row
// a chart of each run's frame time over the frame number and a chart of each
// run's frame times sorted, over the share of frames (the percentile curve);
// a table of every run's and row's figures (results/FrameStats.h); and "Save
// Picture" for a PNG of both charts.
#pragma once

#include <QDialog>
#include <QString>
#include <string>
#include <vector>

#include "results/FramesCsv.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;

namespace dv {

class ChartKit;

class FrameTimeView : public QDialog {
    Q_OBJECT
public:
    // `resultsFolder` ends with a separator.
    explicit FrameTimeView(const std::string& resultsFolder, QWidget* parent = nullptr);

    // Shows the frames file at `path` (picked or given), its first row in the
    // charts. On failure the status line says why and no figures are shown.
    bool showFile(const std::string& path);
    // Shows the row of `preset` and `resolution` in the charts. False when the
    // file has no such row.
    bool showRow(const std::string& preset, const std::string& resolution);

    const FramesFile& figures() const { return figures_; }
    std::string fileName() const { return fileName_; }
    int shownRow() const { return row_; }   // -1 when none
    std::string status() const;
    // The full paths the file picker offers, newest first.
    const std::vector<std::string>& choices() const { return choices_; }

    // Draws both charts of the shown row at `width` x `height` pixels into a
    // PNG file. False with a reason when it cannot be written.
    bool savePicture(const std::string& path, int width, int height, std::string& error) const;

private:
    void showPicked();
    void showRowPicked();
    void onSavePicture();
    void fillTable();
    void drawCharts();

    std::vector<std::string> choices_;
    FramesFile figures_;
    std::string fileName_;
    int row_ = -1;
    QComboBox* pickFile_ = nullptr;
    QComboBox* pickRow_ = nullptr;
    ChartKit* charts_ = nullptr;  // null when the chart module cannot be loaded
    QString chartsError_;         // then why
    // Both null without the chart module.
    QWidget* timeView_ = nullptr;
    QWidget* percentileView_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* save_ = nullptr;
};

} // namespace dv
