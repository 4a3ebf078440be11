// `inkfront sim`'s result line and object name a creative stage as such, not as the regular stage
// of the same number.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "headless/child_process.h"

using namespace inkfront::headless;

namespace {

// Runs the program twice for each row, first for the text line and then with --json added.
TEST(SimCliTest, TheResultSaysWhetherTheStageIsRegularOrCreative) {
    // The creative field is 0 for a regular stage and the creative number otherwise.
    const struct {
        std::vector<std::string> args;
        std::string line;
        int creative;
    } rows[] = {
        {{"--stage", "2"}, "stage 2 level 2 result timeout frames 5\n", 0},
        {{"--creative", "2"}, "creative 2 level 2 result timeout frames 5\n", 2},
    };
    for (const auto& r : rows) {
        // Five frames are too few to decide a level, which gives the fixed "timeout frames 5".
        std::vector<std::string> args = {"sim", "--max-frames", "5"};
        args.insert(args.end(), r.args.begin(), r.args.end());
        ChildResult text = RunChild(INKFRONT_PROGRAM, args);
        ASSERT_EQ(text.exitCode, 0) << r.line;
        // The whole output is compared, so an extra line would fail too.
        EXPECT_EQ(text.out, r.line);
        args.push_back("--json");
        ChildResult json = RunChild(INKFRONT_PROGRAM, args);
        ASSERT_EQ(json.exitCode, 0) << r.line;
        nlohmann::json j = nlohmann::json::parse(json.out);
        EXPECT_EQ(j.at("creative"), r.creative) << r.line;
        // Both rows report stage 2; creative is what tells them apart.
        EXPECT_EQ(j.at("stage"), 2);
    }
}

}  // namespace
