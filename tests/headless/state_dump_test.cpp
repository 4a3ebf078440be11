// State dumps: a replay's dumps read back as written and compare equal on a second play; a
// changed stroke is named at the frame it first shows, with the object, field and both values;
// dumps of other shapes and bad files are told apart.
#include "headless/state_dump.h"

#include <gtest/gtest.h>

#include <sstream>

#include "headless/replay.h"

using namespace inkfront::headless;

namespace {

const std::string kStage6 = std::string(INKFRONT_TEST_DATA) + "/stage6_bot.json";

/// The dumps of `replay` played again, after each frame of play in [first, last].
std::vector<StateDump> DumpsOf(const Replay& replay, int first, int last) {
    std::vector<StateDump> dumps;
    VerifyReplay(replay, [&](const HC::Main& main, int frames) {
        if (frames >= first && frames <= last) dumps.push_back(DumpState(main, frames));
    });
    return dumps;
}

TEST(StateDumpTest, ReadsBackAsWrittenAndASecondPlayGivesTheSame) {
    const Replay replay = Replay::Load(kStage6);
    const std::vector<StateDump> first = DumpsOf(replay, 100, 101);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_GT(first[0].lines.size(), 100u);
    std::stringstream text;
    for (const StateDump& d : first) WriteStateDump(text, d);
    const std::vector<StateDump> read = ReadStateDumps(text, "dump.txt");
    ASSERT_EQ(read.size(), 2u);
    const std::vector<StateDump> second = DumpsOf(replay, 100, 101);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(read[i].frame, first[i].frame);
        EXPECT_EQ(read[i].lines, first[i].lines);
        EXPECT_FALSE(FirstDifference(read[i], second[i]));
    }
}

TEST(StateDumpTest, AChangedStrokeIsNamedWhereItFirstShows) {
    const Replay replay = Replay::Load(kStage6);
    Replay changed = replay;
    // The last stroke moved sideways, from its first frame on.
    int from = 0;
    for (size_t i = 1; i < changed.pointer.entries.size(); ++i)
        if (changed.pointer.entries[i].sample.down && !changed.pointer.entries[i - 1].sample.down)
            from = changed.pointer.entries[i].frame;
    ASSERT_GT(from, 0);
    for (auto& e : changed.pointer.entries)
        if (e.frame >= from) e.sample.position.x += 40;
    const int until = (from / Replay::kHashInterval + 1) * Replay::kHashInterval;
    const std::vector<StateDump> recorded = DumpsOf(replay, from, until);
    const std::vector<StateDump> replayed = DumpsOf(changed, from, until);
    ASSERT_EQ(recorded.size(), replayed.size());
    std::optional<DumpDifference> difference;
    int frame = 0;
    for (size_t i = 0; i < recorded.size() && !difference; ++i) {
        difference = FirstDifference(recorded[i], replayed[i]);
        frame = recorded[i].frame;
    }
    // The hash shows the change at `until`; the dump shows where it began.
    ASSERT_TRUE(difference) << "no difference up to frame " << until;
    EXPECT_LE(frame, until);
    // A soldier of the stroke: an own one.
    EXPECT_NE(difference->object.find("Own"), std::string::npos) << difference->object;
    EXPECT_NE(difference->expected, difference->actual);
}

TEST(StateDumpTest, LinesOfAnotherShapeAreTold) {
    StateDump a{7, {{"A/B", "hp", "10"}, {"A/C", "hp", "5"}}};
    StateDump shorter{7, {{"A/B", "hp", "10"}}};
    StateDump other{7, {{"A/B", "hp", "10"}, {"A/D", "hp", "5"}}};
    StateDump value{7, {{"A/B", "hp", "9"}, {"A/C", "hp", "5"}}};
    auto missing = FirstDifference(a, shorter);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->object, "A/C");
    EXPECT_EQ(missing->expected, "5");
    EXPECT_EQ(missing->actual, "");
    auto another = FirstDifference(a, other);
    ASSERT_TRUE(another);
    EXPECT_EQ(another->field, "object");
    EXPECT_EQ(another->expected, "A/C hp");
    EXPECT_EQ(another->actual, "A/D hp");
    auto changed = FirstDifference(a, value);
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->object, "A/B");
    EXPECT_EQ(changed->field, "hp");
    EXPECT_EQ(changed->expected, "10");
    EXPECT_EQ(changed->actual, "9");
}

TEST(StateDumpTest, BadFilesAreRefusedWithTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "no \"frame N\""},
        {"A\thp\t1\n", ":1: a field before the first"},
        {"frame x\n", ":1: expected \"frame N\""},
        {"frame 3\nframe 2\n", ":2: frames must increase"},
        {"frame 3\nA hp 1\n", ":2: expected \"object<TAB>field<TAB>value\""},
    };
    for (const auto& [text, message] : cases) {
        std::istringstream in(text);
        try {
            ReadStateDumps(in, "d.txt");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos)
                << e.what() << " for " << text;
        }
    }
}

}  // namespace
