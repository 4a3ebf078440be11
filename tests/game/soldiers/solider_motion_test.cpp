/*
 * Checks, bit for bit, the rotations that SoliderMotion produces. StandUpright works on a
 * transform and is judged against the Euler rotation of zero, while LookAlongCache is judged
 * against LookAlong itself. Bits turns each quaternion into integers before the comparison, so a
 * result that is merely close or equal in value does not pass.
 */
#include "game/soldiers/solider_motion.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>

#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace HC::testing {
namespace {

// Float comparison would take -0 for +0 and could not match a NaN with itself; the integer form
// tells the patterns apart. bit_cast compiles only while Quaternion has the size of four floats.
std::array<uint32_t, 4> Bits(engine::Quaternion q) {
    return std::bit_cast<std::array<uint32_t, 4>>(q);
}

TEST(SoliderMotionTest, StandUprightLeavesTheRotationOfNoTurnBitForBit) {
    const engine::Quaternion upright = engine::Quaternion::Euler(engine::Vector3::zero());
    struct Case {
        const char* name;
        engine::Quaternion start;
    };
    // -0 compares equal to 0 yet is another rotation bit pattern, so it is set too.
    const Case cases[] = {{"turned", engine::Quaternion::Euler(0, 0, 40)},
                          {"negative zero", engine::Quaternion(-0.0f, 0, 0, 1)},
                          {"upright already", upright}};
    engine::Engine eng;
    engine::SceneObject* parent = eng.CreateObject("Parent");
    engine::SceneObject* view = eng.CreateObject("View");
    view->transform()->SetParent(parent->transform(), false);
    // With the parent turned by 30, local and world rotation differ, so clearing the wrong one of
    // the two fails the checks below.
    parent->transform()->rotation(engine::Quaternion::Euler(0, 0, 30));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->transform()->localRotation(c.start);
        SoliderMotion::StandUpright(*view->transform());
        EXPECT_EQ(Bits(view->transform()->localRotation()), Bits(upright));
        EXPECT_EQ(Bits(view->transform()->rotation()), Bits(parent->transform()->rotation()));
    }
}

TEST(SoliderMotionTest, TheLookAlongCacheGivesWhatLookAlongGivesForEachOffsetInTurn) {
    // Repeats, a change, a return and a -0 after its +0: each answer is LookAlong's own.
    const engine::Vector2 offsets[] = {{0.3f, 1.0f}, {0.3f, 1.0f},  {-2.0f, 0.5f},
                                       {0.3f, 1.0f}, {0.0f, -1.0f}, {-0.0f, -1.0f}};
    // One cache serves the whole list, so an answer left over from an earlier offset would show.
    SoliderMotion::LookAlongCache cache;
    for (engine::Vector2 offset : offsets) {
        SCOPED_TRACE(::testing::Message() << offset.x << ", " << offset.y);
        EXPECT_EQ(Bits(cache(offset)), Bits(SoliderMotion::LookAlong(offset)));
    }
}

}  // namespace
}  // namespace HC::testing
