/*
 * Checks how transforms convert between local and world space, what reparenting keeps, and how
 * children are ordered and looked up. Each test builds a small hierarchy in a fresh Engine,
 * changes one transform and compares the derived values with numbers worked out by hand. The tests
 * hold raw pointers that they do not free, so the objects are used only while the fixture's eng is
 * alive.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public ::testing::Test {
  protected:
    Engine eng{EngineOptions{.loadProjectSettings = false}};
};

TEST_F(TransformTest, WorldAndLocalRoundTripThroughARotatedScaledParent) {
    auto* parent = eng.CreateObject("parent");
    parent->transform()->localPosition({1, 2, 0});
    parent->transform()->localEulerAngles({0, 0, 90});
    parent->transform()->localScale({2, 2, 2});
    auto* child = eng.CreateObject("child", parent->transform());
    child->transform()->localPosition({1, 0, 0});
    // Local +x of the parent is world +y, doubled.
    ExpectNear(child->transform()->position(), {1, 4, 0});
    // Setting the world position has to undo translation, rotation and scale in that order: (-3,
    // 2, 5) - (1, 2, 0) = (-4, 0, 5), turned back by 90 degrees is (0, 4, 5), halved is (0, 2,
    // 2.5).
    child->transform()->position({-3, 2, 5});
    ExpectNear(child->transform()->localPosition(), {0, 2, 2.5f});
    ExpectNear(child->transform()->position(), {-3, 2, 5});
    ExpectNear(
        parent->transform()->InverseTransformPoint(parent->transform()->TransformPoint({3, -1, 2})),
        {3, -1, 2});
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalValues) {
    auto* a = eng.CreateObject("a");
    a->transform()->position({5, 0, 0});
    a->transform()->localEulerAngles({0, 0, 180});
    auto* b = eng.CreateObject("b");
    b->transform()->position({1, 1, 0});

    // With true the world pose stays and the local one is recomputed: the offset (-4, 1, 0) from
    // a, turned back by 180 degrees, is (4, -1, 0).
    b->transform()->SetParent(a->transform(), true);
    ExpectNear(b->transform()->position(), {1, 1, 0});
    ExpectNear(b->transform()->localPosition(), {4, -1, 0});

    auto* c = eng.CreateObject("c");
    c->transform()->localPosition({1, 0, 0});
    // With false the local values stay, so the object moves in the world: a's +x points along
    // world -x, giving 5 - 1 = 4.
    c->transform()->SetParent(a->transform(), false);
    ExpectNear(c->transform()->localPosition(), {1, 0, 0});
    ExpectNear(c->transform()->position(), {4, 0, 0});
}

TEST_F(TransformTest, ChildOrderIsHierarchyOrder) {
    auto* root = eng.CreateObject("root");
    auto* x = eng.CreateObject("x", root->transform());
    auto* y = eng.CreateObject("y", root->transform());
    auto* z = eng.CreateObject("z", root->transform());
    ASSERT_EQ(root->transform()->childCount(), 3);
    EXPECT_EQ(root->transform()->GetChild(0), x->transform());
    // The siblings shift back by one, so x, y, z becomes z, x, y.
    z->transform()->SetSiblingIndex(0);
    EXPECT_EQ(root->transform()->GetChild(0), z->transform());
    EXPECT_EQ(root->transform()->GetChild(2), y->transform());
    // Detaching puts y at the end of the root list, behind root.
    y->transform()->SetParent(nullptr);
    EXPECT_EQ(root->transform()->childCount(), 2);
    EXPECT_EQ(eng.rootObjects().back(), y);
    auto* deep = eng.CreateObject("deep", x->transform());
    EXPECT_EQ(root->transform()->Find("x/deep"), deep->transform());
    EXPECT_EQ(root->transform()->Find("x/none"), nullptr);
}

TEST_F(TransformTest, SoldierPoseFromEulerMinus90) {
    // The soldier root: forward is the parent's +y, up points at the camera (-z).
    auto* parent = eng.CreateObject("army");
    parent->transform()->localEulerAngles({0, 0, 180});
    auto* soldier = eng.CreateObject("soldier", parent->transform());
    soldier->transform()->localEulerAngles({-90, 0, 0});
    ExpectNear(soldier->transform()->forward(), {0, -1, 0});
    ExpectNear(soldier->transform()->up(), {0, 0, -1});
}

}  // namespace
