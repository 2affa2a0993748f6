// The comparison view: two pickers over the raw-data files of "User Results",
// a bar chart of each preset and resolution side by side with the difference
// in percent, a table of the same figures, and "Save Picture" for a PNG.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "results/Comparison.h"

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace dv {

class CompareView : public QDialog {
    Q_OBJECT
public:
    // `resultsFolder` ends with a separator.
    explicit CompareView(const std::string& resultsFolder, QWidget* parent = nullptr);

    // Compares two raw-data files (picked or given by path). On failure the
    // view says why in its status line and shows no figures.
    bool compare(const std::string& pathA, const std::string& pathB);

    const std::vector<ComparisonRow>& rows() const { return rows_; }
    std::string nameA() const { return nameA_; }
    std::string nameB() const { return nameB_; }
    std::string status() const;
    // The full paths the pickers offer, newest first.
    const std::vector<std::string>& choices() const { return choices_; }

    // Draws the chart of the current figures at `width` x `height` pixels
    // into a PNG file. False with a reason when it cannot be written.
    bool savePicture(const std::string& path, int width, int height, std::string& error) const;

    // A chart of the figures (used on screen and for pictures).
    static QChart* buildChart(const std::vector<ComparisonRow>& rows, const std::string& nameA,
                              const std::string& nameB);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void comparePicked();
    void onSavePicture();
    void showFigures(bool ok);
    void drawChart();

    std::vector<std::string> choices_;
    std::vector<ComparisonRow> rows_;
    std::string nameA_, nameB_;
    QComboBox* pickA_ = nullptr;
    QComboBox* pickB_ = nullptr;
    QChartView* chartView_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* save_ = nullptr;
    // The chart on screen is built when the view is shown, and again only
    // when the figures changed since.
    bool chartStale_ = true;
};

} // namespace dv
