// Reading slot files that may be missing or damaged, and saving without ever
// leaving a damaged slot behind.
#include <gtest/gtest.h>

#include <random>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "settings/SaveSlotFormat.h"
#include "settings/SettingsModel.h"
#include "settings/SlotFile.h"
#include "support/TempDir.h"

using namespace dv;
namespace fs = std::filesystem;

namespace {

// Each test gets a fresh temporary folder. path() names a file inside it, and namesInFolder()
// lists what is left there in directory-iteration order.
class SlotFolder : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return dir / name; }
    std::vector<std::string> namesInFolder() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
        return names;
    }
    dv::test::TempDir dir;
};

} // namespace

TEST_F(SlotFolder, TellsMissingShortUnreadableAndGoodFiles) {
    std::vector<std::string> lines;
    // Nothing has been written yet, so the slot reads as Missing.
    EXPECT_EQ(readSlotFile(path("save4.sav"), lines), SlotFileState::Missing);

    auto full = encodeSlot(SettingsModel::defaults(), "Save File #4", "x");
    // Keeping the first 101 encoded lines leaves one short of the 102 that hold every value. The
    // read reports Short but still hands back the 101 lines it found.
    std::vector<std::string> shortLines(full.begin(), full.begin() + 101);
    ASSERT_TRUE(writeFileAtomic(path("save4.sav"), joinCrlf(shortLines)));
    EXPECT_EQ(readSlotFile(path("save4.sav"), lines), SlotFileState::Short);
    EXPECT_EQ(lines.size(), 101u);

    // 102 lines hold every value: the spare lines are never needed.
    std::vector<std::string> enough(full.begin(), full.begin() + 102);
    ASSERT_TRUE(writeFileAtomic(path("save4.sav"), joinCrlf(enough)));
    EXPECT_EQ(readSlotFile(path("save4.sav"), lines), SlotFileState::Ok);

    // A folder under the slot's name exists but cannot be read as a file, so the reader reports
    // Unreadable rather than Missing.
    fs::create_directory(path("save5.sav"));
    EXPECT_EQ(readSlotFile(path("save5.sav"), lines), SlotFileState::Unreadable);
}

TEST_F(SlotFolder, OtherEncodingsAndBinaryDataAreRefusedAsNotText) {
    const std::string good = joinCrlf(encodeSlot(SettingsModel::defaults(), "Save File #4", "caf\xe9 night"));
    // After a byte-order mark, each text byte is paired with a zero byte, giving little- and
    // big-endian UTF-16 copies of a good slot.
    std::string utf16le = "\xff\xfe", utf16be = "\xfe\xff";
    for (char c : good) {
        utf16le += std::string{c, '\0'};
        utf16be += std::string{'\0', c};
    }
    std::string random;
    // The fixed seed 7 makes the random bytes the same on every run, so a failing case can be
    // repeated.
    std::minstd_rand gen(7);
    for (int i = 0; i < 5000; ++i) random += static_cast<char>(gen() & 0xff);
    const std::pair<const char*, std::string> cases[] = {
        {"UTF-16 LE", utf16le},
        {"UTF-16 BE", utf16be},
        {"random bytes", random},
        {"a zero byte in a value", good.substr(0, 200) + std::string(1, '\0') + good.substr(200)},
    };
    std::vector<std::string> lines;
    // Every case overwrites the same slot and must read as NotText. The streamed label tells which
    // case went wrong.
    for (const auto& [what, bytes] : cases) {
        ASSERT_TRUE(writeFileAtomic(path("save4.sav"), bytes));
        EXPECT_EQ(readSlotFile(path("save4.sav"), lines), SlotFileState::NotText) << what;
    }
    // An 8-bit description (an old Windows one, say) is still text.
    ASSERT_TRUE(writeFileAtomic(path("save4.sav"), good));
    EXPECT_EQ(readSlotFile(path("save4.sav"), lines), SlotFileState::Ok);
}

TEST_F(SlotFolder, OnlyTheLinesOfTheFormatAreRead) {
    // A huge slot file: its first lines load, the rest is never read.
    std::string content = joinCrlf(encodeSlot(SettingsModel::defaults(), "Save File #4", "big"));
    // Eight MiB of filler follows the full layout. The read still yields exactly kSlotLineCount
    // lines, with the description intact at index 1.
    content += std::string(8 * 1024 * 1024, 'x');
    ASSERT_TRUE(writeFileAtomic(path("save4.sav"), content));
    std::vector<std::string> lines;
    EXPECT_EQ(readSlotFile(path("save4.sav"), lines), SlotFileState::Ok);
    EXPECT_EQ(lines.size(), kSlotLineCount);
    EXPECT_EQ(lines[1], "big");
}

TEST(SlotPath, PrefixNumberAndExtension) {
    // slotPath appends the number and ".sav" straight onto the prefix, adding no separator.
    EXPECT_EQ(slotPath("/app/User Settings/save", 4), "/app/User Settings/save4.sav");
}

TEST_F(SlotFolder, FailedSaveKeepsTheEarlierSlot) {
    // A slot whose temporary file cannot be created: the name is as long as a
    // file name may be, so the temporary name beside it is too long.
    std::string name = "save" + std::string(247, 'x') + ".sav";
    // 4 + 247 + 4 = 255 characters.
    ASSERT_EQ(name.size(), 255u);
    std::string old = joinCrlf(encodeSlot(SettingsModel::defaults(), "Save File #3", "Old and good"));
    {
        std::ofstream out(path(name), std::ios::binary);
        out << old;
        ASSERT_TRUE(out.good());
    }
    SettingsModel changed = SettingsModel::defaults();
    changed.values["Check0"] = 1;
    // writeSlotFile returns an empty value on success. On failure it returns a value naming the
    // file by its bare name, not its folder, with a non-empty reason.
    auto failure = writeSlotFile(path(name), encodeSlot(changed, "Save File #3", "New"));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->name, name);
    EXPECT_FALSE(failure->reason.empty());
    std::string now;
    // The earlier bytes must still be there unchanged after the refused save.
    ASSERT_TRUE(readFile(path(name), now));
    EXPECT_EQ(now, old);
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{name});  // no temporary file left behind
}

TEST_F(SlotFolder, SaveOverAFolderFailsAndLeavesIt) {
    fs::create_directory(path("save7.sav"));
    // A set result means the save failed. It refuses to replace a folder and leaves it in place
    // with nothing beside it.
    EXPECT_TRUE(writeSlotFile(path("save7.sav"), encodeSlot(SettingsModel::defaults(), "Save File #7", "x")));
    EXPECT_TRUE(fs::is_directory(path("save7.sav")));
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{"save7.sav"});
}

TEST_F(SlotFolder, SaveReplacesTheWholeFile) {
    // The 5000 bytes of filler are longer than the new slot, so a save that only overwrote the
    // start would leave trailing bytes and break the equality below.
    ASSERT_TRUE(writeFileAtomic(path("save2.sav"), std::string(5000, 'z')));
    auto lines = encodeSlot(SettingsModel::defaults(), "Save File #2", "Fresh");
    auto failure = writeSlotFile(path("save2.sav"), lines);
    // The reason is streamed only if the assertion trips; on success failure is empty.
    ASSERT_FALSE(failure) << failure->reason;
    std::string now;
    ASSERT_TRUE(readFile(path("save2.sav"), now));
    EXPECT_EQ(now, joinCrlf(lines));
}
