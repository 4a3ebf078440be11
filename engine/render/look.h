/// Look: the simplest way to show an object: a named shape with a colour and a size, drawn at
/// the object's transform. The client decides what each kind looks like (suggested kinds:
/// "Box", "Sphere", "Capsule", "Cylinder", "Quad", "Disc"). A Look is drawn while it is enabled
/// and its object active.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/math/math.h"

namespace engine {

/// A named shape with a colour and size.
class Look : public Component {
    INKFRONT_COMPONENT(Look)

    /// Settings: "kind" (default "Box"), "color" ([r, g, b(, a)]), "size" ([x, y, z] in the
    /// object's local units, default [1, 1, 1]).
    void Configure(Settings& settings) override;

    /// The shape's name.
    const std::string& kind() const { return _kind; }
    void kind(std::string value) { _kind = std::move(value); }
    /// The shape's colour.
    Color color() const { return _color; }
    void color(Color value) { _color = value; }
    /// Extent of the shape before the transform's scale.
    Vector3 size() const { return _size; }
    void size(Vector3 value) { _size = value; }

  private:
    std::string _kind = "Box";
    Color _color = Color::white();
    Vector3 _size = Vector3::one();
};

}  // namespace engine
