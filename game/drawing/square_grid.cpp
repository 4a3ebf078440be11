#include "game/drawing/square_grid.h"

namespace HC {

void SquareGrid::Build(const NodeMap& map, float squareSize, float isoLevel) {
    _nodeCountX = map.width();
    _nodeCountY = map.height();
    _nodes.resize(static_cast<size_t>(_nodeCountX) * static_cast<size_t>(_nodeCountY));
    const float offsetX = static_cast<float>(_nodeCountX - 1) * squareSize / 2;
    const float offsetY = static_cast<float>(_nodeCountY - 1) * squareSize / 2;
    ControlNode* out = _nodes.data();
    for (int x = 0; x < _nodeCountX; ++x) {
        const float* column = map.column(x);
        const float* rightColumn = x + 1 < _nodeCountX ? map.column(x + 1) : nullptr;
        const float px = static_cast<float>(x) * squareSize - offsetX;
        for (int y = 0; y < _nodeCountY; ++y) {
            const float a = column[y];
            const float r = rightColumn ? rightColumn[y] : 0.0f;
            const float u = y + 1 < _nodeCountY ? column[y + 1] : 0.0f;
            const engine::Vector3 position(px, static_cast<float>(y) * squareSize - offsetY, 0.0f);
            *out++ = ControlNode(position, a, r, u, squareSize, isoLevel);
        }
    }
}

}  // namespace HC
