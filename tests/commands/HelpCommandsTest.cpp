// The help and link commands as the window runs them: the control's binding,
// the document or address handed to the platform, the program's own viewer
// or a message when the desktop cannot open it.
#include <gtest/gtest.h>

#include "help/HelpDocuments.h"
#include "help/LinksFile.h"
#include "support/MemoryView.h"
#include "support/RecordingPlatform.h"
#include "support/TempDir.h"
#include "ui/Bindings.h"
#include "ui/HelpCommands.h"

using namespace dv;
using namespace dv::test;

namespace {

// One window for a given game profile. Each link label shows "placeholder <name>", and the rtcw
// profile gets a second picture where the others get the Command2 button.
struct Fixture {
    explicit Fixture(const GameProfile& p) : app(p, platform, view, dir / "app/") {
        dir.mkdir("app");
        for (const char* n : kLinkLabels) {
            view.add(n, ControlKind::Label);
            view.setText(n, std::string("placeholder ") + n);
        }
        view.add("Picture1", ControlKind::Picture);
        if (p.id == "rtcw") view.add("Picture2", ControlKind::Picture);
        else view.add("Command2", ControlKind::Button);
    }
    TempDir dir;
    RecordingPlatform platform;
    MemoryView view;
    App app;
};

} // namespace

namespace {

// Clicks a control as the window does: through its binding.
void click(App& app, const std::string& control) {
    // Goes through the bindings, so a control with no click binding fails here instead of silently
    // doing nothing.
    const Command* command = commandFor(control, Event::Click);
    ASSERT_NE(command, nullptr) << control;
    (*command)(app);
}

// Clicks the six labels and both pictures in a fixed order, which the expected list of opened
// addresses follows. Controls with no link entry add nothing.
void clickEveryLink(App& app) {
    for (const char* control : {"Label8", "Label11", "Label12", "Label13", "Label23", "Label29", "Picture1", "Picture2"})
        click(app, control);
}

} // namespace

TEST(HelpCommands, StartNotepadWithTheDocumentBesideTheProgram) {
    Fixture f(quake3Profile());
    const std::string app = f.app.install.appFolder;
    click(f.app, "Command1");
    click(f.app, "Command2");
    click(f.app, "demohelp");
    EXPECT_EQ(f.platform.started, (std::vector<std::string>{"notepad.exe " + app + "Druvalo_Guide.txt @ " + app,
                                                            "notepad.exe " + app + "VersionHelp.txt @ " + app,
                                                            "notepad.exe " + app + "READ_ME.txt @ " + app}));
    EXPECT_TRUE(f.platform.messages.empty());
}

TEST(HelpCommands, WhenTheDesktopCannotOpenItTheOwnViewerShowsTheDocumentOrAMessageSaysWhy) {
    Fixture f(rtcwProfile());
    const std::string app = f.app.install.appFolder;
    f.dir.write("app/Druvalo_Guide.txt", "Guide\r\nSecond line\r\n");
    // Every start now fails, so the program's own handling of a failed start is what the test
    // sees.
    f.platform.startResult = false;
    click(f.app, "Command1");
    click(f.app, "Command2");  // no such button in this edition: nothing at all
    click(f.app, "demohelp");  // not shipped beside the program
    // Only Command1 and demohelp reach the platform. The guide exists and goes to the own viewer,
    // while the missing READ_ME.txt gives a message instead.
    EXPECT_EQ(f.platform.started.size(), 2u);
    ASSERT_EQ(f.platform.viewed.size(), 1u);
    // The viewer's title joins the edition's name and the document's file name, and its text is
    // the file's bytes unchanged.
    EXPECT_EQ(f.platform.viewed[0].title, "Druvalo-RTCW - Druvalo_Guide.txt");
    EXPECT_EQ(f.platform.viewed[0].path, app + "Druvalo_Guide.txt");
    EXPECT_EQ(f.platform.viewed[0].text, "Guide\r\nSecond line\r\n");
    ASSERT_EQ(f.platform.messages.size(), 1u);
    EXPECT_EQ(f.platform.messages[0].text, "The help document " + app + "READ_ME.txt could not be found.");
}

