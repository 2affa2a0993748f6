#include "ui/qt/FigureViews.h"

#include <QBoxLayout>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsWidget>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>

namespace dv {

QTableWidget* figuresTable(const QStringList& headers) {
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->setVisible(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

PictureBar addPictureBar(QBoxLayout* layout) {
    PictureBar bar;
    auto* bottom = new QHBoxLayout;
    bar.status = new QLabel;
    bar.status->setWordWrap(true);
    bottom->addWidget(bar.status, 1);
    bar.save = new QPushButton("Save Picture");
    bottom->addWidget(bar.save);
    bar.close = new QPushButton("Close");
    bottom->addWidget(bar.close);
    layout->addLayout(bottom);
    return bar;
}

QWidget* chartsMissing(const QString& reason) {
    auto* label = new QLabel("The charts cannot be shown: " + reason + ".");
    label->setObjectName("ChartsMissing");
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

bool saveChartsPicture(const std::vector<QGraphicsWidget*>& charts, int width, int height, const std::string& path,
                       std::string& error) {
    QGraphicsScene scene;
    for (QGraphicsWidget* chart : charts) scene.addItem(chart);  // the scene owns them
    if (width < 1 || height < 1 || width > 10000 || height > 10000) {
        error = "the picture size must be 1 to 10000 pixels each way";
        return false;
    }
    const int count = static_cast<int>(charts.size());
    for (int i = 0; i < count; ++i) {
        const int top = height * i / count;
        charts[static_cast<std::size_t>(i)]->setGeometry(0, top, width, height * (i + 1) / count - top);
    }
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, QRectF(0, 0, width, height), QRectF(0, 0, width, height));
    }
    QString target = QString::fromStdString(path);
    QString temp = target + ".part";
    bool saved = image.save(temp, "PNG");
    if (saved) {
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
