// The figure views draw their charts through the chart module loaded from the
// program's folder. Without the module they still show their figures, say
// in place of the charts why there are none, and save no picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QImage>
#include <QLabel>
#include <filesystem>

#include "support/TempDir.h"
#include "ui/qt/ChartKit.h"
#include "ui/qt/CompareView.h"
#include "ui/qt/FrameTimeView.h"

using namespace dv;

namespace {

// Header of the raw-data CSV files the comparison reads. Each data row in this file uses CRLF line
// ends as well.
const char* const kRawHeader = "edition,preset,resolution,width,height,run,frames,seconds,fps\r\n";

// Two comparable results and a frames file of two runs in "User Results".
std::string layOutResults(test::TempDir& dir) {
    // The older result by name, which becomes A, at 42.0 fps. Against 43.4 fps in the newer file,
    // (43.4 - 42.0) / 42.0 = 0.0333, so the comparison expects "+3.33%".
    dir.write("User Results/dvl_120602_191502.csv",
              std::string(kRawHeader) + "quake3,Normal,640x480,640,480,1,1260,30.0,42.0\r\n");
    dir.write("User Results/dvl_121002_200000.csv",
              std::string(kRawHeader) + "quake3,Normal,640x480,640,480,1,1260,29.0,43.4\r\n");
    // Runs 1 and 2 of one preset and resolution, three frames each. The single row therefore
    // counts 6 frames, and each chart draws two lines.
    dir.write("User Results/dvl_121002_200000.frames.csv",
              "preset,resolution,run,frame,frametime_ms\r\n"
              "Normal,640x480,1,1,10\r\nNormal,640x480,1,2,40\r\nNormal,640x480,1,3,10\r\n"
              "Normal,640x480,2,1,12\r\nNormal,640x480,2,2,11\r\nNormal,640x480,2,3,13\r\n");
    // The folder is returned with a trailing separator, so the tests join file names onto it by
    // plain concatenation.
    return dir / "User Results/";
}

// Compared only as a prefix with rfind(..., 0) == 0, because the reason inside the parentheses is
// not fixed.
const char* const kMissing = "The charts cannot be shown: the chart module could not be loaded (";
// The prefix every failed savePicture error must start with.
const char* const kReason = "the chart module could not be loaded (";

// The text standing in for the charts, or "" when there is none.
std::string missingText(const QWidget& view) {
    // Found by object name; a view with no such label gives "".
    auto* label = view.findChild<QLabel*>("ChartsMissing");
    return label ? label->text().toStdString() : "";
}

// Points back to the program's folder whatever a test did.
struct ModuleFolder {
    // Scoped override of the folder the chart module is loaded from. The destructor passes an
    // empty QString to return to the program's folder, even when an ASSERT leaves a test early, so
    // the last test still finds the module.
    explicit ModuleFolder(const std::string& folder) { setChartModuleFolder(QString::fromStdString(folder)); }
    ~ModuleFolder() { setChartModuleFolder(QString()); }
};

} // namespace

TEST(ChartModule, WithoutTheModuleTheComparisonShowsItsFiguresAndNoChart) {
    test::TempDir dir, empty;
    const std::string results = layOutResults(dir);
    // A fresh empty folder holds no chart module, so loading it fails.
    ModuleFolder folder(empty.folder());

    CompareView view(results, "quake3");
    view.show();
    QApplication::processEvents();
    EXPECT_EQ(view.findChild<QChartView*>(), nullptr);
    EXPECT_EQ(missingText(view).rfind(kMissing, 0), 0u) << missingText(view);

    // Comparing still works without the module, because only the chart depends on it.
    ASSERT_TRUE(view.compare(results + "dvl_120602_191502.csv", results + "dvl_121002_200000.csv")) << view.status();
    ASSERT_EQ(view.rows().size(), 1u);
    EXPECT_EQ(view.rows()[0].diff, "+3.33%");

    std::string error;
    // No picture can be drawn without the chart module.
    EXPECT_FALSE(view.savePicture(dir / "chart.png", 800, 500, error));
    EXPECT_EQ(error.rfind(kReason, 0), 0u) << error;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "chart.png"));
    // Neither the picture nor its ".part" temporary file may be left behind.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "chart.png.part"));
}

TEST(ChartModule, WithoutTheModuleTheFrameTimesShowTheirFiguresAndNoChart) {
    test::TempDir dir, empty;
    const std::string results = layOutResults(dir);
    ModuleFolder folder(empty.folder());

    FrameTimeView view(results);
    view.show();
    QApplication::processEvents();
    EXPECT_EQ(view.findChild<QChartView*>(), nullptr);
    EXPECT_EQ(missingText(view).rfind(kMissing, 0), 0u) << missingText(view);
    // The frames file's only row is shown, and its figures are still worked out.
    ASSERT_EQ(view.shownRow(), 0) << view.status();
    ASSERT_EQ(view.figures().runs.size(), 2u);
    EXPECT_EQ(view.figures().rows[0].stats.count, 6u);

    std::string error;
    EXPECT_FALSE(view.savePicture(dir / "frames.png", 900, 700, error));
    EXPECT_EQ(error.rfind(kReason, 0), 0u) << error;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "frames.png"));
}

// No ModuleFolder here, so the module is loaded from the program's folder.
TEST(ChartModule, FromTheProgramFolderBothViewsDrawTheirCharts) {
    test::TempDir dir;
    const std::string results = layOutResults(dir);

    FrameTimeView frames(results);
    frames.show();
    QApplication::processEvents();
    EXPECT_EQ(missingText(frames), "");
    const QList<QChartView*> charts = frames.findChildren<QChartView*>();
    ASSERT_EQ(charts.size(), 2);
    // Each chart holds one series per run, and the frames file has two runs.
    for (QChartView* chart : charts) EXPECT_EQ(chart->chart()->series().size(), 2) << "one line per run";

    CompareView compare(results, "quake3");
    // This view is never shown; its rows are checked right after construction.
    ASSERT_EQ(compare.rows().size(), 1u) << compare.status();
    EXPECT_EQ(missingText(compare), "");

    std::string error;
    ASSERT_TRUE(frames.savePicture(dir / "frames.png", 900, 700, error)) << error;
    ASSERT_TRUE(compare.savePicture(dir / "chart.png", 800, 500, error)) << error;
    // The saved pictures have exactly the width and height that were asked for.
    EXPECT_EQ(QImage(QString::fromStdString(dir / "frames.png")).size(), QSize(900, 700));
    EXPECT_EQ(QImage(QString::fromStdString(dir / "chart.png")).size(), QSize(800, 500));
}
