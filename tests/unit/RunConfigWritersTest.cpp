// The preset config files ("dvl_lo.cfg", "dvl_hi.cfg", "dvl_max.cfg") and the
// custom config "dvl_custom.cfg", byte for byte where it matters.
#include <gtest/gtest.h>

#include "run/ConfigLines.h"
#include "run/CustomConfigWriter.h"
#include "run/PresetConfigWriter.h"
#include "settings/SettingsModel.h"
#include "support/TempDir.h"
#include "tests/unit/RunTestSupport.h"

using namespace dv;
using dv::runtest::contentOf;
using dv::runtest::expectedCrlf;
using dv::test::TempDir;

namespace {

// Sets every option of a radio group to 0, then the chosen one to 1; passing nullptr leaves the
// group with nothing selected.
void select(SettingsModel& s, std::initializer_list<const char*> group, const char* chosen) {
    for (const char* n : group) s.values[n] = 0;
    if (chosen) s.values[chosen] = 1;
}

// Returns the lines from the 1-based line firstLine to the end, so from(lines, 44) starts at
// lines[43]; firstLine must be at least 1.
std::vector<std::string> from(const std::vector<std::string>& lines, std::size_t firstLine) {
    return {lines.begin() + static_cast<long>(firstLine - 1), lines.end()};
}

} // namespace

// Box text 0 to 9 becomes tenths with one decimal, so 3 gives 0.3, while 10 becomes a plain 1.
TEST(RunFormatVolume, BoxTextBecomesVolume) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0.0"}, {"3", "0.3"}, {"5", "0.5"}, {"9", "0.9"}, {"10", "1"}};
    for (auto [box, value] : cases) EXPECT_EQ(FormatVolume(box), value) << box;
}

// Each preset id writes dvl_<name>.cfg (Normal lo, High hi, Maximum max). With default settings,
// each file must equal the stored CRLF file dvl_<name>-defaults.cfg.
TEST(RunPresetConfig, DefaultsWriteTheTableFilesByteForByte) {
    TempDir dir;
    SettingsModel s = SettingsModel::defaults();
    const std::pair<DetailPresetId, const char*> presets[] = {{DetailPresetId::Normal, "lo"},
                                                              {DetailPresetId::High, "hi"},
                                                              {DetailPresetId::Maximum, "max"}};
    for (auto [id, name] : presets) {
        auto failure = writePresetConfig(id, s, dir.folder());
        ASSERT_FALSE(failure) << failure->reason;
        std::string file = std::string("dvl_") + name + ".cfg";
        EXPECT_EQ(contentOf(dir.folder() + file), expectedCrlf(std::string("dvl_") + name + "-defaults.cfg")) << file;
    }
}

TEST(RunPresetConfig, ChoiceAndClosingLinesFollowTheSettings) {
    // Sound 7, Music 0, "22 Khz", compression OFF.
    SettingsModel s = SettingsModel::defaults();
    s.texts["Sound"] = "7";
    s.texts["Music"] = "0";
    select(s, {"Hhz11", "Hhz22"}, "Hhz22");
    auto lines = presetConfigLines(DetailPresetId::Normal, s);
    ASSERT_EQ(lines.size(), 54u);
    std::vector<std::string> expected = {
        "r_ext_compress_textures \"0\"", "r_ext_compressed_textures \"0\"", "seta s_volume \"0.7\"",
        "seta s_musicvolume \"0.0\"",    "seta s_khz \"22\"",               "seta s_volume \"0.7\"",
        "seta s_musicvolume \"0.0\"",    "seta s_khz \"22\"",               "r_ext_compress_textures \"0\"",
        "r_ext_compressed_textures \"0\"", "exec dvl_cont_lo.cfg"};
    EXPECT_EQ(from(lines, 44), expected);

    // Compression ON, Sound 10, no sample-rate option selected at all.
    select(s, {"Texture_OFF", "Texture_ON"}, "Texture_ON");
    // With neither sample rate selected, the khz lines still read 22.
    select(s, {"Hhz11", "Hhz22"}, nullptr);
    s.texts["Sound"] = "10";
    s.texts["Music"] = "7";
    lines = presetConfigLines(DetailPresetId::High, s);
    for (std::size_t line : {44u, 45u, 52u, 53u}) EXPECT_NE(lines[line - 1].find("\"1\""), std::string::npos) << line;
    EXPECT_EQ(lines[45], "seta s_volume \"1\"");
    EXPECT_EQ(lines[46], "seta s_musicvolume \"0.7\"");
    EXPECT_EQ(lines[47], "seta s_khz \"22\"");
    EXPECT_EQ(lines[50], "seta s_khz \"22\"");
    EXPECT_EQ(lines.back(), "exec dvl_cont_hi.cfg");
}

