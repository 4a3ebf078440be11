// Shards of a balance run: K/N specs, slices that cover every run once, and the merge of shard
// files, which refuses files that do not belong together.
#include "headless/balance_shard.h"

#include <gtest/gtest.h>

using namespace inkfront::headless;

namespace {

TEST(BalanceShardTest, SpecsAndSlices) {
    EXPECT_EQ(ParseShard("0/4").index, 0);
    EXPECT_EQ(ParseShard("3/4").count, 4);
    // K counts from 0 and must stay below N; both numbers are needed, with nothing before or after
    // them.
    for (const char* bad : {"4/4", "5/4", "0/0", "1", "-1/4", "a/4", "1/", "/4", "1/4/2"})
        EXPECT_THROW(ParseShard(bad), std::invalid_argument) << bad;
    // Every run in exactly one slice, the slices within one run of each other's size.
    for (size_t total : {0u, 1u, 7u, 30u})
        for (int count : {1, 3, 4, 8}) {
            // Each slice must begin where the one before ended. Starting at 0 and ending at the
            // total, the slices then leave no gap and share no run.
            size_t next = 0;
            for (int k = 0; k < count; ++k) {
                auto [first, last] = ShardSlice(total, {k, count});
                EXPECT_EQ(first, next);
                // 7 runs in 3 slices allow at most 3 in each. With 1 run and 4 shards some slices
                // are empty, which is valid.
                EXPECT_LE(last - first, total / count + 1);
                next = last;
            }
            EXPECT_EQ(next, total) << total << " " << count;
        }
}

// Makes n outcomes that can be told apart: the seed is i + 1, so a run that is lost, repeated or
// out of place shows up in the comparison.
std::vector<BalanceOutcome> Outcomes(size_t n) {
    std::vector<BalanceOutcome> out;
    for (size_t i = 0; i < n; ++i) {
        BalanceOutcome o;
        o.run = {static_cast<int>(i % 3) + 1, 0, i + 1, "regular", {{"SoliderHp", "150"}}};
        o.result.result = i % 2 ? "win" : "lose";
        o.result.frames = 100 + static_cast<int>(i);
        // Most of these values have no exact short decimal form, so they test that a float
        // survives being written to text and read back.
        o.result.gaugeSpent = 0.1f * static_cast<float>(i);
        // These hashes are far above 2^53, so they would lose their last digits if they passed
        // through a double on the way.
        o.result.stateHash = 0x1234567890abcdefull + i;
        // The fifth outcome is a failed run: it keeps its run, has an empty result and carries a
        // failure text, so failures go through the merge too.
        if (i == 4) o = {o.run, {}, "inkfront sim exited with status 2"};
        out.push_back(o);
    }
    return out;
}

// The bad-merge cases search the shard text for pieces of this plan, such as [1,2,3] and "150", so
// a change here has to be made there too.
const nlohmann::json kPlan = {{"sweep", {{"SoliderHp", {"150"}}}}, {"seeds", {1, 2, 3}}};

/// The shard files of `outcomes` cut into `count` slices.
std::vector<ShardFile> Shards(const std::vector<BalanceOutcome>& outcomes, int count,
                              const nlohmann::json& plan = kPlan) {
    std::vector<ShardFile> files;
    for (int k = 0; k < count; ++k) {
        auto [first, last] = ShardSlice(outcomes.size(), {k, count});
        std::vector<BalanceOutcome> slice(outcomes.begin() + first, outcomes.begin() + last);
        // Each file gets the plan, its own K/N, the total number of runs and the index of its
        // first run along with its slice.
        files.push_back({"shard" + std::to_string(k),
                         ShardLines(plan, {k, count}, outcomes.size(), first, slice)});
    }
    return files;
}

TEST(BalanceShardTest, MergedShardsGiveBackEveryOutcomeInOrder) {
    const auto outcomes = Outcomes(10);
    auto files = Shards(outcomes, 4);
    // The order must come from what the files say about themselves, not from their place in the
    // list.
    std::swap(files[0], files[2]);  // in any order
    const auto merged = MergeShards(files);
    ASSERT_EQ(merged.size(), outcomes.size());
    for (size_t i = 0; i < merged.size(); ++i) {
        EXPECT_EQ(merged[i].run.seed, outcomes[i].run.seed);
        EXPECT_EQ(merged[i].run.skill, "regular");
        EXPECT_EQ(merged[i].run.sweep, outcomes[i].run.sweep);
        EXPECT_EQ(merged[i].failure, outcomes[i].failure);
        EXPECT_EQ(merged[i].result.frames, outcomes[i].result.frames);
        // An exact comparison, with no tolerance: the merge must give back the same float.
        EXPECT_EQ(merged[i].result.gaugeSpent, outcomes[i].result.gaugeSpent);
        EXPECT_EQ(merged[i].result.stateHash, outcomes[i].result.stateHash);
    }
    EXPECT_EQ(BalanceJsonLines(Summarize(merged)), BalanceJsonLines(Summarize(outcomes)));
}

// One way to break a good set of shard files: spoil changes the set in place, and says is text the
// refusal must contain.
struct BadMerge {
    const char* name;
    const char* says;
    void (*spoil)(std::vector<ShardFile>&);
};

class BadMergeTest : public ::testing::TestWithParam<BadMerge> {};

TEST_P(BadMergeTest, IsRefusedWithOneLine) {
    auto files = Shards(Outcomes(10), 3);
    // Runs outside the try block, so an error in the spoiling itself fails the test and is not
    // taken for a refusal by MergeShards.
    GetParam().spoil(files);
    try {
        MergeShards(files);
        // Reached only if the merge accepts the spoiled files.
        FAIL() << GetParam().name;
    } catch (const std::invalid_argument& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find(GetParam().says), std::string::npos) << what;
        EXPECT_EQ(what.find('\n'), std::string::npos) << what;
    }
}

