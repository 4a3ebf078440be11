// Tuning sweeps: ranges over tuning keys in the key's stored form, the grid of several sweeps,
// and every bad sweep refused with one line.
#include "headless/balance_sweep.h"

#include <gtest/gtest.h>

using namespace inkfront::headless;

namespace {

TEST(BalanceSweepTest, RangesInTheKeysForm) {
    // Values are kept as text, in the form the key is stored in, and both ends belong to the
    // range: 100 to 300 by 50 gives five.
    SweepAxis hp = ParseSweep("SoliderHp=100:300:50");
    EXPECT_EQ(hp.key, "SoliderHp");
    EXPECT_EQ(hp.values, (std::vector<std::string>{"100", "150", "200", "250", "300"}));
    // A float step ends on its last value despite rounding; an end between steps is left out.
    EXPECT_EQ(ParseSweep("CanonAttack=0.1:0.3:0.1").values,
              (std::vector<std::string>{"0.1", "0.2", "0.3"}));
    // 2, 4 and 6 fit; the next step would be 8, past the end at 7, and 7 itself is not added.
    EXPECT_EQ(ParseSweep("SoliderGenerateCost=2:7:2").values,
              (std::vector<std::string>{"2", "4", "6"}));
    // Equal ends are a valid range of one value.
    EXPECT_EQ(ParseSweep("CanonHp=5:5:1").values, (std::vector<std::string>{"5"}));
    // The limit is inclusive: exactly 10000 points are accepted, and the refused cases below begin
    // at 10001.
    EXPECT_EQ(ParseSweep("CanonHp=1:10000:1").values.size(), kMaxSweepPoints);
}

struct BadSweep {
    const char* text;
    const char* says;
};

class BadSweepTest : public ::testing::TestWithParam<BadSweep> {};

TEST_P(BadSweepTest, IsRefusedWithOneLine) {
    try {
        // Nothing is done with the result, as only the exception matters; FAIL is reached if the
        // text is accepted.
        ParseSweep(GetParam().text);
        FAIL() << GetParam().text;
    } catch (const std::invalid_argument& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find(GetParam().says), std::string::npos) << what;
        EXPECT_EQ(what.find('\n'), std::string::npos) << what;
    }
}

// The cases cover the form, the key, the step, the direction, the size and the values.
// 100:101:0.00001 looks short but means about 100001 points. 0:300:50 is well formed and fails
// only because 0 is outside what the key takes, and a step of 0.5 fails because its key wants
// whole numbers.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSweepTest,
    ::testing::Values(BadSweep{"SoliderHp", "KEY=FROM:TO:STEP"},
                      BadSweep{"SoliderHp=1:2", "KEY=FROM:TO:STEP"},
                      BadSweep{"SoliderHp=1:2:3:4", "KEY=FROM:TO:STEP"},
                      BadSweep{"SoliderHealth=100:300:50", "is not a tuning key"},
                      BadSweep{"SoliderHp=100:300:0", "step must be above 0"},
                      BadSweep{"SoliderHp=100:300:-50", "step must be above 0"},
                      BadSweep{"SoliderHp=300:100:50", "runs backwards"},
                      BadSweep{"SoliderHp=1:10001:1", "more than 10000"},
                      BadSweep{"SoliderHp=100:101:0.00001", "more than 10000"},
                      BadSweep{"SoliderHp=0:300:50", "takes values from"},
                      BadSweep{"SoliderHp=a:3:1", "is not a number"},
                      BadSweep{"SoliderHp=1:inf:1", "is not a number"},
                      BadSweep{"SoliderGenerateCost=1:3:0.5", "whole numbers"}));

TEST(BalanceSweepTest, TheGridHasEveryCombinationTheFirstSweepSlowest) {
    // No sweeps give one empty point, not an empty grid, so a loop over the grid still runs once.
    EXPECT_EQ(SweepGrid({}), std::vector<SweepPoint>(1));
    // 2 by 3 values make 6 points. The last sweep changes fastest: points 0 to 2 hold SoliderHp at
    // 100 while CanonHp goes from 1 to 3, and point 3 moves on to 200.
    auto grid = SweepGrid({ParseSweep("SoliderHp=100:200:100"), ParseSweep("CanonHp=1:3:1")});
    ASSERT_EQ(grid.size(), 6u);
    EXPECT_EQ(grid[0], (SweepPoint{{"SoliderHp", "100"}, {"CanonHp", "1"}}));
    EXPECT_EQ(grid[2], (SweepPoint{{"SoliderHp", "100"}, {"CanonHp", "3"}}));
    EXPECT_EQ(grid[3], (SweepPoint{{"SoliderHp", "200"}, {"CanonHp", "1"}}));
    // The same key in two sweeps would give one point two values for it, so it is refused even
    // though the ranges do not overlap.
    EXPECT_THROW(SweepGrid({ParseSweep("CanonHp=1:3:1"), ParseSweep("CanonHp=5:6:1")}),
                 std::invalid_argument);
    // Each sweep is well within the limit alone, but together they make 200 * 100 = 20000 points,
    // so the size of the whole grid is checked too.
    EXPECT_THROW(SweepGrid({ParseSweep("CanonHp=1:200:1"), ParseSweep("SoliderHp=1:100:1")}),
                 std::invalid_argument);
}

}  // namespace
