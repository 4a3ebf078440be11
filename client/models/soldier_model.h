/// The soldiers' low-poly models: a mesh of moving parts per kind, so that a pose is a matrix
/// per part and every soldier of a kind is drawn with one instanced call.
///
/// Model space is the animated model object's: y up (toward the camera on the field), z the
/// way the soldier faces, x its right; the feet stand at y = 0. Parts are built around their
/// joint (hip, shoulder, neck), so a pose rotates them in place.
#pragma once

#include <array>

#include "client/render/mesh_data.h"

namespace inkfront::client {

/// The soldier kinds, as the game numbers them.
enum class SoldierKind { Infantry = 0, Archer = 1, Cavalry = 2 };
inline constexpr int kSoldierKindCount = 3;

/// The moving parts. A kind without a part (foot soldiers have no horse) has an empty mesh.
enum class SoldierPart {
    Body,
    Head,
    ArmLeft,
    ArmRight,
    LegLeft,
    LegRight,
    Mount,
    MountLegFrontLeft,
    MountLegFrontRight,
    MountLegBackLeft,
    MountLegBackRight,
};
inline constexpr int kSoldierPartCount = 11;

/// Where each part's joint sits in model space (its rest pose).
struct SoldierRig {
    std::array<glm::vec3, kSoldierPartCount> joints{};
    /// Top of the head: the model's height.
    float height = 1;
};

/// The rig of a kind.
const SoldierRig& RigOf(SoldierKind kind);
/// The mesh of one part around its joint (the joint at the origin). Team-coloured parts have
/// paint weight 1 (they take the army colour of the instance).
MeshData BuildSoldierPart(SoldierKind kind, SoldierPart part);
/// Every part of a kind in one posed mesh (MeshData::posed), each vertex tagged with its part.
MeshData BuildSoldier(SoldierKind kind);

}  // namespace inkfront::client
