/*
 * Checks a grid that answers which fielded soldiers lie within a reach of a point, holding it to a
 * plain pass over the whole army. Build takes a snapshot of the army, and Within then answers from
 * it, in list order and with the reach itself included, until the next Build. The grid compares
 * squared distances, so SquaredReach is tested separately to decide exactly as the rooted distance
 * does, down to neighbouring floats.
 */
#include "game/flow/contact_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "game/soldiers/solider_fixture.h"

namespace HC::testing {
namespace {

// The army is filled once per test, after the base fixture is ready to make soldiers.
class ContactGridTest : public SoliderTest {
  protected:
    /// An army in list order: a loose block, a few far off, some waiting in the pool between.
    void SetUp() override {
        SoliderTest::SetUp();
        // Rows of 11 soldiers, 0.37 apart in x and 0.29 in y. Every seventh is followed by one
        // that is not on the field, so list positions and fielded soldiers do not line up: 40 in
        // the block, 6 waiting and 2 far off make 48 entries, of which 42 can be found.
        for (int i = 0; i < 40; ++i) {
            const engine::Vector3 at{-2.0f + 0.37f * static_cast<float>(i % 11),
                                     -1.0f + 0.29f * static_cast<float>(i / 11), 0};
            army.push_back(Make(ArmyType::Enemy, i % 3, UnitSide::Offence, true, at));
            if (i % 7 == 0) army.push_back(Make(ArmyType::Enemy, i % 3, UnitSide::Offence, false));
        }
        army.push_back(Make(ArmyType::Enemy, 0, UnitSide::Offence, true, {0.5f, 9.0f, 0}));
        army.push_back(Make(ArmyType::Enemy, 1, UnitSide::Offence, true, {-2.9f, -7.0f, 0}));
    }

    /// What a pass over the whole list finds.
    std::vector<Solider*> Expected(engine::Vector2 point, float reach) const {
        // Walking the army in order gives the expected order as well as the expected set, and the
        // vectors are later compared element by element.
        std::vector<Solider*> found;
        for (Solider* s : army)
            if (s->isBattleField() &&
                engine::Vector2::Distance(point, s->viewTransform()->position().xy()) <= reach)
                found.push_back(s);
        return found;
    }

    std::vector<Solider*> army;
    ContactGrid grid;
};

TEST_F(ContactGridTest, FindsTheSameSoldiersInListOrderAsAWholeListPass) {
    struct Case {
        engine::Vector2 point;
        float reach;
    };
    const engine::Vector2 corner = army.front()->viewTransform()->position().xy();
    // Index 2, because entry 1 is the waiting soldier added after the first. This is the second
    // soldier of the bottom row, and using the computed distance as the reach puts him exactly on
    // the boundary.
    const engine::Vector2 next = army[2]->viewTransform()->position().xy();
    const Case cases[] = {
        {{0.1f, -0.5f}, 0.3f},                              // inside the block
        {{0.1f, -0.5f}, 2.025f},                            // the longest soldier reach
        {corner, engine::Vector2::Distance(corner, next)},  // a soldier exactly at reach
        {{0.5f, 8.0f}, 1.0f},                               // the one far up the field
        {{40.0f, -30.0f}, 5.0f},                            // off every cell: nothing
        {{40.0f, -30.0f}, 100.0f},                          // off every cell, reaching all
        {{-2.0f, -1.0f}, 0.0f},                             // only a soldier at the point
    };
    // One build serves all the cases, so a query must not disturb the grid for the next one.
    grid.Build(army);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.point.x << ", " << c.point.y << " reach " << c.reach);
        const std::vector<Solider*> expected = Expected(c.point, c.reach);
        EXPECT_EQ(grid.Within(c.point, c.reach), expected);
    }
    EXPECT_EQ(grid.Within(corner, 0.0f).size(), 1u);
    EXPECT_EQ(grid.Within({0.1f, -0.5f}, 100.0f).size(), 42u);
}

TEST(ContactGridSquaredReach, DecidesAsTheRootedDistanceDoesAroundTheBoundary) {
    // Among these are reaches whose square leaves the float range: 1e-30 squared underflows to 0,
    // while 3.3e19 and 1.7e38 squared overflow to infinity. A negative reach must match nothing,
    // not even a distance of zero, although its square is positive.
    const float reaches[] = {
        0.0f,         -0.0f,        1e-30f,  0.3f,  0.5f,
        0.9f,         2.025f,       1.8f,    0.35f, 1.0f,
        100.0f,       3.3e19f,      1.7e38f, -0.5f, std::numeric_limits<float>::infinity(),
        0.4f * 2.25f, 0.45f * 2.25f};
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    for (float reach : reaches) {
        SCOPED_TRACE(::testing::Message() << "reach " << reach);
        const float squared = ContactGrid::SquaredReach(reach);
        // The bound must not exceed the reach once rooted. For 3.3e19 this rules out returning
        // infinity, even though all finite squared distances are within that reach.
        EXPECT_LE(std::sqrt(squared < 0 ? 0.0f : squared), std::max(reach, 0.0f));
        // Every float a few steps either side of the boundary, and of reach squared.
        for (float centre : {squared, reach * reach}) {
            float d2 = centre;
            // Steps down up to 8 floats, so that the 17 values tried next cover the centre and 8
            // neighbours on each side. The walk stops at zero and at infinity.
            for (int i = 0; i < 8 && d2 > 0; ++i) d2 = std::nextafter(d2, 0.0f);
            for (int i = 0; i < 17 && d2 < kInfinity; ++i, d2 = std::nextafter(d2, kInfinity)) {
                if (d2 < 0) continue;
                EXPECT_EQ(d2 <= squared, std::sqrt(d2) <= reach) << "squared distance " << d2;
            }
        }
    }
    // Comparisons with NaN are false, so a NaN bound matches nothing, just as comparing the root
    // with a NaN reach would.
    EXPECT_TRUE(std::isnan(ContactGrid::SquaredReach(std::nanf(""))));
}

TEST_F(ContactGridTest, TakesPositionsAndTheFieldAtBuild) {
    grid.Build(army);
    Solider* moved = army.front();
    const engine::Vector2 before = moved->viewTransform()->position().xy();
    // Moving the soldier without a new Build leaves him where the grid recorded him, so a query at
    // the old point with reach 0 still returns him. The next Build forgets the old place and finds
    // him at the new one.
    Object(moved)->transform()->position({2.5f, 5.0f, 0});
    EXPECT_EQ(grid.Within(before, 0.0f), std::vector<Solider*>{moved});
    grid.Build(army);
    EXPECT_TRUE(grid.Within(before, 0.0f).empty());
    EXPECT_EQ(grid.Within({2.5f, 5.0f}, 0.0f), std::vector<Solider*>{moved});

    // A killed soldier stays in the list but is no longer found once the grid is rebuilt. Building
    // from an empty list then has to clear the soldiers kept from the build before.
    moved->Killed();
    grid.Build(army);
    EXPECT_TRUE(grid.Within({2.5f, 5.0f}, 0.0f).empty());
    grid.Build({});
    EXPECT_TRUE(grid.Within({0, 0}, 100.0f).empty());
}

}  // namespace
}  // namespace HC::testing
