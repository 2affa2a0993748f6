// The window's choice controls as the catalogue describes them: each exists in
// both editions with its kind and start value, an option clears exactly the
// others of its group, and the digit boxes take only so many digits.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/qt/QtPlatform.h"
#include "profile/GameProfile.h"
#include "settings/Choices.h"
#include "support/ChoiceControls.h"
#include "ui/qt/MainWindow.h"

using namespace dv;
using namespace dv::test;

namespace {

const GameProfile* const kEditions[] = {&quake3Profile(), &rtcwProfile()};

} // namespace

TEST(WindowChoices, StartValuesAreTheCatalogues) {
    for (const GameProfile* profile : kEditions) {
        QtPlatform platform;
        MainWindow form(*profile, platform, "/nowhere/");
        for (const Choice& c : choices()) {
            ASSERT_TRUE(form.has(c.name)) << profile->id << " " << c.name;
            EXPECT_EQ(form.kind(c.name), controlKind(c.kind)) << c.name;
            switch (c.kind) {
            case ChoiceKind::CheckBox:
            case ChoiceKind::Option:
            case ChoiceKind::Slider: EXPECT_EQ(form.value(c.name), c.start) << profile->id << " " << c.name; break;
            case ChoiceKind::Text: EXPECT_EQ(form.text(c.name), c.startText) << profile->id << " " << c.name; break;
            case ChoiceKind::DemoList: EXPECT_EQ(form.itemCount(c.name), 0); break;
            }
        }
    }
}

TEST(WindowChoices, AnOptionClearsTheOthersOfItsGroupOnly) {
    QtPlatform platform;
    MainWindow form(quake3Profile(), platform, "/nowhere/");
    for (const Choice& picked : choices()) {
        if (picked.kind != ChoiceKind::Option) continue;
        form.setValue(picked.name, 1);
        for (const Choice& c : choices()) {
            if (c.kind != ChoiceKind::Option || c.group != picked.group) continue;
            EXPECT_EQ(form.value(c.name), c.name == picked.name ? 1 : 0) << picked.name << " then " << c.name;
        }
    }
    // Every group keeps one option selected: each was picked last in its group.
    std::map<std::string, int> selected;
    for (const Choice& c : choices())
        if (c.kind == ChoiceKind::Option) selected[c.group] += form.value(c.name);
    for (const auto& [group, count] : selected) EXPECT_EQ(count, 1) << group;
}

TEST(WindowChoices, DigitBoxesTakeTheirLimitOfDigits) {
    QtPlatform platform;
    MainWindow form(quake3Profile(), platform, "/nowhere/");
    for (const Choice& c : choices()) {
        if (c.digitLimit == 0) continue;
        form.setText(c.name, "");
        for (char key : std::string("12a3-45678")) form.typeKey(c.name, key);
        EXPECT_EQ(form.text(c.name), std::string("12345678").substr(0, static_cast<std::size_t>(c.digitLimit)))
            << c.name;
    }
}
