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
    /// spacing. The crossing point lies where the linear interpolation of the two values reaches
    /// the iso level. Only an edge whose ends differ (one solid, one empty) is crossed by the
    /// surface and ever used; the point of any other edge is left unplaced, which saves the
    /// division.
    ControlNode(engine::Vector3 position, float a, float r, float u, float s, float isoLevel) {
        Set(position, a, r, u, a >= isoLevel, r >= isoLevel, u >= isoLevel, s, isoLevel);
    }
    /// Makes this node anew in place, as the constructor does, with the activity of the three
    /// values already known (the grid reuses its nodes and compares each value once).
    void Set(engine::Vector3 position, float a, float r, float u, bool aActive, bool rActive,
             bool uActive, float s, float isoLevel) {
        this->position(position);
        vertexIndex(-1);
        _surface = a;
        _active = aActive;
        _above.vertexIndex(-1);
        if (aActive != uActive)
            _above.position(Crossing(position, engine::Vector3::up(), a, u, s, isoLevel));
        _right.vertexIndex(-1);
        if (aActive != rActive) SetRight(a, r, s, isoLevel);
    }
    /// Places the crossing toward the right neighbour, whose value `r` differs in activity.
    void SetRight(float a, float r, float s, float isoLevel) {
        _right.position(Crossing(position(), engine::Vector3::right(), a, r, s, isoLevel));
    }

    float surface() const { return _surface; }
    /// The node is solid: its value is at or above the iso level.
    bool active() const { return _active; }
    /// The crossing on the edge to the upper and to the right neighbour.
    Node& above() { return _above; }
    Node& right() { return _right; }
    const Node& above() const { return _above; }
    const Node& right() const { return _right; }

  private:
    /// position + direction × s × t with t = (iso − a) / (b − a) clamped to [0, 1].
    static engine::Vector3 Crossing(engine::Vector3 position, engine::Vector3 direction, float a,
                                    float b, float s, float isoLevel) {
        float t = (isoLevel - a) / (b - a);
        t = t > 0.0f ? (t < 1.0f ? t : 1.0f) : 0.0f;
        return position + direction * s * t;
    }

    float _surface = 0.0f;
    bool _active = false;
    Node _above;
    Node _right;
};

}  // namespace HC
