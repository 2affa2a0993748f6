// How the window and the figure views lay out what they show: rows of the
// Compile Results tab evenly spaced, the figure tables with every column in
// sight, their numbers right-aligned with one number of decimals, and the
// comparison chart's bar values written alike.
#include <gtest/gtest.h>

#include <QAbstractBarSeries>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGraphicsSimpleTextItem>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/qt/QtPlatform.h"
#include "profile/GameProfile.h"
#include "support/TempDir.h"
#include "ui/qt/CompareView.h"
#include "ui/qt/FrameTimeView.h"
#include "ui/qt/GroupFrame.h"
#include "ui/qt/MainWindow.h"

using namespace dv;

namespace {

// The rectangle of a control in the coordinates of the window.
QRect placeOf(MainWindow& form, const std::string& name) {
    QWidget* w = form.widget(name);
    return QRect(w->mapTo(&form, QPoint(0, 0)), w->size());
}

// The texts of a table column, top to bottom, and whether each is right-aligned.
std::vector<std::string> column(const QTableWidget& table, int c, std::vector<bool>* right = nullptr) {
    std::vector<std::string> texts;
    for (int r = 0; r < table.rowCount(); ++r) {
        const QTableWidgetItem* item = table.item(r, c);
        texts.push_back(item ? item->text().toStdString() : std::string());
        if (right) right->push_back(item && (item->textAlignment() & Qt::AlignRight));
    }
    return texts;
}

// Every column at least as wide as its header and cells, and all of them
// inside the table's width.
void expectColumnsInSight(QTableWidget& table) {
    int total = 0;
    for (int c = 0; c < table.columnCount(); ++c) {
        if (table.isColumnHidden(c)) continue;
        int needed = table.horizontalHeader()->sectionSizeHint(c);
        for (int r = 0; r < table.rowCount(); ++r)
            if (const QTableWidgetItem* item = table.item(r, c))
                needed = std::max(needed, table.fontMetrics().horizontalAdvance(item->text()));
        EXPECT_GE(table.columnWidth(c), needed) << "column " << c;
        total += table.columnWidth(c);
    }
    EXPECT_LE(total, table.viewport()->width());
}

} // namespace

TEST(WindowLayout, TheWindowOpensWithRoomForEveryTab) {
    // The pages of the other tabs join the window only when first opened;
    // the window still opens as large as the largest needs, so opening a tab
    // never resizes it and every control of the opened page is whole in it.
    for (const GameProfile* profile : {&quake3Profile(), &rtcwProfile()}) {
        QtPlatform platform;
        MainWindow form(*profile, platform, "/nowhere/");
        form.show();
        QApplication::processEvents();
        const QSize opened = form.size();
        auto* tabs = static_cast<QTabWidget*>(form.widget("SSTab1"));
        auto* advanced = static_cast<QTabWidget*>(form.widget("SSTab2"));
        std::vector<std::pair<int, int>> pages = {{0, 0}, {1, 0}, {2, 0}, {4, 0}};
        for (int sub = 0; sub < advanced->count(); ++sub) pages.push_back({3, sub});
        for (const auto& [tab, sub] : pages) {
            tabs->setCurrentIndex(tab);
            if (tab == 3) advanced->setCurrentIndex(sub);
            QApplication::processEvents();
            const std::string where = profile->id + " tab " + std::to_string(tab) + "." + std::to_string(sub);
            EXPECT_EQ(form.size(), opened) << where;
            for (const std::string& name : form.controlNames()) {
                QWidget* w = form.widget(name);
                if (name == "Form1" || !w->isVisible()) continue;
                EXPECT_TRUE(QRect(QPoint(0, 0), form.size()).contains(placeOf(form, name))) << where << " " << name;
                const ControlKind kind = form.kind(name);
                if (kind == ControlKind::CheckBox || kind == ControlKind::Option || kind == ControlKind::Button) {
                    EXPECT_GE(w->width(), w->minimumSizeHint().width()) << where << " " << name;
                }
            }
        }
    }
}