TEST(AboutLinks, AnAddressTheDesktopCannotOpenIsNamedInAMessage) {
    Fixture f(quake3Profile());
    f.dir.write("app/links.ini", "[Label11]\r\nname=Maker\r\naddress=https://example.org/\r\n");
    // Every address the desktop is asked to open now fails.
    f.platform.shellOpenResult = false;
    click(f.app, "Label11");
    click(f.app, "Label12");  // no address: nothing
    EXPECT_EQ(f.platform.opened, std::vector<std::string>{"https://example.org/"});
    ASSERT_EQ(f.platform.messages.size(), 1u);
    EXPECT_EQ(f.platform.messages[0].text,
              "The address https://example.org/ could not be opened: no program on this computer opens it.");
    // The message carries the program's name as its title.
    EXPECT_EQ(f.platform.messages[0].title, "Druvalo");
}

TEST(AboutLinks, CaptionsAndClicksFollowTheLinksFile) {
    Fixture f(rtcwProfile());
    // The "[rtcw:Label8]" section gives this edition's address, while the caption still comes from
    // [Label8]. Label13's address leads out of the program folder.
    f.dir.write("app/links.ini", "[Label8]\r\nname=Home\r\naddress=Druvalo_Guide.txt\r\n"
                                 "[rtcw:Label8]\r\naddress=https://example.org/rtcw/\r\n"
                                 "[Label11]\r\nname=Maker\r\naddress=https://example.org/\r\n"
                                 "[Label12]\r\nname=First author\r\naddress=mailto:a@example.org\r\n"
                                 "[Label13]\r\nname=Unsafe\r\naddress=../../bin/sh.txt\r\n"
                                 "[Label23]\r\naddress=READ_ME.txt\r\n"
                                 "[Picture1]\r\naddress=https://example.org/p1\r\n"
                                 "[Picture2]\r\naddress=User Results/\r\n");
    showLinkCaptions(f.app);
    EXPECT_EQ(f.view.text("Label8"), "Home");
    EXPECT_EQ(f.view.text("Label11"), "Maker");
    EXPECT_EQ(f.view.text("Label12"), "First author");
    EXPECT_EQ(f.view.text("Label13"), "Unsafe");
    EXPECT_EQ(f.view.text("Label23"), "placeholder Label23");  // no name given: caption kept
    EXPECT_EQ(f.view.text("Label29"), "placeholder Label29");

    clickEveryLink(f.app);
    const std::string app = f.app.install.appFolder;
    // Label13's address is neither opened nor reported, and Label29 has no entry. The relative
    // addresses of Label23 and Picture2 become file URLs under the program folder.
    EXPECT_EQ(f.platform.opened,
              (std::vector<std::string>{"https://example.org/rtcw/", "https://example.org/", "mailto:a@example.org",
                                        fileUrl(app + "READ_ME.txt"), "https://example.org/p1",
                                        fileUrl(app + "User Results/")}));
    EXPECT_TRUE(f.platform.messages.empty());
}

TEST(AboutLinks, NoLinksFileLeavesEveryControlAlone) {
    Fixture f(quake3Profile());
    // Without links.ini, captions keep their placeholders and clicks neither open anything nor say
    // anything.
    showLinkCaptions(f.app);
    clickEveryLink(f.app);
    EXPECT_TRUE(f.platform.opened.empty());
    EXPECT_TRUE(f.platform.messages.empty());
    for (const char* n : kLinkLabels) EXPECT_EQ(f.view.text(n), std::string("placeholder ") + n);
}

TEST(AboutLinks, CaptionsSkipLabelsTheWindowDoesNotHave) {
    TempDir dir;
    RecordingPlatform platform;
    MemoryView view;  // no link labels at all
    App app(quake3Profile(), platform, view, dir / "app/");
    dir.write("app/links.ini", "[Label8]\nname=Home\n");
    // The view has none of the link labels, so the captions are only set on labels the window has.
    EXPECT_NO_THROW(showLinkCaptions(app));  // the in-memory window throws on an unknown name
    EXPECT_FALSE(view.has("Label8"));
}