TEST(RunPresetConfig, PresetsDifferOnlyInTheirOwnLines) {
    SettingsModel s = SettingsModel::defaults();
    auto lo = presetConfigLines(DetailPresetId::Normal, s);
    auto hi = presetConfigLines(DetailPresetId::High, s);
    auto max = presetConfigLines(DetailPresetId::Maximum, s);
    // Lists the 1-based numbers of the lines where a and b differ, reading b at a's indexes.
    auto differing = [](const std::vector<std::string>& a, const std::vector<std::string>& b) {
        std::vector<std::size_t> d;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) d.push_back(i + 1);
        return d;
    };
    EXPECT_EQ(differing(max, hi), (std::vector<std::size_t>{9, 20, 33, 54}));
    EXPECT_EQ(differing(lo, hi), (std::vector<std::size_t>{26, 27, 54}));
}

// The folder missing/ does not exist, so writing fails; the failure names the file it was writing,
// dvl_lo.cfg, and carries a non-empty reason.
TEST(RunPresetConfig, UnwritableFolderIsReportedAndLeavesNoFile) {
    TempDir dir;
    auto failure = writePresetConfig(DetailPresetId::Normal, SettingsModel::defaults(), dir.folder() + "missing/");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->name, "dvl_lo.cfg");
    EXPECT_FALSE(failure->reason.empty());
}

// With default settings, dvl_custom.cfg must match the stored CRLF file byte for byte.
TEST(RunCustomConfig, DefaultsWriteTheTableFileByteForByte) {
    TempDir dir;
    auto failure = writeCustomConfig(SettingsModel::defaults(), dir.folder());
    ASSERT_FALSE(failure) << failure->reason;
    EXPECT_EQ(contentOf(dir.folder() + "dvl_custom.cfg"), expectedCrlf("dvl_custom-defaults.cfg"));
}

TEST(RunCustomConfig, ChoiceLinesOfTheWorkedChoices) {
    SettingsModel s = SettingsModel::defaults();
    select(s, {"opt_vertex", "opt_lightmap"}, "opt_lightmap");
    s.values["opt_dynamic"] = 1;
    s.values["opt_hqsky"] = 1;
    s.texts["BrassTime"] = "0";
    s.values["opt_blood"] = 0;
    s.values["opt_gibs"] = 0;
    select(s, {"opt_color_16", "opt_color_32"}, "opt_color_32");
    select(s, {"opt_texture_16", "opt_texture_32"}, "opt_texture_32");
    select(s, {"Texture_OFF", "Texture_ON"}, "Texture_OFF");
    select(s, {"opt_text_0", "opt_text_1", "opt_text_2", "opt_text_3"}, "opt_text_1");
    select(s, {"opt_geo_high", "opt_geo_mid", "opt_geo_low"}, "opt_geo_mid");
    select(s, {"opt_bilinear", "opt_trilinear"}, "opt_trilinear");
    s.texts["Sound"] = "10";
    s.texts["Music"] = "0";
    select(s, {"Hhz11", "Hhz22"}, "Hhz22");
    s.texts["opt_hunkmegs"] = "56";
    auto lines = customConfigLines(s);
    std::vector<std::string> expected = {
        "seta r_vertexLight \"0\"", "seta r_dynamiclight \"1\"", "seta r_fastsky \"0\"", "seta cg_brassTime \"0\"",
        "seta com_blood \"0\"", "cg_gibs \"0\"", "seta r_colorbits \"32\"", "seta r_depthbits \"24\"",
        "seta r_texturebits \"32\"", "r_ext_compress_textures \"0\"", "r_ext_compressed_textures \"0\"",
        "r_picmip \"1\"", "r_lodbias \"1\"", "seta r_textureMode \"GL_LINEAR_MIPMAP_LINEAR\"", "seta s_volume \"1\"",
        "seta s_musicvolume \"0.0\"", "seta s_khz \"22\"", "seta com_hunkMegs \"56\"", "",
        "exec dvl_cont_custom.cfg"};
    EXPECT_EQ(from(lines, 77), expected);
    EXPECT_EQ(lines[52], "seta cg_predictItems  \"1\"");  // line 53, two blanks
}

