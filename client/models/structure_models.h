/// The low-poly models of the battlefield's structures, each made to fill the unit box (-0.5
/// to 0.5 on every axis) that a Look's size then stretches over the object. The up direction
/// of each model follows the template it replaces: field structures (castles, tents, rafts,
/// bridges, floors) lie in the field's x-y plane with their top toward -z (the camera), the
/// cannon parts stand in their turned object's frame with their top toward +y.
#pragma once

#include <string_view>

#include "client/render/mesh_data.h"

namespace inkfront::client {

/// The structure models the client knows.
enum class StructureModel {
    Castle,           // whole, with towers, roofs and flags in the instance colour
    CastleDamaged,    // broken towers and walls
    CastleDestroyed,  // a heap of rubble
    Tent,
    CanonBase,    // carriage with wheels (+y up)
    CanonBarrel,  // barrel along z, muzzle toward -z (+y up)
    Raft,         // logs along y with cross beams
    Bridge,       // planks across x with rails along y
    Floor,        // a floor tile with chevrons pointing +y
    Flame,        // one tongue of fire, base at z = 0.5, tip toward -z
    River,        // water with light ripples
};
inline constexpr int kStructureModelCount = 11;

/// The model a Look names by its kind ("Castle", "Tent", "Raft", "Bridge", "Floor", "River",
/// ...); false when the kind is a plain shape or unknown.
bool StructureModelOfLook(std::string_view kind, StructureModel& model);

/// The mesh of a model (paint weight 1 on the parts that take the instance colour).
MeshData BuildStructureModel(StructureModel model);

}  // namespace inkfront::client
