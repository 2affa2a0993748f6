// The About tab's links file: names shown, addresses opened, and which
// addresses are refused.
#include <gtest/gtest.h>

#include "help/LinksFile.h"
#include "support/TempDir.h"

using namespace dv;
using namespace dv::test;

// Lines starting with ';' or '#', a pair before any section, and a line without '=' are skipped.
// Both CR LF and LF end lines. Section and key names match in any case, and names and values are
// trimmed. A "[RTCW:...]" section holds one edition's overrides.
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
    // An unclosed header opens no section, so the pair after it is found under no name.
    EXPECT_EQ(f.name("quake3", "broken"), "");
}

// A file that cannot be read gives an empty LinksFile, so every lookup returns "".
TEST(LinksFile, MissingFileReadsAsEmpty) {
    LinksFile f = LinksFile::read("/nonexistent/folder/links.ini");
    EXPECT_EQ(f.name("quake3", "Label8"), "");
    EXPECT_EQ(f.address("quake3", "Label8"), "");
}

// http, https and mailto addresses, with the scheme in any case, pass unchanged. A relative name
// becomes a file URL under folder, with spaces escaped and backslashes turned to '/'. The other
// forms shown, from a scheme with nothing after it to a name without an extension or with a
// wildcard, resolve to "".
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
    // A space, '#' and '%' are escaped as %20, %23 and %25.
    EXPECT_EQ(fileUrl("/a b/c#d%e.txt"), "file:///a%20b/c%23d%25e.txt");
    // A drive path gets '/' separators and a slash before the drive letter.
    EXPECT_EQ(fileUrl("C:\\Program Files\\Druvalo\\READ_ME.txt"), "file:///C:/Program%20Files/Druvalo/READ_ME.txt");
    EXPECT_EQ(fileUrl("/x/\xC3\xA9.txt"), "file:///x/%C3%A9.txt");
}
