// The pages of the tabs not shown at start are built when first needed: the
// window still answers for every control from the start, the program's
// changes made before a page exists show once it does, and the list of each
// page's controls the window knows beforehand is the one the page creates.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/qt/QtPlatform.h"
#include "profile/GameProfile.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/PageControls.h"

using namespace dv;

namespace {

std::set<std::string> namesOf(const std::vector<std::string>& names) { return {names.begin(), names.end()}; }

} // namespace

TEST(DeferredPages, EachPageCreatesTheControlsTheWindowKnowsForIt) {
    // Build the pages one at a time and see which controls each one adds.
    for (const GameProfile* profile : {&quake3Profile(), &rtcwProfile()}) {
        QtPlatform platform;
        MainWindow form(*profile, platform, "/nowhere/");
        auto* tabs = static_cast<QTabWidget*>(form.widget("SSTab1"));
        for (int tab = 1; tab <= 4; ++tab) {
            const std::vector<std::string> known = pageControls(tab, profile->id);
            ASSERT_FALSE(known.empty());
            for (const std::string& name : known) EXPECT_TRUE(form.has(name)) << profile->id << " " << name;
            // Opening the tab builds its page; reading the names would build them all.
            const std::size_t before = form.controlNamesBuiltSoFar().size();
            tabs->setCurrentIndex(tab);
            const std::vector<std::string>& all = form.controlNamesBuiltSoFar();
            const std::vector<std::string> added(all.begin() + static_cast<long>(before), all.end());
            EXPECT_EQ(namesOf(added), namesOf(known)) << profile->id << " tab " << tab;
        }
    }
    // Names of the other edition's controls are not known.
    QtPlatform platform;
    MainWindow rtcw(rtcwProfile(), platform, "/nowhere/");
    EXPECT_FALSE(rtcw.has("Command2"));
    MainWindow quake3(quake3Profile(), platform, "/nowhere/");
    EXPECT_FALSE(quake3.has("Picture2"));
}

TEST(DeferredPages, ChangesBeforeAPageIsBuiltShowOnceItIs) {
    QtPlatform platform;
    MainWindow form(quake3Profile(), platform, "/nowhere/");
    // What the start-up does to the pages not shown: fill lists, set texts,
    // disable a box, hide a panel.
    form.clearItems("Combo_Results");
    form.addItem("Combo_Results", "header");
    form.addItem("Combo_Results", "/results/dvl_1.txt");
    form.addItem("Combo_Results", "/results/dvl_2.txt");
    form.removeItem("Combo_Results", 1);
    form.setText("Combo_Results", "header");
    form.setText("ResultsText", "report\r\nline");
    form.setText("TEXT_BOX_Q3_Path", "/games/quake3/");
    form.setEnabled("TEXT_BOX_Q3_Path", false);
    form.setVisible("restoreconfig", false);
    for (int n = 1; n <= 3; ++n) form.addItem("Save_Select", "Save File #" + std::to_string(n));
    form.setSelectedIndex("Save_Select", 2);
    form.setText("Label8", "Our homepage");
    EXPECT_TRUE(form.has("Combo_Results"));

    // Read through the window: the page is built and shows them all.
    EXPECT_EQ(form.itemCount("Combo_Results"), 2);
    EXPECT_EQ(form.item("Combo_Results", 1), "/results/dvl_2.txt");
    EXPECT_EQ(form.text("Combo_Results"), "header");
    EXPECT_EQ(form.selectedIndex("Combo_Results"), 0);
    EXPECT_EQ(form.text("ResultsText"), "report\r\nline");
    EXPECT_EQ(form.text("TEXT_BOX_Q3_Path"), "/games/quake3/");
    EXPECT_FALSE(form.enabled("TEXT_BOX_Q3_Path"));
    EXPECT_FALSE(form.visible("restoreconfig"));
    EXPECT_EQ(form.text("Save_Select"), "Save File #3");
    EXPECT_EQ(form.text("Label8"), "Our homepage");

    // And on screen once the tabs are opened.
    form.show();
    auto* tabs = static_cast<QTabWidget*>(form.widget("SSTab1"));
    tabs->setCurrentIndex(2);
    QApplication::processEvents();
    auto* archive = static_cast<QComboBox*>(form.widget("Combo_Results"));
    EXPECT_TRUE(archive->isVisible());
    EXPECT_EQ(archive->currentText().toStdString(), "header");
    EXPECT_EQ(archive->count(), 2);
    EXPECT_EQ(static_cast<QPlainTextEdit*>(form.widget("ResultsText"))->toPlainText().toStdString(), "report\nline");
    tabs->setCurrentIndex(3);
    QApplication::processEvents();
    auto* path = static_cast<QLineEdit*>(form.widget("TEXT_BOX_Q3_Path"));
    EXPECT_EQ(path->text().toStdString(), "/games/quake3/");
    EXPECT_FALSE(path->isEnabled());
    EXPECT_EQ(static_cast<QComboBox*>(form.widget("Save_Select"))->currentText().toStdString(), "Save File #3");
}

TEST(DeferredPages, UnknownNamesStayUnknown) {
    QtPlatform platform;
    MainWindow form(quake3Profile(), platform, "/nowhere/");
    EXPECT_FALSE(form.has("NoSuchControl"));
    EXPECT_THROW(form.setText("NoSuchControl", "x"), UnknownControl);
    EXPECT_THROW(form.addItem("NoSuchControl", "x"), UnknownControl);
    EXPECT_THROW(form.text("NoSuchControl"), UnknownControl);
    // A control of a page not built yet takes a value as the program sets it.
    form.setValue("opt_txtdumps", 1);
    EXPECT_EQ(form.value("opt_txtdumps"), 1);
}
