// Reading the game's install path from the registry (HKEY_LOCAL_MACHINE): the
// games' installers were 32-bit programs, so their values live in the 32-bit
// view of the registry; values of other installers may be in the 64-bit view.
#include <gtest/gtest.h>

#include <random>

#include "platform/ProgramStart.h"
#include "platform/Registry.h"

#ifdef _WIN32
#include <windows.h>
#endif

using namespace dv;

#ifdef _WIN32

namespace {

// Runs Windows' reg.exe with `arguments`; false when it fails (writing under
// HKEY_LOCAL_MACHINE needs an administrator).
bool reg(const std::string& arguments) {
    int code = -1;
    bool timedOut = false;
    return runAndWait("reg " + arguments, "", 30, code, timedOut) && code == 0;
}

// A key of the test's own, written with reg.exe in either view and removed
// from both at the end.
struct TestKey {
    std::string key = "Software\\Druvalo Test " + std::to_string(std::random_device{}());

    ~TestKey() {
        reg("delete \"HKLM\\" + key + "\" /f /reg:32");
        reg("delete \"HKLM\\" + key + "\" /f /reg:64");
    }
    bool add(int view, const std::string& name, const std::string& type, const std::string& data) const {
        return reg("add \"HKLM\\" + key + "\" /v \"" + name + "\" /t " + type + " /d \"" + data + "\" /f /reg:" +
                   std::to_string(view));
    }
};

} // namespace

TEST(Registry, The32BitViewFirstThenThe64BitView) {
    TestKey k;
    if (!k.add(64, "Both", "REG_SZ", "C:\\Games\\64\\quake3.exe"))
        GTEST_SKIP() << "the registry cannot be written here (it needs an administrator)";
    ASSERT_TRUE(k.add(32, "Both", "REG_SZ", "C:\\Games\\32\\quake3.exe"));
    ASSERT_TRUE(k.add(32, "Only32", "REG_SZ", "C:\\Program Files\\Quake III Arena\\quake3.exe"));
    ASSERT_TRUE(k.add(64, "Only64", "REG_SZ", "D:\\Jeux vidéo\\WolfMP.exe"));

    struct Case {
        const char* value;
        RegistryValue::Kind kind;
        const char* text;
    };
    const Case cases[] = {
        {"Both", RegistryValue::Kind::String, "C:\\Games\\32\\quake3.exe"},
        {"Only32", RegistryValue::Kind::String, "C:\\Program Files\\Quake III Arena\\quake3.exe"},
        {"Only64", RegistryValue::Kind::String, "D:\\Jeux vidéo\\WolfMP.exe"},
        {"Neither", RegistryValue::Kind::Missing, ""},
    };
    for (const Case& c : cases) {
        RegistryValue v = readLocalMachineValue(k.key, c.value);
        EXPECT_EQ(v.kind, c.kind) << c.value;
        EXPECT_EQ(v.text, c.text) << c.value;
    }
    EXPECT_EQ(readLocalMachineValue(k.key + "\\Missing", "Both").kind, RegistryValue::Kind::Missing);
}

TEST(Registry, ExpandableTextIsExpandedOtherTypesAreNoText) {
    TestKey k;
    if (!k.add(32, "Expand", "REG_EXPAND_SZ", "%DRUVALO_TEST_GAMES%\\quake3.exe"))
        GTEST_SKIP() << "the registry cannot be written here (it needs an administrator)";
    ASSERT_TRUE(k.add(32, "Number", "REG_DWORD", "42"));
    ASSERT_TRUE(k.add(32, "Bytes", "REG_BINARY", "0102"));
    ASSERT_TRUE(SetEnvironmentVariableW(L"DRUVALO_TEST_GAMES", L"E:\\Spiele"));

    RegistryValue expand = readLocalMachineValue(k.key, "Expand");
    EXPECT_EQ(expand.kind, RegistryValue::Kind::String);
    EXPECT_EQ(expand.text, "E:\\Spiele\\quake3.exe");
    RegistryValue number = readLocalMachineValue(k.key, "Number");
    EXPECT_EQ(number.kind, RegistryValue::Kind::Number);
    EXPECT_EQ(number.number, 42u);
    EXPECT_EQ(readLocalMachineValue(k.key, "Bytes").kind, RegistryValue::Kind::Other);
}

#else

TEST(Registry, IsEmptyOffWindows) {
    EXPECT_EQ(readLocalMachineValue("SOFTWARE\\Id\\Quake III Arena", "INSTALLEXEPATH").kind,
              RegistryValue::Kind::Missing);
}

#endif
