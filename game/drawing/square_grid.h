/// The control nodes of one build of a drawable region, and its cells.
#pragma once

#include <cstdint>
#include <vector>

#include "game/drawing/node_map.h"
#include "game/drawing/square.h"

namespace HC {

/// Node (x, y) lies at (x × s − (W − 1) × s / 2, y × s − (H − 1) × s / 2, 0): the grid is centred
/// on its owner. Cell (x, y) has node (x, y) at its bottom left.
class SquareGrid {
  public:
    SquareGrid() = default;
    SquareGrid(const NodeMap& map, float squareSize, float isoLevel) {
        Build(map, squareSize, isoLevel);
    }

    /// Makes one control node per map node, reusing the storage of the previous build. The right
    /// neighbour of the last column and the upper neighbour of the last row count as 0.
    void Build(const NodeMap& map, float squareSize, float isoLevel) {
        Build(map, squareSize, isoLevel, 0);
    }
    /// The same for a map of the same size and spacing that differs from the last one only to the
    /// right of node column `column`: the nodes of the later columns are made anew, and column
    /// `column` gets new crossings toward its right neighbours; its nodes, their upper crossings
    /// and their vertex indices stay as they are.
    void Rebuild(const NodeMap& map, float squareSize, float isoLevel, int column) {
        Build(map, squareSize, isoLevel, column);
    }

    /// Cells along x (W − 1) and y (H − 1); 0 when the map has fewer than two nodes that way.
    int squareCountX() const { return _nodeCountX > 1 ? _nodeCountX - 1 : 0; }
    int squareCountY() const { return _nodeCountY > 1 ? _nodeCountY - 1 : 0; }
    /// Cell (x, y); its nodes stay valid until the next build.
    Square squares(int x, int y) {
        return Square(&node(x, y + 1), &node(x + 1, y + 1), &node(x + 1, y), &node(x, y));
    }
    ControlNode& node(int x, int y) {
        return _nodes[static_cast<size_t>(x) * static_cast<size_t>(_nodeCountY) +
                      static_cast<size_t>(y)];
    }
    const ControlNode& node(int x, int y) const {
        return _nodes[static_cast<size_t>(x) * static_cast<size_t>(_nodeCountY) +
                      static_cast<size_t>(y)];
    }

  private:
    void Build(const NodeMap& map, float squareSize, float isoLevel, int fromColumn);

    int _nodeCountX = 0;
    int _nodeCountY = 0;
    std::vector<ControlNode> _nodes;  // x outer, y inner, like the map
    std::vector<float> _emptyColumn;  // the values right of the last column
    /// A bool in a struct rather than a byte: byte writes would make the compiler assume that
    /// every other buffer changed.
    struct Flag {
        bool value;
    };
    std::vector<Flag> _active;  // activity of two columns, while building
};

}  // namespace HC