void ReplaceIn(std::string& text, const std::string& from, const std::string& to) {
    // Changes the first match only. If the text is not found, replace throws std::out_of_range, so
    // a case that no longer changes anything fails loudly.
    text.replace(text.find(from), from.size(), to);
}

// The 10 runs are cut in 3, and shard0 holds 3 of them. Cutting it short searches back from just
// before the final newline, which removes the whole last line and leaves 2 runs. These names
// contain spaces, which is fine because they are only printed and do not name the tests.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadMergeTest,
    ::testing::Values(
        BadMerge{"other sweep", "shard1 belongs to another sweep than shard0",
                 [](auto& f) { ReplaceIn(f[1].text, "\"150\"", "\"200\""); }},
        BadMerge{"other plan", "shard1 belongs to another balance run than shard0",
                 [](auto& f) { ReplaceIn(f[1].text, "[1,2,3]", "[1,2]"); }},
        BadMerge{"other version", "shard2 comes from inkfront 0.0.0-other",
                 [](auto& f) {
                     ReplaceIn(f[2].text, "\"version\":\"" INKFRONT_VERSION "\"",
                               "\"version\":\"0.0.0-other\"");
                 }},
        BadMerge{"repeated", "shard1 and shard2 are both shard 1/3",
                 [](auto& f) {
                     // The file keeps its own name and takes shard1's content, so the message has
                     // to name both files and the shard they both claim to be.
                     f[2] = {"shard2", f[1].text};
                 }},
        BadMerge{"missing shard", "shard 2/3 is missing", [](auto& f) { f.pop_back(); }},
        BadMerge{"cut short", "shard0 ends after 2 of its 3 runs",
                 [](auto& f) { f[0].text.erase(f[0].text.rfind('\n', f[0].text.size() - 2) + 1); }},
        BadMerge{"not a shard", "shard0 is not a balance shard file",
                 [](auto& f) { f[0].text = "stage 1 ...\n"; }},
        BadMerge{"none", "--merge wants the shard files", [](auto& f) { f.clear(); }}));

}  // namespace
