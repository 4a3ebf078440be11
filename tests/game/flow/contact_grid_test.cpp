#include "game/flow/contact_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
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

// The issue the cell range must survive: a soldier whose distance rounds to the reach to the
// bit, while the query's end, rounded apart, falls in the cell before the soldier's.
TEST_F(ContactGridTest, FindsASoldierAtReachToTheBitAcrossACellEdge) {
    army.clear();
    for (float x : {-0.125f, 0.375f, 0.875f})  // the grid's cells start at -0.125
        army.push_back(Make(ArmyType::Enemy, 0, UnitSide::Offence, true, {x, 0, 0}));
    // Far up the field, enough more that the query looks at cells.
    for (size_t i = 0; i < ContactGrid::kFewest; ++i)
        army.push_back(Make(ArmyType::Enemy, 0, UnitSide::Offence, true,
                            {0.875f, 3.0f + 0.1f * static_cast<float>(i), 0}));
    grid.Build(army);
    const engine::Vector2 point{-0.925000012f, 0};
    EXPECT_EQ(grid.Within(point, 1.8f), Expected(point, 1.8f));
    EXPECT_EQ(Expected(point, 1.8f).size(), 3u);
}

// Random armies, each query built on the boundary of some soldier's reach (a few floats either
// side of it, on either axis), at the field's scale and at scales where a cell is many units in
// the last place: the grid finds exactly the whole-list pass's soldiers, in its order. Now and
// then the army is a few soldiers only, which a query tests one by one.
TEST_F(ContactGridTest, EqualsTheWholeListPassOnReachBoundaries) {
    std::mt19937 random(28);
    auto uniform = [&](float a, float b) {
        return std::uniform_real_distribution<float>(a, b)(random);
    };
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const float reaches[] = {0.9f, 1.8f, 2.025f, 0.3f, 0.45f * 2.25f, 0.0f};
    const float scales[] = {1, 1, 1, 4, 1e3f, 1e6f};
    struct Placed {
        Solider* solider;
        engine::Vector2 position;
        bool onField;
    };
    std::vector<Placed> placed;
    int differences = 0, found = 0;
    constexpr int kRounds = 10000, kQueries = 100;
    for (int round = 0; round < kRounds; ++round) {
        const float scale = scales[pick(std::size(scales))];
        const engine::Vector2 offset{uniform(-scale, scale), uniform(-scale, scale)};
        // Soldiers on a lattice of the cell size now and then, so that many sit on cell edges.
        const bool lattice = pick(3) == 0;
        for (Solider* s : army) {
            if (!s->isBattleField()) continue;
            engine::Vector2 p{uniform(-3, 3) * scale, uniform(-6, 8) * scale};
            if (lattice) p = {std::round(p.x * 8) / 8, std::round(p.y * 8) / 8};
            Object(s)->transform()->position({offset.x + p.x, offset.y + p.y, 0});
        }
        const std::vector<Solider*> few(army.begin(), army.begin() + ContactGrid::kFewest);
        const std::vector<Solider*>& soldiers = pick(4) == 0 ? few : army;
        placed.clear();
        for (Solider* s : soldiers)
            placed.push_back({s, s->viewTransform()->position().xy(), s->isBattleField()});
        grid.Build(soldiers);
        for (int q = 0; q < kQueries; ++q) {
            const engine::Vector2 at =
                placed[static_cast<size_t>(pick(static_cast<int>(placed.size())))].position;
            const float reach = pick(4) == 0 ? uniform(0, 3) * (scale > 4 ? scale / 64 : 1)
                                             : reaches[pick(std::size(reaches))];
            const float angle = pick(4) == 0 ? 0.0f : uniform(0, 6.2831853f);
            const float side = pick(2) ? 1.0f : -1.0f;
            engine::Vector2 point{at.x + side * reach * std::cos(angle),
                                  at.y + side * reach * std::sin(angle)};
            for (int steps = pick(7) - 3; steps != 0; steps += steps > 0 ? -1 : 1)
                point.x = std::nextafter(point.x, steps > 0 ? 1e30f : -1e30f);
            for (int steps = pick(5) - 2; steps != 0; steps += steps > 0 ? -1 : 1)
                point.y = std::nextafter(point.y, steps > 0 ? 1e30f : -1e30f);
            const std::vector<Solider*>& within = grid.Within(point, reach);
            size_t k = 0;
            bool same = true;
            for (const Placed& p : placed) {
                if (!p.onField || !(engine::Vector2::Distance(point, p.position) <= reach))
                    continue;
                same = same && k < within.size() && within[k] == p.solider;
                ++k;
            }
            same = same && k == within.size();
            found += static_cast<int>(k);
            if (!same && ++differences <= 5)
                ADD_FAILURE() << "query " << point.x << ", " << point.y << " reach " << reach
                              << ": the grid finds " << within.size() << ", the list " << k;
        }
    }
    EXPECT_EQ(differences, 0);
    EXPECT_GT(found, kRounds * kQueries / 2);  // the queries do meet soldiers at their boundary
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

TEST_F(ContactGridTest, AFreeGridLeavesOutTheBusy) {
    // Every third soldier fights the far one, and a fourth lies dying.
    Solider* partner = army.back();
    std::vector<Solider*> free;
    for (size_t i = 0; i < army.size(); ++i) {
        Solider* s = army[i];
        if (!s->isBattleField()) continue;
        if (s != partner && i % 3 == 0) s->BeginBattle(partner);
        if (s != partner && i % 4 == 1) s->Killed();
        if (s->isBattleField() && !s->IsBusy()) free.push_back(s);
    }
    ASSERT_LT(free.size(), 30u);
    ASSERT_GT(free.size(), 10u);
    grid.Build(army, ContactGrid::Takes::Free);
    EXPECT_EQ(grid.Within({0.1f, -0.5f}, 100.0f), free);
    grid.Build(army);
    EXPECT_EQ(grid.Within({0.1f, -0.5f}, 100.0f), Expected({0.1f, -0.5f}, 100.0f));
}

}  // namespace
}  // namespace HC::testing
