/// MeshRenderer: draws the MeshFilter of its object while it is enabled and its object active.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/math/math.h"

namespace engine {

/// Material and tint for the MeshFilter of its object.
class MeshRenderer : public Component {
    INKFRONT_COMPONENT(MeshRenderer)

    /// Settings: "material" (a name the client knows), "color" ([r, g, b(, a)]).
    void Configure(Settings& settings) override;

    /// The material's name; empty = the client's plain material.
    const std::string& material() const { return _material; }
    void material(std::string value) { _material = std::move(value); }
    /// Tint multiplied into the material.
    Color color() const { return _color; }
    void color(Color value) { _color = value; }

  private:
    std::string _material;
    Color _color = Color::white();
};

}  // namespace engine
