/*
 * Checks dv::averageText, which sums decimal texts, divides by a count and writes the result as
 * text. A parameterised suite runs each AverageCase through it. A plain test expects false, with
 * the output left as it was, for malformed texts, no values and a zero divisor.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "results/DecimalMath.h"

namespace {

// One case of the suite: the texts summed, the divisor, and the exact text the average must come
// out as.
struct AverageCase {
    std::vector<std::string> values;
    int divisor;
    std::string expected;
};

// Shown in test names and failures: "37.9+38.2+38.1 / 3".
void PrintTo(const AverageCase& c, std::ostream* os) {
    // Joins the values with "+", with none before the first.
    for (std::size_t i = 0; i < c.values.size(); ++i) *os << (i ? "+" : "") << c.values[i];
    *os << " / " << c.divisor;
}

class DecimalAverage : public ::testing::TestWithParam<AverageCase> {};

TEST_P(DecimalAverage, RoundsHalvesToEvenInShortestForm) {
    const auto& c = GetParam();
    std::string out;
    // ASSERT ends the case here if averageText refuses, so out is never compared after a failure.
    ASSERT_TRUE(dv::averageText(c.values, c.divisor, out));
    EXPECT_EQ(out, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalAverage,
    ::testing::Values(
        AverageCase{{"37.9", "38.2", "38.1"}, 3, "38.07"},       // 38.0666..
        AverageCase{{"25.1", "25.3", "25.2"}, 3, "25.2"},        // exactly 25.2
        AverageCase{{"137.9", "138.2", "138.1"}, 3, "138.07"},
        AverageCase{{"5.2", "5.3"}, 2, "5.25"},
        AverageCase{{"38", "38.0", "37.99", "38.01"}, 4, "38"},
        AverageCase{{"137.9", "7.9"}, 2, "72.9"},
        AverageCase{{"37.9"}, 1, "37.9"},
        // Exact halves: the even neighbour wins. Binary doubles put
        // (10.05 + 10.06) / 2 below 10.055 and (10.06 + 10.07) / 2 above
        // 10.065, so they would print 10.05 and 10.07.
        AverageCase{{"10.05", "10.06"}, 2, "10.06"},
        AverageCase{{"10.06", "10.07"}, 2, "10.06"},
        AverageCase{{"0.125"}, 1, "0.12"},
        AverageCase{{"0.135"}, 1, "0.14"},
        AverageCase{{"0.1251"}, 1, "0.13"},
        AverageCase{{"99.995"}, 1, "100"},
        AverageCase{{"0.004"}, 1, "0"},
        AverageCase{{".5", "1."}, 2, "0.75"},
        AverageCase{{"123456789012345678901234567890.1", "0.1"}, 2, "61728394506172839450617283945.1"}));

TEST(DecimalAverage, RefusesTextsThatAreNoDecimalNumbers) {
    // Each bad text follows a valid "37.9", so the refusal must come from the bad one alone.
    for (const std::string bad : {"", "inf", "-1.5", "1,5", "1.2.3", " 37.9", "3e2", "."}) {
        std::string out = "unchanged";
        EXPECT_FALSE(dv::averageText({"37.9", bad}, 2, out)) << bad;
        EXPECT_EQ(out, "unchanged");
    }
    std::string out;
    EXPECT_FALSE(dv::averageText({}, 1, out));
    EXPECT_FALSE(dv::averageText({"1"}, 0, out));
}

} // namespace