TEST(WindowLayout, FramesLookAsTheStyleDrawsThem) {
    // The window's frames draw their own box under Fusion; it must look like
    // the style's own: the same pixels to two grey levels, apart from the
    // few pixels of each rounded corner.
    for (const char* title : {"Resolutions To Run", ""}) {
        QGroupBox styled(title);
        GroupFrame own(title);
        for (QGroupBox* box : {&styled, static_cast<QGroupBox*>(&own)}) {
            box->setStyle(QStyleFactory::create("Fusion"));
            auto* layout = new QVBoxLayout(box);
            layout->addWidget(new QLabel("x"));
            box->resize(200, 120);
        }
        const QImage a = styled.grab().toImage(), b = own.grab().toImage();
        ASSERT_EQ(a.size(), b.size());
        int differing = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                        std::abs(qBlue(p) - qBlue(q))});
                if (d > 2) ++differing;
            }
        // Four corners of at most 3 x 3 pixels each.
        EXPECT_LE(differing, 36) << '"' << title << '"';
    }
}

TEST(WindowLayout, CompileResultsRowsAreEvenlySpaced) {
    for (const GameProfile* profile : {&quake3Profile(), &rtcwProfile()}) {
        QtPlatform platform;
        MainWindow form(*profile, platform, "/nowhere/");
        form.show();
        static_cast<QTabWidget*>(form.widget("SSTab1"))->setCurrentIndex(2);
        QApplication::processEvents();
        // One row under the other: buttons, last report, archive, report text.
        const std::vector<std::string> rows = {"MakeResults", "resultsloc", "Combo_Results", "ResultsText"};
        std::vector<int> gaps;
        for (std::size_t i = 0; i + 1 < rows.size(); ++i)
            gaps.push_back(placeOf(form, rows[i + 1]).top() - placeOf(form, rows[i]).bottom() - 1);
        for (int gap : gaps) EXPECT_GT(gap, 0) << profile->id;
        EXPECT_EQ(gaps[1], gaps[0]) << profile->id;
        EXPECT_EQ(gaps[2], gaps[0]) << profile->id;
        // The "open" buttons stand beside their boxes, apart from them.
        EXPECT_GT(placeOf(form, "resultopen").left(), placeOf(form, "resultsloc").right() + 1) << profile->id;
        EXPECT_GT(placeOf(form, "open_results").left(), placeOf(form, "Combo_Results").right() + 1) << profile->id;
    }
}

