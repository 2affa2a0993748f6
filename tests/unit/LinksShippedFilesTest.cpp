// What the installation ships beside the programs for the About / Help tab:
// the three help documents and the default links file. The documents are
// plain text for Notepad; every default link opens something that is there.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/FileSystem.h"
#include "help/LinksFile.h"

using namespace dv;

namespace {

// The source tree's dist folder, found from the test data folder by name alone.
const std::string kDist =
    (std::filesystem::path(DRUVALO_TEST_DATA) / ".." / ".." / "dist").lexically_normal().string() + "/";

} // namespace

TEST(ShippedHelpDocuments, PlainTextWithCrLfAndShortLines) {
    for (const char* doc : {"Druvalo_Guide.txt", "VersionHelp.txt", "READ_ME.txt", "links.ini"}) {
        std::string text;
        ASSERT_TRUE(readFile(kDist + doc, text)) << doc;
        ASSERT_GT(text.size(), 1000u) << doc;
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << doc;
        std::size_t line = 1, column = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            unsigned char c = static_cast<unsigned char>(text[i]);
            if (c == '\r') {
                ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << doc << " line " << line << ": bare CR";
                continue;
            }
            if (c == '\n') {
                ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << doc << " line " << line << ": bare LF";
                ++line;
                column = 0;
                continue;
            }
            ++column;
            EXPECT_LT(column, 80u) << doc << " line " << line;
            EXPECT_TRUE(c >= 0x20 && c < 0x7f) << doc << " line " << line << ": character " << int(c);
        }
    }
}

TEST(ShippedLinks, EveryControlHasANameOrTargetThatExists) {
    LinksFile links = LinksFile::read(kDist + "links.ini");
    for (const char* edition : {"quake3", "rtcw"}) {
        for (const char* label : {"Label8", "Label11", "Label12", "Label13", "Label23", "Label29"})
            EXPECT_FALSE(links.name(edition, label).empty()) << edition << " " << label;
        EXPECT_EQ(links.name(edition, "Label8"), "Druvalo Homepage");
        for (const char* control :
             {"Label8", "Label11", "Label12", "Label13", "Label23", "Label29", "Picture1", "Picture2"}) {
            std::string address = links.address(edition, control);
            std::string target = resolveLinkAddress(address, "/app/");
            ASSERT_FALSE(target.empty()) << edition << " " << control << ": " << address;
            if (target.rfind("file://", 0) != 0) {
                EXPECT_EQ(target.rfind("mailto:", 0), 0u) << target;  // no third-party web site by default
                continue;
            }
            // A document or folder of the program folder, as the build lays it out.
            std::string rel = address;
            if (rel.back() == '/') rel.pop_back();
            EXPECT_TRUE(std::filesystem::exists(kDist + rel) || rel == "User Results") << control << ": " << rel;
        }
    }
}
