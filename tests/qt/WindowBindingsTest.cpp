// The bindings table against the real window: every bound control exists in
// at least one edition with a kind that can fire its event, and every button
// and picture of the window is bound, but for the two that have no action.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/qt/QtPlatform.h"
#include "profile/GameProfile.h"
#include "ui/Bindings.h"
#include "ui/qt/MainWindow.h"

using namespace dv;

namespace {

// Image1 is a picture only.
const std::set<std::string> kWithoutAction = {"Image1"};

bool canFire(ControlKind kind, Event event) {
    if (event == Event::Change) return kind == ControlKind::Slider;
    switch (kind) {
    case ControlKind::Button:
    case ControlKind::Label:
    case ControlKind::Picture:
    case ControlKind::List:
    case ControlKind::DropDown:
    case ControlKind::TabStrip: return true;
    default: return false;
    }
}

} // namespace

TEST(WindowBindings, EveryBoundControlExistsAndCanFireItsEvent) {
    QtPlatform platform;
    MainWindow quake3(quake3Profile(), platform, "/nowhere/");
    MainWindow rtcw(rtcwProfile(), platform, "/nowhere/");
    for (const Binding& b : bindings()) {
        const MainWindow& window = quake3.has(b.control) ? quake3 : rtcw;
        ASSERT_TRUE(window.has(b.control)) << b.control;
        EXPECT_TRUE(canFire(window.kind(b.control), b.event)) << b.control;
        EXPECT_EQ(commandFor(b.control, b.event), &b.command) << b.control << " is bound twice";
    }
}

TEST(WindowBindings, EveryButtonAndLinkOfTheWindowIsBound) {
    QtPlatform platform;
    for (const GameProfile* profile : {&quake3Profile(), &rtcwProfile()}) {
        MainWindow window(*profile, platform, "/nowhere/");
        for (const std::string& name : window.controlNames()) {
            ControlKind kind = window.kind(name);
            bool clickable = kind == ControlKind::Button || kind == ControlKind::Picture;
            bool link = kind == ControlKind::Label && commandFor(name, Event::Click) != nullptr;
            if (!clickable && !link) continue;
            if (kWithoutAction.count(name)) {
                EXPECT_EQ(commandFor(name, Event::Click), nullptr) << name;
                continue;
            }
            EXPECT_NE(commandFor(name, Event::Click), nullptr) << profile->id << " " << name;
        }
    }
}
