/// LineRenderer: a polyline with a width that the client draws as a strip, with rounded caps
/// and corners of the given vertex counts.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/math.h"

namespace engine {

/// A polyline with widths, colours and rounding, drawn by the client.
class LineRenderer : public Component {
    INKFRONT_COMPONENT(LineRenderer)

    /// Settings: "startWidth", "endWidth", "numCapVertices", "numCornerVertices",
    /// "useWorldSpace", "material", "color" (both ends), "startColor", "endColor".
    void Configure(Settings& settings) override;

    /// Number of points. Growing adds points at the origin; shrinking drops the last ones.
    /// Negative counts as 0. Keeps its storage, so a stroke redrawn every frame allocates only
    /// when it grows beyond its longest length so far.
    int positionCount() const { return static_cast<int>(_positions.size()); }
    void positionCount(int count);
    /// Sets point `index`; throws std::out_of_range outside [0, positionCount).
    void SetPosition(int index, Vector3 position);
    /// Point `index`; throws std::out_of_range outside [0, positionCount).
    Vector3 GetPosition(int index) const;
    /// Replaces every point (the count becomes the span's size).
    void SetPositions(std::span<const Vector3> positions);
    /// Makes room for `count` points, so that a stroke up to that long allocates nothing.
    void ReservePositions(int count) { _positions.reserve(count < 0 ? 0 : count); }
    /// The points, in world space when useWorldSpace, else in the object's local space.
    const std::vector<Vector3>& positions() const { return _positions; }

    /// Width at the first and the last point, in world units (linear in between).
    float startWidth() const { return _startWidth; }
    void startWidth(float value) { _startWidth = value < 0 ? 0 : value; }
    /// See startWidth.
    float endWidth() const { return _endWidth; }
    void endWidth(float value) { _endWidth = value < 0 ? 0 : value; }
    /// Extra vertices that round each end (0 = square ends); negative counts as 0.
    int numCapVertices() const { return _capVertices; }
    void numCapVertices(int value) { _capVertices = value < 0 ? 0 : value; }
    /// Extra vertices that round each corner (0 = sharp corners); negative counts as 0.
    int numCornerVertices() const { return _cornerVertices; }
    void numCornerVertices(int value) { _cornerVertices = value < 0 ? 0 : value; }
    /// Points in world space (true, the default) or in the object's local space.
    bool useWorldSpace() const { return _useWorldSpace; }
    void useWorldSpace(bool value) { _useWorldSpace = value; }

    /// The material's name; empty = the client's plain material.
    const std::string& material() const { return _material; }
    void material(std::string value) { _material = std::move(value); }
    /// Colour at the first and the last point (linear in between).
    Color startColor() const { return _startColor; }
    void startColor(Color value) { _startColor = value; }
    /// See startColor.
    Color endColor() const { return _endColor; }
    void endColor(Color value) { _endColor = value; }
    /// Sets both colours.
    void color(Color value) { _startColor = _endColor = value; }

  private:
    std::vector<Vector3> _positions;
    float _startWidth = 1;
    float _endWidth = 1;
    int _capVertices = 0;
    int _cornerVertices = 0;
    bool _useWorldSpace = true;
    std::string _material;
    Color _startColor = Color::white();
    Color _endColor = Color::white();
};

}  // namespace engine
