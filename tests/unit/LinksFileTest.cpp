// The About tab's links file and the help and link commands: names shown,
// addresses opened, and which addresses are refused.
#include <gtest/gtest.h>

#include "support/MemoryView.h"
#include "support/RecordingPlatform.h"
#include "support/TempDir.h"
#include "ui/Handlers.h"
#include "ui/HelpLinks.h"
#include "ui/LinksFile.h"

using namespace dv;
using namespace dv::test;

namespace {

const char* const kLinkLabels[] = {"Label8", "Label11", "Label12", "Label13", "Label23", "Label29"};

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

TEST(LinksFile, ReadsSectionsKeysAndEditionOverrides) {
    LinksFile f = LinksFile::parse("\xEF\xBB\xBF; comment\r\n"
                                   "# another\n"
                                   "orphan=ignored\n"
                                   "[Label8]\r\n"
                                   "  Name =  Druvalo Homepage  \r\n"
                                   "ADDRESS=Druvalo_Guide.txt\r\n"
                                   "not a pair\n"
                                   "[label12]\n"
                                   "name=Mail\n"
                                   "address=\n"
                                   "[RTCW:Label8]\n"
                                   "address=https://example.org/rtcw\n"
                                   "[broken\n"
                                   "name=after a broken header\n");
    EXPECT_EQ(f.name("quake3", "Label8"), "Druvalo Homepage");
    EXPECT_EQ(f.address("quake3", "Label8"), "Druvalo_Guide.txt");
    // The edition's own section wins; what it does not give comes from the plain one.
    EXPECT_EQ(f.address("rtcw", "Label8"), "https://example.org/rtcw");
    EXPECT_EQ(f.name("rtcw", "Label8"), "Druvalo Homepage");
    EXPECT_EQ(f.name("quake3", "Label12"), "Mail");
    EXPECT_EQ(f.address("quake3", "Label12"), "");  // an empty value is no address
    EXPECT_EQ(f.address("quake3", "Label13"), "");
    EXPECT_EQ(f.name("quake3", "broken"), "");
}

TEST(LinksFile, MissingFileReadsAsEmpty) {
    LinksFile f = LinksFile::read("/nonexistent/folder/links.ini");
    EXPECT_EQ(f.name("quake3", "Label8"), "");
    EXPECT_EQ(f.address("quake3", "Label8"), "");
}

TEST(LinkAddress, WhatTheShellIsAskedToOpen) {
    const std::string folder = "/opt/Druvalo 2/";
    struct Case {
        const char* address;
        std::string opened;  // empty: refused, the control does nothing
    };
    const Case cases[] = {
        {"https://example.org/druvalo/", "https://example.org/druvalo/"},
        {"HTTP://example.org/a?b=c&d=e#top", "HTTP://example.org/a?b=c&d=e#top"},
        {"mailto:someone@example.org", "mailto:someone@example.org"},
        {"mailto:?subject=Druvalo%20results", "mailto:?subject=Druvalo%20results"},
        {"READ_ME.txt", "file:///opt/Druvalo%202/READ_ME.txt"},
        {"User Results/", "file:///opt/Druvalo%202/User%20Results/"},
        {"docs\\guide.html", "file:///opt/Druvalo%202/docs/guide.html"},
        {"https://", ""},
        {"https://example.org/a b", ""},
        {"https://example.org/\"x", ""},
        {"mailto:", ""},
        {"mailto:a@b.org\r\nbcc:x@y", ""},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"C:\\Windows\\notepad.exe", ""},
        {"/etc/passwd.txt", ""},
        {"\\\\server\\share\\a.txt", ""},
        {"../outside.txt", ""},
        {"User Results/../../x.txt", ""},
        {"druvalo.exe", ""},
        {"run.bat", ""},
        {"Druvalo_Guide", ""},
        {"*.txt", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(resolveLinkAddress(c.address, folder), c.opened) << c.address;
}

TEST(LinkAddress, FileUrlEscapesWhatAnAddressCannotHold) {
    EXPECT_EQ(fileUrl("/a b/c#d%e.txt"), "file:///a%20b/c%23d%25e.txt");
    EXPECT_EQ(fileUrl("C:\\Program Files\\Druvalo\\READ_ME.txt"), "file:///C:/Program%20Files/Druvalo/READ_ME.txt");
    EXPECT_EQ(fileUrl("/x/\xC3\xA9.txt"), "file:///x/%C3%A9.txt");
}

TEST(HelpCommands, StartNotepadWithTheDocumentBesideTheProgram) {
    Fixture f(quake3Profile());
    const std::string app = f.app.install.appFolder;
    Command1_Click(f.app);
    Command2_Click(f.app);
    demohelp_Click(f.app);
    EXPECT_EQ(f.platform.started, (std::vector<std::string>{"notepad.exe " + app + "Druvalo_Guide.txt @ " + app,
                                                            "notepad.exe " + app + "VersionHelp.txt @ " + app,
                                                            "notepad.exe " + app + "READ_ME.txt @ " + app}));
    EXPECT_TRUE(f.platform.messages.empty());
}

TEST(HelpCommands, FailureToStartTheViewerShowsNothing) {
    Fixture f(rtcwProfile());
    f.platform.startResult = false;
    Command1_Click(f.app);
    Command2_Click(f.app);  // no such button in this edition: nothing at all
    EXPECT_EQ(f.platform.started.size(), 1u);
    EXPECT_TRUE(f.platform.messages.empty());
}

TEST(AboutLinks, CaptionsAndClicksFollowTheLinksFile) {
    Fixture f(rtcwProfile());
    f.dir.write("app/links.ini", "[Label8]\r\nname=Home\r\naddress=Druvalo_Guide.txt\r\n"
                                 "[rtcw:Label8]\r\naddress=https://example.org/rtcw/\r\n"
                                 "[Label11]\r\nname=Maker\r\naddress=https://example.org/\r\n"
                                 "[Label12]\r\nname=First author\r\naddress=mailto:a@example.org\r\n"
                                 "[Label13]\r\nname=Unsafe\r\naddress=../../bin/sh.txt\r\n"
                                 "[Label23]\r\naddress=READ_ME.txt\r\n"
                                 "[Picture1]\r\naddress=https://example.org/p1\r\n"
                                 "[Picture2]\r\naddress=User Results/\r\n");
    applyLinkCaptions(f.app);
    EXPECT_EQ(f.view.text("Label8"), "Home");
    EXPECT_EQ(f.view.text("Label11"), "Maker");
    EXPECT_EQ(f.view.text("Label12"), "First author");
    EXPECT_EQ(f.view.text("Label13"), "Unsafe");
    EXPECT_EQ(f.view.text("Label23"), "placeholder Label23");  // no name given: caption kept
    EXPECT_EQ(f.view.text("Label29"), "placeholder Label29");

    for (Handler h : {Label8_Click, Label11_Click, Label12_Click, Label13_Click, Label23_Click, Label29_Click,
                      Picture1_Click, Picture2_Click})
        h(f.app);
    const std::string app = f.app.install.appFolder;
    EXPECT_EQ(f.platform.opened,
              (std::vector<std::string>{"https://example.org/rtcw/", "https://example.org/", "mailto:a@example.org",
                                        fileUrl(app + "READ_ME.txt"), "https://example.org/p1",
                                        fileUrl(app + "User Results/")}));
    EXPECT_TRUE(f.platform.messages.empty());
}

TEST(AboutLinks, NoLinksFileLeavesEveryControlAlone) {
    Fixture f(quake3Profile());
    applyLinkCaptions(f.app);
    for (Handler h : {Label8_Click, Label11_Click, Label12_Click, Label13_Click, Label23_Click, Label29_Click,
                      Picture1_Click, Picture2_Click})
        h(f.app);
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
    EXPECT_NO_THROW(applyLinkCaptions(app));  // the in-memory window throws on an unknown name
    EXPECT_FALSE(view.has("Label8"));
}
