// The comparison view on screen: its chart shows the compared rows, A and B
// side by side, and follows a new comparison made while it is shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>

#include "support/TempDir.h"
#include "ui/qt/CompareView.h"

using namespace dv;

namespace {

const char* const kHeader = "edition,preset,resolution,width,height,run,frames,seconds,fps\r\n";

// The bar counts of the chart the view shows: one set for A, one for B.
std::vector<int> barsShown(CompareView& view) {
    auto* chartView = view.findChild<QChartView*>();
    if (!chartView || !chartView->chart() || chartView->chart()->series().size() != 1) return {};
    auto* bars = qobject_cast<QAbstractBarSeries*>(chartView->chart()->series().front());
    if (!bars) return {};
    std::vector<int> counts;
    for (QBarSet* set : bars->barSets()) counts.push_back(set->count());
    return counts;
}

} // namespace

TEST(CompareView, TheChartOnScreenHoldsTheComparedRows) {
    test::TempDir dir;
    dir.write("User Results/dvl_120602_191502.csv",
              std::string(kHeader) + "quake3,Normal,640x480,640,480,1,1260,30.0,42.0\r\n"
                                     "quake3,High,640x480,640,480,1,1260,31.4,40.1\r\n");
    dir.write("User Results/dvl_121002_200000.csv",
              std::string(kHeader) + "quake3,Normal,640x480,640,480,1,1260,29.0,43.4\r\n"
                                     "quake3,High,640x480,640,480,1,1260,30.1,41.9\r\n");
    dir.write("User Results/dvl_121102_200000.csv",
              std::string(kHeader) + "quake3,Normal,640x480,640,480,1,1260,28.0,45.0\r\n"
                                     "quake3,Maximum,640x480,640,480,1,1260,40.0,31.5\r\n");
    const std::string results = dir / "User Results/";

    CompareView view(results, "quake3");
    view.show();
    QApplication::processEvents();
    const int shown = static_cast<int>(view.rows().size());  // the newest two, as the pickers start
    ASSERT_GT(shown, 0) << view.status();
    EXPECT_EQ(barsShown(view), (std::vector<int>{shown, shown}));

    // Other pairs while the view is shown: the chart follows at once.
    ASSERT_TRUE(view.compare(results + "dvl_120602_191502.csv", results + "dvl_121002_200000.csv")) << view.status();
    ASSERT_EQ(view.rows().size(), 2u);
    EXPECT_EQ(barsShown(view), (std::vector<int>{2, 2}));
    ASSERT_TRUE(view.compare(results + "dvl_120602_191502.csv", results + "dvl_121102_200000.csv")) << view.status();
    ASSERT_EQ(view.rows().size(), 3u);
    EXPECT_EQ(barsShown(view), (std::vector<int>{3, 3}));

    // A file that cannot be compared leaves an empty chart.
    EXPECT_FALSE(view.compare(results + "dvl_120602_191502.csv", results + "missing.csv"));
    EXPECT_EQ(barsShown(view), (std::vector<int>{0, 0}));
}
