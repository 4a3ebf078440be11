/// The project's physics settings: world gravity and which layer pairs collide.
///
/// Format, the "physics" object of assets/Settings/Project.json:
///   "physics": {
///     "gravity": [0, 0],
///     "collisionMatrix": {"Actor": ["Actor", "Castle"], "Default": ["Default"]}
///   }
/// "gravity" is optional ([0, 0]). Without "collisionMatrix" every pair of layers collides.
/// With it, exactly the listed pairs collide and every unlisted pair does not; a pair is
/// listed when either layer names the other (the matrix is symmetric). The matrix filters
/// contacts (solid and trigger) only; ray and point queries use their own layer masks.
#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace engine {

/// Which layer pairs (0..31) collide. Symmetric by construction.
class CollisionMatrix {
  public:
    static constexpr int kLayerCount = 32;
    /// Every pair collides.
    CollisionMatrix();
    bool Collides(int layerA, int layerB) const;
    /// Out-of-range layers are ignored.
    void Set(int layerA, int layerB, bool collide);
    /// The layers `layer` collides with, as a mask (bit n = layer n).
    uint32_t Mask(int layer) const;

  private:
    std::array<uint32_t, kLayerCount> _rows;
};

struct PhysicsSettings {
    Vector2 gravity{};
    CollisionMatrix collisionMatrix;

    /// Reads the "physics" object (null or absent gives the defaults). `layers` are the
    /// project's layer names by number. Throws AssetError naming `file` and the JSON path of a
    /// bad value (wrong type, unknown layer name).
    static PhysicsSettings Parse(const nlohmann::json& physics,
                                 const std::vector<std::string>& layers, const std::string& file);
};

}  // namespace engine
