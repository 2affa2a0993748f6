/*
 * Shared parts of the figure views: a read-only table whose numeric columns are right-aligned and
 * padded to equal decimals, a bottom bar with status, Save and Close, and a writer that stacks
 * charts into one PNG. isFigure is the single parser under figureDecimals and withDecimals, and
 * fillFiguresTable uses both. It first scans every row for each column's kind and most decimals,
 * then writes the cells. saveChartsPicture takes the charts it is given into a local scene, which
 * deletes them when it returns.
 */
#include "ui/qt/FigureViews.h"

#include <QBoxLayout>
#include <QChart>
#include <QFile>
#include <QGraphicsScene>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <cctype>

namespace dv {

QTableWidget* figuresTable(const QStringList& headers) {
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->setVisible(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);
    // Sizes the columns to the headers alone until rows are filled in.
    table->resizeColumnsToContents();
    return table;
}

namespace {

// A number as the figures are written: digits, at most one point, an
// optional sign in front ("+5.33%" and "-0.62%" count, with their sign and
// percent sign kept). `point` is where the point is (npos for none), `end`
// where the digits end.
bool isFigure(const std::string& text, std::size_t& point, std::size_t& end) {
    std::size_t i = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    end = text.size();
    // A trailing percent sign stays outside the digits: for "+5.33%" end is 5 and point is 2,
    // giving 2 decimals.
    if (end > i && text[end - 1] == '%') --end;
    point = std::string::npos;
    bool digit = false;
    for (; i < end; ++i) {
        if (std::isdigit(static_cast<unsigned char>(text[i]))) {
            digit = true;
        } else if (text[i] == '.' && point == std::string::npos) {
            point = i;
        } else {
            // A second point, or any other character, means the text is no figure.
            return false;
        }
    }
    // At least one digit is needed, so "+", "." and "%" are not figures.
    return digit;
}

} // namespace

int figureDecimals(const std::string& text) {
    std::size_t point = 0, end = 0;
    if (!isFigure(text, point, end)) return -1;
    // A point at the end counts no decimals: "78." has end 3 and point 2, giving 0.
    return point == std::string::npos ? 0 : static_cast<int>(end - point - 1);
}

std::string withDecimals(const std::string& text, int decimals) {
    std::size_t point = 0, end = 0;
    if (!isFigure(text, point, end)) return text;
    const int has = point == std::string::npos ? 0 : static_cast<int>(end - point - 1);
    if (has >= decimals) return text;
    std::string zeros(static_cast<std::size_t>(decimals - has), '0');
    if (point == std::string::npos) zeros.insert(0, ".");
    // "+5.3%" padded to 2 gives "+5.3" + "0" + "%" = "+5.30%"; "78" padded to 1 gets "." before
    // the zero: "78.0".
    return text.substr(0, end) + zeros + text.substr(end);
}

void fillFiguresTable(QTableWidget* table, const std::vector<std::vector<std::string>>& rows) {
    const int columns = table->columnCount();
    // Per column: whether every filled cell is a number, and the most decimals.
    std::vector<bool> numeric(static_cast<std::size_t>(columns), true);
    std::vector<int> decimals(static_cast<std::size_t>(columns), 0);
    std::vector<bool> filled(static_cast<std::size_t>(columns), false);
    for (const auto& row : rows)
        for (int c = 0; c < columns && c < static_cast<int>(row.size()); ++c) {
            const std::string& text = row[static_cast<std::size_t>(c)];
            // Empty cells neither mark a column as text nor count as filled, so gaps leave a
            // column numeric.
            if (text.empty()) continue;
            auto k = static_cast<std::size_t>(c);
            filled[k] = true;
            const int d = figureDecimals(text);
            if (d < 0) numeric[k] = false;
            // A text cell's -1 never lifts the maximum; that column is no longer numeric anyway.
            decimals[k] = std::max(decimals[k], d);
        }
    table->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const auto& row = rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < columns; ++c) {
            auto k = static_cast<std::size_t>(c);
            // Rows shorter than the headers get blank cells.
            std::string text = k < row.size() ? row[k] : std::string();
            auto* item = new QTableWidgetItem;
            if (numeric[k] && filled[k]) {
                // A blank cell in a numeric column is no figure, so withDecimals returns it blank.
                text = withDecimals(text, decimals[k]);
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            item->setText(QString::fromStdString(text));
            table->setItem(r, c, item);
        }
    }
    table->resizeColumnsToContents();
    // Some room between one column's figures and the next one's.
    for (int c = 0; c + 1 < columns; ++c) table->setColumnWidth(c, table->columnWidth(c) + 6);
}

PictureBar addPictureBar(QBoxLayout* layout) {
    PictureBar bar;
    auto* bottom = new QHBoxLayout;
    bar.status = new QLabel;
    bar.status->setWordWrap(true);
    // Stretch factor 1 lets the word-wrapped status take the spare width and pushes both buttons
    // to the right.
    bottom->addWidget(bar.status, 1);
    bar.save = new QPushButton("Save Picture");
    bottom->addWidget(bar.save);
    bar.close = new QPushButton("Close");
    bottom->addWidget(bar.close);
    layout->addLayout(bottom);
    return bar;
}

bool saveChartsPicture(const std::vector<QChart*>& charts, int width, int height, const std::string& path,
                       std::string& error) {
    QGraphicsScene scene;
    // The charts are added before the size check, so the scene deletes them on every return,
    // failed ones included.
    for (QChart* chart : charts) scene.addItem(chart);  // the scene owns them
    if (width < 1 || height < 1 || width > 10000 || height > 10000) {
        error = "the picture size must be 1 to 10000 pixels each way";
        return false;
    }
    const int count = static_cast<int>(charts.size());
    for (int i = 0; i < count; ++i) {
        // Integer division splits the height with no gap: 500 pixels over 3 charts gives tops 0,
        // 166 and 333, and heights 166, 167 and 167.
        const int top = height * i / count;
        charts[static_cast<std::size_t>(i)]->setGeometry(0, top, width, height * (i + 1) / count - top);
    }
    QImage image(width, height, QImage::Format_ARGB32);
    // A new ARGB32 image's pixels are undefined, so the background is filled white first.
    image.fill(Qt::white);
    {
        // The painter's scope closes before saving, so painting is finished when the image is
        // written.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, QRectF(0, 0, width, height), QRectF(0, 0, width, height));
    }
    QString target = QString::fromStdString(path);
    QString temp = target + ".part";
    // The PNG goes to a ".part" file first, so an existing picture is replaced only by a complete
    // one.
    bool saved = image.save(temp, "PNG");
    if (saved) {
        // QFile::rename does not overwrite an existing file, so the target is removed first.
        QFile::remove(target);
        saved = QFile::rename(temp, target);
    }
    if (!saved) {
        QFile::remove(temp);
        error = "the file " + path + " could not be written";
    }
    return saved;
}

} // namespace dv
