// Thirty levels in one process through the real reloads: the scene objects of a stage, the log
// and the resident memory stop growing after the first levels, and a stage plays alike at
// every visit.
#include "headless/soak.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

using namespace inkfront::headless;

namespace {

TEST(SoakTest, ThirtyLevelsGrowNothingPastTheFirstFew) {
    std::vector<SoakLevel> levels;
    RunSoak(30, 1, 20 * 60 * 60, [&](const SoakLevel& l) { levels.push_back(l); });
    ASSERT_EQ(levels.size(), 30u);
    // Every visit of a stage begins with as many objects as its first visit, and keeps about
    // as many log lines (those of its own level: a long run keeps no line of the levels before),
    // and, from the same seed, ends in as many frames: its battle carries nothing over.
    std::map<std::string, int> firstObjects, firstLogLines, firstFrames;
    for (const SoakLevel& l : levels) {
        SCOPED_TRACE("level " + std::to_string(l.level) + " " + l.stage);
        auto [it, first] = firstObjects.emplace(l.stage, l.objects);
        auto [lines, firstLines] = firstLogLines.emplace(l.stage, l.logLines);
        auto [frames, firstPlay] = firstFrames.emplace(l.stage, l.frames);
        if (!first) {
            EXPECT_EQ(l.objects, it->second);
            EXPECT_LE(l.logLines, 2 * lines->second);
            EXPECT_EQ(l.frames, frames->second);
        }
    }
    EXPECT_GT(levels.size(), firstObjects.size());  // some stage came again
    // Memory settles within the first pass over the stages: the later levels stay within a
    // little of the most the first twelve needed. (The address sanitizer's quarantine holds
    // freed memory on purpose, so its builds check the objects only.)
#if !defined(__SANITIZE_ADDRESS__)
    long early = 0, late = 0;
    for (size_t i = 0; i < levels.size(); ++i)
        (i < 12 ? early : late) = std::max(i < 12 ? early : late, levels[i].residentKb);
    ASSERT_GT(early, 0);
    EXPECT_LE(late, early + early / 10)
        << "resident KiB: first twelve levels at most " << early << ", later " << late;
#endif
    EXPECT_EQ(levels.back().level,
              levels.front().level + static_cast<int>(std::count_if(
                                         levels.begin(), levels.end() - 1,
                                         [](const SoakLevel& l) { return l.result == "win"; })));
}

}  // namespace
