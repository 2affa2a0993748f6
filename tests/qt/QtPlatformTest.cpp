// The desktop programs' platform services on Qt's offscreen platform: message
// boxes with the exact buttons, icon and default, the input box's Cancel, and
// the single-instance check.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <functional>

#include "platform/qt/QtPlatform.h"

using namespace dv;

namespace {

// Runs `inspect` on the modal dialog as soon as it is shown.
void whenModal(std::function<void(QWidget*)> inspect) {
    // The dialog opens inside a blocking call, so this timer is armed beforehand and polls every
    // 10 ms from within the dialog's own event loop. It has no parent and deletes itself once a
    // modal widget appears.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, inspect] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            // The timer is stopped before inspect runs, so a later tick during the inspection
            // cannot run it a second time.
            inspect(w);
        }
    });
    timer->start();
}

// One row of the message-box table: the MessageSpec inputs, the Qt buttons, icon and default they
// must map to, the button to click, and the Answer that click must return.
struct BoxCase {
    Buttons buttons;
    Icon icon;
    Answer defaultButton;
    QMessageBox::StandardButtons expectedButtons;
    QMessageBox::Icon expectedIcon;
    QMessageBox::StandardButton expectedDefault;
    QMessageBox::StandardButton press;
    Answer expectedAnswer;
};

} // namespace

TEST(QtMessageBox, ExactButtonsIconDefaultAndAnswer) {
    // The default button can differ from the one pressed, as in YesNo with default No and Yes
    // pressed. Exclamation must become Qt's Warning icon, and None must become NoIcon.
    const BoxCase cases[] = {
        {Buttons::OK, Icon::None, Answer::OK, QMessageBox::Ok, QMessageBox::NoIcon, QMessageBox::Ok,
         QMessageBox::Ok, Answer::OK},
        {Buttons::YesNo, Icon::Critical, Answer::No, QMessageBox::Yes | QMessageBox::No, QMessageBox::Critical,
         QMessageBox::No, QMessageBox::Yes, Answer::Yes},
        {Buttons::YesNoCancel, Icon::Critical, Answer::Yes,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Critical, QMessageBox::Yes,
         QMessageBox::Cancel, Answer::Cancel},
        {Buttons::OKCancel, Icon::Exclamation, Answer::OK, QMessageBox::Ok | QMessageBox::Cancel,
         QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok, Answer::OK},
    };
    QtPlatform platform;
    for (const BoxCase& c : cases) {
        MessageSpec box;
        // The CRLF in the text must reach the box unchanged.
        box.text = "Text\r\nsecond line";
        box.title = "Title";
        box.buttons = c.buttons;
        box.icon = c.icon;
        box.defaultButton = c.defaultButton;
        bool inspected = false;
        whenModal([&](QWidget* w) {
            auto* mb = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(mb, nullptr);
            EXPECT_EQ(mb->windowTitle(), "Title");
            EXPECT_EQ(mb->text(), "Text\r\nsecond line");
            EXPECT_EQ(mb->standardButtons(), c.expectedButtons);
            EXPECT_EQ(mb->icon(), c.expectedIcon);
            ASSERT_NE(mb->defaultButton(), nullptr);
            EXPECT_EQ(mb->standardButton(mb->defaultButton()), c.expectedDefault);
            // Set only when the checks ran, so a box that never showed up fails the test.
            inspected = true;
            // The click closes the box and ends the blocking message() call.
            mb->button(c.press)->click();
        });
        // Blocks until the timer's lambda clicks a button.
        EXPECT_EQ(platform.message(box), c.expectedAnswer);
        EXPECT_TRUE(inspected);
    }
}

TEST(QtInputBox, CancelGivesAnEmptyTextAndOkTheTypedOne) {
    QtPlatform platform;
    whenModal([](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->labelText(), "Comment?");
        EXPECT_EQ(d->textValue(), "No Comment");
        // Cancel gives an empty string even though the box starts out holding "No Comment".
        d->reject();
    });
    EXPECT_EQ(platform.inputBox("Comment?", "TITLE", "No Comment"), "");
    whenModal([](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(d, nullptr);
        d->setTextValue("fast machine");
        // OK returns whatever text the dialog holds at that moment, here the replaced value.
        d->accept();
    });
    EXPECT_EQ(platform.inputBox("Comment?", "TITLE", "No Comment"), "fast machine");
}

TEST(QtSingleInstance, ASecondInstanceOfTheSameProgramIsSeen) {
    // Order matters: the first instance sees no other, and the second is created while the first
    // is still alive.
    QtPlatform first;
    EXPECT_FALSE(first.otherInstanceRunning());
    QtPlatform second;
    EXPECT_TRUE(second.otherInstanceRunning());
}

int main(int argc, char** argv) {
    // Must be set before the QApplication is built, which picks its platform on construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The program's own text viewer shows a report's lines whole: as wide as an
// 80-column report at least, wider for a longer line, so nothing runs past
// its right edge; only the screen's width (nine tenths of it) holds it back.
TEST(QtTextViewer, EveryLineFitsItsWidthWithinTheScreen) {
    // One long line of 13 resolutions: 960x720, then widths from 1024 to 3840 in steps of 256,
    // each at a 4:3 height, e.g. 1024x768. It is far wider than 80 columns.
    std::string many = "960x720";
    for (int w = 1024; w <= 3840; w += 256) many += " " + std::to_string(w) + "x" + std::to_string(w * 3 / 4);
    const std::string cases[] = {"RESOLUTIONS RUN:  320x240 400x300\r\n" + many + "\r\n NUMBER OF RUNS:  3 times.\r\n",
                                 "a short report\r\n"};
    QtPlatform platform;
    for (const std::string& text : cases) {
        // A width of 0 after the call means no viewer was ever shown.
        int horizontalRange = -1, width = 0, widthNeeded = 0, mostWidth = 0, columns80 = 0;
        whenModal([&](QWidget* dialog) {
            auto* view = dialog->findChild<QPlainTextEdit*>("TextViewerText");
            if (view) {
                // A maximum of 0 on the horizontal scroll bar means no line extends beyond the
                // visible area.
                horizontalRange = view->horizontalScrollBar()->maximum();
                width = dialog->width();
                widthNeeded = view->viewport()->width();
                // The width of 80 'M' characters in the viewer's font stands for an 80-column
                // line.
                columns80 = view->fontMetrics().horizontalAdvance(QString(80, 'M'));
                // The cap on the viewer's width: nine tenths of the screen's available width.
                mostWidth = dialog->screen()->availableGeometry().width() * 9 / 10;
            }
            // Closing the dialog ends the blocking showText call.
            dialog->close();
        });
        platform.showText("Druvalo - report.txt", "/nowhere/report.txt", text);
        ASSERT_GT(width, 0) << "no viewer was shown";
        // Every line in sight, or the viewer as wide as it may be.
        EXPECT_TRUE(horizontalRange == 0 || width >= mostWidth)
            << text.substr(0, 20) << ": a line runs past the viewer's edge at " << width << " of " << mostWidth
            << " pixels";
        // The text area must show at least 80 columns unless the viewer has already reached the
        // width cap.
        EXPECT_TRUE(widthNeeded >= columns80 || width >= mostWidth) << "narrower than an 80-column report";
    }
}
