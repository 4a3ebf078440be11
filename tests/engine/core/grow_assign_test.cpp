// GrowAssign: a kept list refilled with contents one longer each time reallocates only now and
// then, and always holds exactly what it was given.
#include "engine/core/grow_assign.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(GrowAssignTest, ContentsGrowingByOneReallocateOnlyAFewTimes) {
    std::vector<int> source;
    std::vector<int> kept;
    int reallocations = 0;
    for (int n = 1; n <= 1000; ++n) {
        source.push_back(n * 7);
        const int* before = kept.data();
        const size_t room = kept.capacity();
        GrowAssign(kept, std::span<const int>(source));
        if (kept.capacity() != room || (before && kept.data() != before)) ++reallocations;
        ASSERT_EQ(kept, source) << "after " << n << " elements";
    }
    // Twofold growth: about log2(1000) times; assign alone would take a new block each time.
    EXPECT_LE(reallocations, 11);
}

TEST(GrowAssignTest, ShorterContentsKeepTheRoom) {
    std::vector<int> kept;
    GrowAssign(kept, std::span<const int>(std::vector<int>(50, 1)));
    const size_t room = kept.capacity();
    const std::vector<int> shorter{4, 5, 6};
    GrowAssign(kept, std::span<const int>(shorter));
    EXPECT_EQ(kept, shorter);
    EXPECT_EQ(kept.capacity(), room);
    GrowAssign(kept, std::span<const int>());
    EXPECT_TRUE(kept.empty());
}

}  // namespace
}  // namespace engine
