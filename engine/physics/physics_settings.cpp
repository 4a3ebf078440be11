/*
 * Keeps the symmetric table of which layers collide and reads it, with gravity, from the project's
 * JSON. Each layer owns one 32-bit row in which bit n stands for layer n, and Set writes both rows
 * of a pair so that Collides and Mask can answer from one. Parse starts from the defaults, in
 * which all layers collide, and changes only what the JSON gives.
 */
#include "engine/physics/physics_settings.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/settings.h"

namespace engine {

CollisionMatrix::CollisionMatrix() {
    _rows.fill(~uint32_t{0});
}

// Guards the array index and the shift alike: shifting a 32-bit value by 32 or more is undefined.
static bool InRange(int layer) {
    return layer >= 0 && layer < CollisionMatrix::kLayerCount;
}

bool CollisionMatrix::Collides(int layerA, int layerB) const {
    if (!InRange(layerA) || !InRange(layerB)) return false;
    return (_rows[layerA] >> layerB) & 1u;
}

void CollisionMatrix::Set(int layerA, int layerB, bool collide) {
    if (!InRange(layerA) || !InRange(layerB)) return;
    if (collide) {
        _rows[layerA] |= 1u << layerB;
        _rows[layerB] |= 1u << layerA;
    } else {
        _rows[layerA] &= ~(1u << layerB);
        _rows[layerB] &= ~(1u << layerA);
    }
}

uint32_t CollisionMatrix::Mask(int layer) const {
    return InRange(layer) ? _rows[layer] : 0;
}

PhysicsSettings PhysicsSettings::Parse(const nlohmann::json& physics,
                                       const std::vector<std::string>& layers,
                                       const std::string& file) {
    PhysicsSettings out;
    if (physics.is_null()) return out;
    const std::string root = "/physics";
    if (!physics.is_object()) throw AssetError(file + ": " + root + ": expected an object");
    Settings s(physics, file, root, nullptr, nullptr);
    out.gravity = s.Vec2("gravity", out.gravity);
    if (!s.Has("collisionMatrix")) return out;

    const nlohmann::json& matrix = physics["collisionMatrix"];
    if (!matrix.is_object()) s.Fail("collisionMatrix", "expected an object of layer name lists");
    auto layerOf = [&](const std::string& name, const std::string& path) {
        auto it = std::find(layers.begin(), layers.end(), name);
        if (it == layers.end())
            throw AssetError(file + ": " + path + ": unknown layer \"" + name + "\"");
        return static_cast<int>(it - layers.begin());
    };
    // Clears the all-collide default so that only listed pairs are left; starting b at a is
    // enough, as Set mirrors the pair.
    for (int a = 0; a < CollisionMatrix::kLayerCount; ++a)
        for (int b = a; b < CollisionMatrix::kLayerCount; ++b) out.collisionMatrix.Set(a, b, false);
    Settings rows(matrix, file, root + "/collisionMatrix", nullptr, nullptr);
    // With Actor as layer 3 and Castle as layer 5, "Actor": ["Actor", "Castle"] sets bits 3 and 5
    // of row 3 (40) and bit 3 of row 5 (8).
    for (const auto& [name, list] : matrix.items()) {
        int a = layerOf(name, rows.Path(name));
        std::vector<std::string> others = rows.Strings(name);
        for (size_t i = 0; i < others.size(); ++i)
            out.collisionMatrix.Set(
                a, layerOf(others[i], rows.Path(name) + "/" + std::to_string(i)), true);
    }
    return out;
}

}  // namespace engine
