/// The points of the marching-squares grid: grid nodes with their values, and the iso crossing
/// points on the edges between them.
#pragma once

#include "engine/math/math.h"

namespace HC {

/// A point of the surface mesh. It gets a vertex the first time a cell uses it.
class Node {
public:
    Node() = default;
    explicit Node(engine::Vector3 position) : _position(position) {}

    engine::Vector3 position() const { return _position; }
    void position(engine::Vector3 value) { _position = value; }
    /// −1 until the node gets a vertex of the surface mesh.
    int vertexIndex() const { return _vertexIndex; }
    void vertexIndex(int value) { _vertexIndex = value; }

private:
    engine::Vector3 _position{};
    int _vertexIndex = -1;
};

/// A grid node with its value and the crossing points toward its upper and right neighbours.
class ControlNode : public Node {
public:
    ControlNode() = default;
    /// `a` is this node's value, `r` and `u` those of its right and upper neighbours, `s` the
    /// spacing. The crossing point lies where the linear interpolation reaches the iso level,
    /// clamped to the edge (equal values put it at one end).
    ControlNode(engine::Vector3 position, float a, float r, float u, float s, float isoLevel)
        : Node(position),
          _surface(a),
          _active(a >= isoLevel),
          _above(position + engine::Vector3::up() * s * Crossing(a, u, isoLevel)),
          _right(position + engine::Vector3::right() * s * Crossing(a, r, isoLevel)) {}

    float surface() const { return _surface; }
    /// The node is solid: its value is at or above the iso level.
    bool active() const { return _active; }
    Node& above() { return _above; }
    Node& right() { return _right; }
    const Node& above() const { return _above; }
    const Node& right() const { return _right; }

private:
    /// (iso − a) / (b − a) clamped to [0, 1]; 0/0 (both values at the iso level) gives 0. Such an
    /// edge point is never used: only edges whose ends differ in activity are crossed.
    static float Crossing(float a, float b, float isoLevel) {
        float t = (isoLevel - a) / (b - a);
        return t > 0.0f ? (t < 1.0f ? t : 1.0f) : 0.0f;
    }

    float _surface = 0.0f;
    bool _active = false;
    Node _above;
    Node _right;
};

}  // namespace HC