TEST(WindowLayout, ComparisonTableLinesUpItsFigures) {
    test::TempDir dir;
    const std::string header = "edition,preset,resolution,width,height,run,frames,seconds,fps\r\n";
    dir.write("User Results/dvl_120602_191502.csv", header + "quake3,Normal,640x480,640,480,1,1260,4.7,267.4\r\n"
                                                             "quake3,Normal,1152x864,1152,864,1,1260,16.2,78\r\n");
    dir.write("User Results/dvl_121002_200000.csv", header + "quake3,Normal,640x480,640,480,1,1260,4.7,266\r\n"
                                                             "quake3,Normal,1152x864,1152,864,1,1260,16.4,76.75\r\n");
    CompareView view(dir / "User Results/", "quake3");
    view.show();
    QApplication::processEvents();
    ASSERT_EQ(view.rows().size(), 2u) << view.status();
    // The figures as the comparison gives them, shortest form ...
    EXPECT_EQ(view.rows()[1].fpsA, "78");
    auto* table = view.findChild<QTableWidget*>();
    ASSERT_NE(table, nullptr);
    // ... and as the table shows them: one number of decimals a column, right-aligned.
    std::vector<bool> right;
    EXPECT_EQ(column(*table, 2, &right), (std::vector<std::string>{"267.4", "78.0"}));
    EXPECT_EQ(column(*table, 4, &right), (std::vector<std::string>{"266.00", "76.75"}));
    EXPECT_EQ(column(*table, 6, &right), (std::vector<std::string>{"-0.52%", "-1.60%"}));
    EXPECT_EQ(right, std::vector<bool>(6, true));
    // Words stay as they are, left-aligned.
    right.clear();
    EXPECT_EQ(column(*table, 1, &right), (std::vector<std::string>{"640x480", "1152x864"}));
    EXPECT_EQ(right, (std::vector<bool>{false, false}));
    expectColumnsInSight(*table);

    // The chart writes each bar's value with the same decimals, right of the
    // bar's end, and no two values meet.
    auto* chartView = view.findChild<QChartView*>();
    ASSERT_TRUE(chartView && chartView->chart());
    QChart* chart = chartView->chart();
    ASSERT_EQ(chart->series().size(), 1);
    auto* bars = qobject_cast<QAbstractBarSeries*>(chart->series().front());
    ASSERT_NE(bars, nullptr);
    EXPECT_FALSE(bars->isLabelsVisible());
    std::vector<std::string> values;
    std::vector<QRectF> places;
    for (QGraphicsItem* item : chart->childItems())
        if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item)) {
            values.push_back(text->text().toStdString());
            places.push_back(text->mapRectToParent(text->boundingRect()));
        }
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<std::string>{"266.00", "267.40", "76.75", "78.00"}));
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_TRUE(chart->plotArea().intersects(places[i])) << values[i] << " lies outside the chart";
        for (std::size_t j = i + 1; j < places.size(); ++j)
            EXPECT_FALSE(places[i].intersects(places[j])) << "two values meet";
    }
    // 267.4 is A's value of the top row: it starts past the end of its bar.
    const QPointF end = chart->mapToPosition(QPointF(267.4, 1 - bars->barWidth() / 4), bars);
    bool found = false;
    for (QGraphicsItem* item : chart->childItems())
        if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item); text && text->text() == "267.40") {
            found = true;
            const QRectF place = text->mapRectToParent(text->boundingRect());
            EXPECT_GT(place.left(), end.x());
            EXPECT_LT(place.top(), end.y());
            EXPECT_GT(place.bottom(), end.y());
        }
    EXPECT_TRUE(found);

    // The two pickers share the row evenly, also after another pair is picked.
    const std::string results = dir / "User Results/";
    ASSERT_TRUE(view.compare(results + "dvl_121002_200000.csv", results + "dvl_120602_191502.csv"));
    QApplication::processEvents();
    const QList<QComboBox*> pickers = view.findChildren<QComboBox*>();
    ASSERT_EQ(pickers.size(), 2);
    EXPECT_LE(std::abs(pickers[0]->width() - pickers[1]->width()), 1);
    EXPECT_GT(pickers[0]->width(), view.width() / 3);
}

TEST(WindowLayout, FrameTimesTableShowsEveryColumn) {
    test::TempDir dir;
    std::string frames = "preset,resolution,run,frame,frametime_ms\r\n";
    for (int run = 1; run <= 2; ++run)
        for (int f = 1; f <= 200; ++f)
            frames += "Maximum,1600x1200," + std::to_string(run) + "," + std::to_string(f) + "," +
                      (f % 50 == 0 ? "60" : "7") + "\r\n";
    dir.write("User Results/dvl_120602_191502.frames.csv", frames);
    FrameTimeView view(dir / "User Results/");
    view.show();
    QApplication::processEvents();
    auto* table = view.findChild<QTableWidget*>();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 3) << view.status();  // two runs and the row as a whole
    EXPECT_EQ(column(*table, 2), (std::vector<std::string>{"1", "2", "all"}));
    std::vector<bool> right;
    EXPECT_EQ(column(*table, 3, &right), (std::vector<std::string>{"200", "200", "400"}));
    EXPECT_EQ(right, std::vector<bool>(3, true));
    expectColumnsInSight(*table);
}
