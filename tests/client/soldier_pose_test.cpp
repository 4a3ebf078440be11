/*
 * Poses soldiers and builds their meshes, then checks both by numbers. PoseSoldier turns a kind, a
 * state and a moment into one matrix per part, and the pose tests measure where joints, hands and
 * feet land, often against the rest position in the rig. The model tests look at the part meshes
 * and at the whole soldier joined from them. The number of a SoldierPart indexes the matrices, the
 * rig's joints and the tag on each vertex alike, so its order ties pose and model together.
 */
#include "client/models/soldier_pose.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

namespace {

using namespace inkfront::client;

// Column 3 of a glm matrix is its translation, so this is where the part's own origin, its joint,
// lands. A turn about the joint does not show here; PointOf is for that.
glm::vec3 JointAt(const SoldierPose& pose, SoldierPart part) {
    return glm::vec3(pose.parts[static_cast<int>(part)][3]);
}
// Where a point of a part's mesh ends up in model space.
glm::vec3 PointOf(const SoldierPose& pose, SoldierPart part, glm::vec3 local) {
    return glm::vec3(pose.parts[static_cast<int>(part)] * glm::vec4(local, 1));
}

// A name that matches no state, such as Swim, gives Idle instead of an error.
TEST(SoldierPose, StateNames) {
    struct Case {
        const char* name;
        PoseState state;
    } cases[] = {{"Idle", PoseState::Idle},     {"Run", PoseState::Run},
                 {"Attack", PoseState::Attack}, {"Victory", PoseState::Victory},
                 {"Defeat", PoseState::Defeat}, {"Swim", PoseState::Idle},
                 {"", PoseState::Idle}};
    for (auto& c : cases) EXPECT_EQ(PoseStateFromName(c.name), c.state) << c.name;
}

TEST(SoldierPose, IdleAtTheStartKeepsEveryJointInPlace) {
    for (auto kind : {SoldierKind::Infantry, SoldierKind::Archer, SoldierKind::Cavalry}) {
        SoldierPose pose = PoseSoldier(kind, PoseState::Idle, 0);
        const SoldierRig& rig = RigOf(kind);
        for (int p = 0; p < kSoldierPartCount; ++p) {
            // Nothing is checked about where the rider's Mount joint stands. Foot soldiers have
            // the same part number, and theirs is compared.
            if (kind == SoldierKind::Cavalry && p == static_cast<int>(SoldierPart::Mount)) continue;
            glm::vec3 at = glm::vec3(pose.parts[p][3]);
            EXPECT_NEAR(glm::distance(at, rig.joints[p]), 0.0f, 1e-4f) << p;
        }
    }
}

TEST(SoldierPose, RunningSwingsTheLegsOppositeWays) {
    SoldierPose pose = PoseSoldier(SoldierKind::Infantry, PoseState::Run, 0.25f);
    // The foot is 0.4 straight below the leg's joint, so its z shows the swing: positive is
    // forward. Legs moving together would give both feet the same sign.
    const glm::vec3 foot{0, -0.4f, 0};
    float left = PointOf(pose, SoldierPart::LegLeft, foot).z;
    float right = PointOf(pose, SoldierPart::LegRight, foot).z;
    EXPECT_GT(left, 0.1f);    // forward
    EXPECT_LT(right, -0.1f);  // back
}

TEST(SoldierPose, TheSwordIsRaisedBeforeTheBlowAndDownAtIt) {
    const glm::vec3 hand{0, -0.33f, 0};
    // This is the shoulder's height at rest, taken from the rig and not from the pose. The hand is
    // 0.33 from its joint, so with the shoulder still, 0.2 above it needs an arm pointing well
    // upward. The blow must fall between 0.3 and 0.45.
    float shoulder = RigOf(SoldierKind::Infantry).joints[static_cast<int>(SoldierPart::ArmRight)].y;
    SoldierPose raised = PoseSoldier(SoldierKind::Infantry, PoseState::Attack, 0.3f);
    SoldierPose struck = PoseSoldier(SoldierKind::Infantry, PoseState::Attack, 0.45f);
    EXPECT_GT(PointOf(raised, SoldierPart::ArmRight, hand).y, shoulder + 0.2f);
    EXPECT_LT(PointOf(struck, SoldierPart::ArmRight, hand).y, shoulder);
    EXPECT_GT(PointOf(struck, SoldierPart::ArmRight, hand).z, 0.1f);
}

TEST(SoldierPose, DefeatLaysTheSoldierDown) {
    SoldierPose standing = PoseSoldier(SoldierKind::Infantry, PoseState::Defeat, 0);
    SoldierPose fallen = PoseSoldier(SoldierKind::Infantry, PoseState::Defeat, 1);
    EXPECT_GT(JointAt(standing, SoldierPart::Head).y, 0.8f);
    EXPECT_LT(JointAt(fallen, SoldierPart::Head).y, 0.1f);
    EXPECT_LT(JointAt(fallen, SoldierPart::Head).z, -0.7f);  // on its back

    SoldierPose rider = PoseSoldier(SoldierKind::Cavalry, PoseState::Defeat, 1);
    EXPECT_LT(JointAt(rider, SoldierPart::Head).y, 0.35f);
    // Either side will do, hence the absolute value.
    EXPECT_GT(std::fabs(JointAt(rider, SoldierPart::Head).x), 1.0f);  // over on its side
}

TEST(SoldierPose, VictoryRaisesBothArms) {
    SoldierPose pose = PoseSoldier(SoldierKind::Archer, PoseState::Victory, 0.1f);
    const glm::vec3 hand{0, -0.33f, 0};
    // The left shoulder's rest height serves both arms, so a rig with uneven shoulders would need
    // a second value.
    float shoulder = RigOf(SoldierKind::Archer).joints[static_cast<int>(SoldierPart::ArmLeft)].y;
    EXPECT_GT(PointOf(pose, SoldierPart::ArmLeft, hand).y, shoulder + 0.25f);
    EXPECT_GT(PointOf(pose, SoldierPart::ArmRight, hand).y, shoulder + 0.25f);
}

TEST(SoldierModel, FootSoldiersHaveNoHorseAndRidersNoLegs) {
    EXPECT_TRUE(BuildSoldierPart(SoldierKind::Infantry, SoldierPart::Mount).empty());
    EXPECT_TRUE(BuildSoldierPart(SoldierKind::Cavalry, SoldierPart::LegLeft).empty());
    EXPECT_FALSE(BuildSoldierPart(SoldierKind::Cavalry, SoldierPart::MountLegBackRight).empty());
    // The three kinds differ in what they hold.
    EXPECT_NE(BuildSoldierPart(SoldierKind::Infantry, SoldierPart::ArmRight).vertices.size(),
              BuildSoldierPart(SoldierKind::Archer, SoldierPart::ArmRight).vertices.size());
    // Vertex counts stand in for shapes here: two different meshes with equal counts would fail.
    EXPECT_NE(BuildSoldierPart(SoldierKind::Archer, SoldierPart::ArmLeft).vertices.size(),
              BuildSoldierPart(SoldierKind::Infantry, SoldierPart::ArmLeft).vertices.size());
}

TEST(SoldierModel, EveryKindHasArmyColouredParts) {
    for (auto kind : {SoldierKind::Infantry, SoldierKind::Archer, SoldierKind::Cavalry}) {
        MeshData body = BuildSoldierPart(kind, SoldierPart::Body);
        bool painted = false;
        // One vertex with paint 1, the value Paint::Instance gives, is enough; the rest may have
        // fixed colours.
        for (auto& v : body.vertices) painted |= v.paint == 1.0f;
        EXPECT_TRUE(painted);
        for (auto i : body.indices) ASSERT_LT(i, body.vertices.size());
    }
}

TEST(SoldierModel, AKindIsOnePosedMeshOfItsPartsEachVertexTaggedWithItsPart) {
    for (auto kind : {SoldierKind::Infantry, SoldierKind::Archer, SoldierKind::Cavalry}) {
        const MeshData soldier = BuildSoldier(kind);
        EXPECT_TRUE(soldier.posed);
        size_t vertex = 0, index = 0;
        for (int p = 0; p < kSoldierPartCount; ++p) {
            const MeshData part = BuildSoldierPart(kind, static_cast<SoldierPart>(p));
            // Part indices start at 0 and are shifted by the vertices before them: after 24
            // vertices, a part's index 3 becomes 27. This loop must run before the next one, which
            // moves the vertex counter on.
            for (size_t i = 0; i < part.indices.size(); ++i)
                ASSERT_EQ(soldier.indices[index + i], vertex + part.indices[i]);
            for (const ModelVertex& v : part.vertices) {
                ASSERT_LT(vertex, soldier.vertices.size());
                EXPECT_EQ(soldier.vertices[vertex].position, v.position);
                EXPECT_EQ(soldier.vertices[vertex].part, static_cast<float>(p));
                ++vertex;
            }
            index += part.indices.size();
        }
        // The loops compare only what the parts contain; equal totals show that nothing extra
        // follows the last part.
        EXPECT_EQ(soldier.vertices.size(), vertex);
        EXPECT_EQ(soldier.indices.size(), index);
    }
}

}  // namespace
