// The kept planar angle answers as PlanarAngle does, bit for bit, through turns, repeats and
// rotations that differ only in the sign of a zero.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "engine/physics/geometry2d.h"

using engine::Quaternion;
using engine::geometry2d::PlanarAngle;
using engine::geometry2d::PlanarAngleCache;

namespace {

TEST(PlanarAngleCacheTest, AnswersAsPlanarAngleForEveryRotationInTurn) {
    const Quaternion rotations[] = {
        Quaternion{},
        Quaternion::Euler(0, 0, 30),
        Quaternion::Euler(0, 0, 30),
        Quaternion::Euler(0, 0, -30),
        Quaternion::Euler(-90, 0, 0),  // tilted toward the camera
        Quaternion::Euler(-90, 0, 180),
        Quaternion{0, 0, 1, 0},      // half a turn: right points along -x
        Quaternion{0, 0, 1, -0.0f},  // the same but for a zero's sign
        Quaternion{0, 0, 1, 0},
        Quaternion{},
    };
    PlanarAngleCache cache;
    for (const Quaternion& q : rotations) {
        SCOPED_TRACE(::testing::Message() << q.x << " " << q.y << " " << q.z << " " << q.w);
        EXPECT_EQ(std::bit_cast<uint32_t>(cache(q)), std::bit_cast<uint32_t>(PlanarAngle(q)));
    }
}

}  // namespace
