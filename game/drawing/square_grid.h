/// The control nodes of one build of a drawable region, and its cells.
#pragma once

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
    void Build(const NodeMap& map, float squareSize, float isoLevel);

    /// Cells along x (W − 1) and y (H − 1); 0 when the map has fewer than two nodes that way.
    int squareCountX() const { return _nodeCountX > 1 ? _nodeCountX - 1 : 0; }
    int squareCountY() const { return _nodeCountY > 1 ? _nodeCountY - 1 : 0; }
    /// Cell (x, y); its nodes stay valid until the next Build.
    Square squares(int x, int y) {
        return Square(&node(x, y + 1), &node(x + 1, y + 1), &node(x + 1, y), &node(x, y));
    }
    ControlNode& node(int x, int y) {
        return _nodes[static_cast<size_t>(x) * static_cast<size_t>(_nodeCountY) +
                      static_cast<size_t>(y)];
    }

private:
    int _nodeCountX = 0;
    int _nodeCountY = 0;
    std::vector<ControlNode> _nodes;  // x outer, y inner, like the map
};

}  // namespace HC
