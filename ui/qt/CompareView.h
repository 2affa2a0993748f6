// The comparison view: two pickers over the results of "User Results" that
// can be compared (this edition's, with data; named by date and comment), a
// chart with one horizontal pair of bars per preset and resolution, its full
// name, the difference in percent and any noisy side beside it, a table of
// the same figures, and "Save Picture" for a PNG.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "results/Comparison.h"

#include <QString>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QWidget;

namespace dv {

class ChartKit;

class CompareView : public QDialog {
    Q_OBJECT
public:
    // `resultsFolder` ends with a separator.
    // `edition` is the profile id whose results are offered.
    CompareView(const std::string& resultsFolder, const std::string& edition, QWidget* parent = nullptr);

    // Compares two raw-data files (picked or given by path). On failure the
    // view says why in its status line and shows no figures.
    bool compare(const std::string& pathA, const std::string& pathB);

    const std::vector<ComparisonRow>& rows() const { return rows_; }
    // What each side was measured on, as shown under the figures (see systemNotes).
    const std::vector<std::string>& systemLines() const { return systemLines_; }
    std::string nameA() const { return nameA_; }
    std::string nameB() const { return nameB_; }
    std::string status() const;
    // The full paths the pickers offer, newest first.
    const std::vector<std::string>& choices() const { return choices_; }

    // The chart's height in pixels that gives every row room for its two
    // bars and its name: at least `minimum`.
    static int chartHeightFor(std::size_t rows, int minimum);

    // Draws the chart of the current figures at `width` x `height` pixels
    // into a PNG file. False with a reason when it cannot be written.
    bool savePicture(const std::string& path, int width, int height, std::string& error) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void comparePicked();
    void onSavePicture();
    void showFigures(bool ok);
    void drawChart();

    std::vector<std::string> choices_;
    std::vector<ComparisonRow> rows_;
    std::vector<std::string> systemLines_;
    std::string nameA_, nameB_;
    QComboBox* pickA_ = nullptr;
    QComboBox* pickB_ = nullptr;
    ChartKit* charts_ = nullptr;  // null when the chart module cannot be loaded
    QString chartsError_;         // then why
    QWidget* chartView_ = nullptr;
    QScrollArea* chartScroll_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* save_ = nullptr;
    // The chart on screen is built when the view is shown, and again only
    // when the figures changed since.
    bool chartStale_ = true;
};

} // namespace dv