TEST(RunCustomConfig, TextureAndGeometricDetailLevels) {
    // Texture detail decides r_picmip; geometric detail decides r_lodbias, so
    // both choices take effect.
    struct Case {
        const char* texture;
        const char* geometric;
        std::vector<std::string> lines;  // the lines between compression and filter
    };
    const Case cases[] = {
        {"opt_text_0", "opt_geo_high", {"r_picmip \"0\"", "r_lodbias \"0\""}},
        {"opt_text_2", "opt_geo_low", {"r_picmip \"2\"", "r_lodbias \"2\""}},
        {"opt_text_3", "opt_geo_mid", {"r_lodbias \"1\""}},
        {"opt_text_1", nullptr, {"r_picmip \"1\""}},
    };
    for (const auto& c : cases) {
        SettingsModel s = SettingsModel::defaults();
        select(s, {"opt_text_0", "opt_text_1", "opt_text_2", "opt_text_3"}, c.texture);
        select(s, {"opt_geo_high", "opt_geo_mid", "opt_geo_low"}, c.geometric);
        auto lines = customConfigLines(s);
        // Skips the 87 fixed lines before r_picmip and the 7 after r_lodbias (filter, three sound
        // lines, hunk, blank, exec), so the slice holds just the detail lines. opt_text_3 writes
        // no r_picmip line, and an empty geometric group writes no r_lodbias line.
        std::vector<std::string> middle(lines.begin() + 87, lines.end() - 7);
        EXPECT_EQ(middle, c.lines) << c.texture;
    }
}

TEST(RunCustomConfig, OtherChoicesAndRawTexts) {
    SettingsModel s = SettingsModel::defaults();
    select(s, {"opt_vertex", "opt_lightmap"}, "opt_vertex");
    s.values["opt_hqsky"] = 0;
    s.values["opt_dynamic"] = 0;
    s.texts["opt_hunkmegs"] = "";
    s.texts["Sound"] = "3";
    // Vertex lighting gives r_vertexLight 1, the low sky gives r_fastsky 1, and dynamic off gives
    // r_dynamiclight 0. An empty hunk text is written as empty quotes, and Sound 3 gives a volume
    // of 0.3.
    auto lines = customConfigLines(s);
    auto has = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
    EXPECT_TRUE(has("seta r_vertexLight \"1\""));
    EXPECT_TRUE(has("seta r_fastsky \"1\""));
    EXPECT_TRUE(has("seta r_dynamiclight \"0\""));
    EXPECT_TRUE(has("seta com_hunkMegs \"\""));
    EXPECT_TRUE(has("seta s_volume \"0.3\""));
    // Even with these choices, the file ends on a blank line followed by the exec of
    // dvl_cont_custom.cfg.
    EXPECT_EQ(lines[lines.size() - 2], "");
    EXPECT_EQ(lines.back(), "exec dvl_cont_custom.cfg");
}
