// Run-to-run spread: sample standard deviation, coefficient of variation and
// the noisy flag (3 % or more) over a table of value sets.
#include <gtest/gtest.h>

#include "results/RunSpread.h"

namespace dv {
namespace {

// One row holds the input texts, whether a spread can be worked out, the expected deviation and CV
// as two-decimal text, and the noisy flag.
struct SpreadCase {
    const char* name;
    std::vector<std::string> values;
    bool known;
    const char* stddev;  // two decimals, when known
    const char* cv;
    bool noisy;
};

TEST(SpreadTest, TableOfValueSets) {
    // Worked example for 100, 97, 103: the mean is 100 and the squared deviations sum to 18.
    // Divided by n-1 = 2 that gives 9, so the deviation is 3.00 and the CV 3.00 %, which reaches
    // the bound and is noisy. For 50 and 60 the deviation is sqrt(50) = 7.07 and the CV 7.07/55 =
    // 12.86 %. Fewer than two values, an unreadable or signed value, or a zero mean give known =
    // false.
    const SpreadCase cases[] = {
        {"steady three runs", {"37.9", "38.2", "38.1"}, true, "0.15", "0.40", false},
        {"exactly three percent is noisy", {"100", "97", "103"}, true, "3.00", "3.00", true},
        {"just under three percent", {"100", "97.01", "102.99"}, true, "2.99", "2.99", false},
        {"two far apart runs", {"50", "60"}, true, "7.07", "12.86", true},
        {"identical runs", {"45.0", "45.0", "45.0"}, true, "0.00", "0.00", false},
        {"blanks around values", {" 137.9", "7.9 "}, true, "91.92", "126.10", true},
        {"one run has no spread", {"40.1"}, false, "", "", false},
        {"no runs", {}, false, "", "", false},
        {"a value that is no number", {"38.0", "abc"}, false, "", "", false},
        {"a signed value", {"38.0", "-38.0"}, false, "", "", false},
        {"zero frame rates", {"0", "0.0"}, false, "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunSpread s = runSpread(c.values);
        EXPECT_EQ(s.known, c.known);
        EXPECT_EQ(s.noisy, c.noisy);
        if (c.known) {
            EXPECT_EQ(fixed2(s.stddev), c.stddev);
            EXPECT_EQ(fixed2(s.cvPercent), c.cv);
        }
    }
}

TEST(SpreadTest, SampleNotPopulationDeviation) {
    // 2 and 4: sample deviation sqrt(2) = 1.414..., population deviation 1.
    RunSpread s = runSpread({"2", "4"});
    ASSERT_TRUE(s.known);
    EXPECT_NEAR(s.stddev, 1.41421356, 1e-6);
    EXPECT_NEAR(s.mean, 3.0, 1e-12);
}

TEST(SpreadTest, DecimalTextsAreReadStrictly) {
    double v = 0;
    EXPECT_TRUE(parseDecimal("37.9", v));
    EXPECT_DOUBLE_EQ(v, 37.9);
    EXPECT_TRUE(parseDecimal(" 120 ", v));
    EXPECT_DOUBLE_EQ(v, 120);
    EXPECT_TRUE(parseDecimal(".5", v));
    // Only digits with at most one point and blanks around them pass. Signs, exponents, commas,
    // inf/nan and trailing units are refused.
    for (const char* bad : {"", " ", ".", "1.2.3", "1e3", "+5", "37,9", "inf", "nan", "12fps"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parseDecimal(bad, v));
    }
}

TEST(SpreadTest, FixedTwoDecimalsNeverNegativeZero) {
    EXPECT_EQ(fixed2(5.3323), "5.33");
    EXPECT_EQ(fixed2(-2.1), "-2.10");
    // -0.001 rounds to zero and prints without a minus sign.
    EXPECT_EQ(fixed2(-0.001), "0.00");
    EXPECT_EQ(fixed2(1234.5), "1234.50");
}

} // namespace
} // namespace dv
