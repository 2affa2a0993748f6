// The charts of the figure views (the comparison and the frame times) come
// from a module of their own, druvalo_charts, loaded from the program's folder
// the first time a view needs a chart. The window and the programs do not
// link the chart library, so a start that shows no chart never maps it.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "results/Comparison.h"
#include "results/FramesCsv.h"

class QGraphicsWidget;
class QWidget;

namespace dv {

// Which sides of a compared row are noisy: "A, B", "A", "B" or "".
inline std::string noisySides(const ComparisonRow& r) {
    if (r.noisyA && r.noisyB) return "A, B";
    return r.noisyA ? "A" : r.noisyB ? "B" : "";
}

// A row of a frames file by name: "High 640x480".
inline std::string frameRowName(const FrameRow& r) { return r.preset + " " + r.resolution; }

// What the module offers. Charts are returned as the graphics items they are,
// so the views can place them in a scene of their own for pictures.
class ChartKit {
public:
    virtual ~ChartKit() = default;

    // A widget that shows one chart, drawn with antialiasing.
    virtual QWidget* newChartView() = 0;
    // Gives `chart` to `view` (made by newChartView), which owns it and
    // deletes the chart it showed before.
    virtual void setChart(QWidget* view, QGraphicsWidget* chart) = 0;

    // One horizontal pair of bars per compared row, A and B, named by their
    // preset, resolution, difference and noisy sides.
    virtual QGraphicsWidget* comparisonChart(const std::vector<ComparisonRow>& rows, const std::string& nameA,
                                             const std::string& nameB) = 0;
    // Row `row` of `figures`: each run's frame time over the frame number, and
    // each run's frame times sorted over the share of frames. Without such a
    // row, an empty chart with its title.
    virtual QGraphicsWidget* frameTimeChart(const FramesFile& figures, int row) = 0;
    virtual QGraphicsWidget* percentileChart(const FramesFile& figures, int row) = 0;
};

// The name of the one function the module exports: it takes no arguments and
// returns the module's ChartKit, which lives as long as the module.
inline constexpr char kChartKitFactory[] = "druvalo_chart_kit";
using ChartKitFactory = ChartKit* (*)();

// The chart kit of the module in the program's folder, loaded on the first
// call. Null when the module cannot be loaded; `error` then says why
// ("the chart module could not be loaded (...)").
ChartKit* chartKit(QString& error);

// Where chartKit() looks for the module from its next call on (the program's
// folder unless set): for checking a program folder without the module.
void setChartModuleFolder(const QString& folder);

} // namespace dv
