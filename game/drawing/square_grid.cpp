/*
 * Turns a node map into control nodes column by column, giving each node its own value, those of
 * its right and upper neighbours, and whether each reaches the iso level. Two activity buffers
 * roll along with the columns, so a map value is compared with the level only once. A partial
 * build starts at fromColumn and leaves the columns before it alone.
 */
#include "game/drawing/square_grid.h"

#include <utility>

namespace HC {

void SquareGrid::Build(const NodeMap& map, float squareSize, float isoLevel, int fromColumn) {
    _nodeCountX = map.width();
    _nodeCountY = map.height();
    // With an unchanged size this keeps the old nodes, which a partial build relies on.
    _nodes.resize(static_cast<size_t>(_nodeCountX) * static_cast<size_t>(_nodeCountY));
    if (_nodeCountY == 0 || fromColumn >= _nodeCountX) return;
    const float offsetX = static_cast<float>(_nodeCountX - 1) * squareSize / 2;
    const float offsetY = static_cast<float>(_nodeCountY - 1) * squareSize / 2;
    const size_t height = static_cast<size_t>(_nodeCountY);
    _emptyColumn.assign(height, 0.0f);
    // The activity of this column and of the one to its right, with one more entry for the
    // missing neighbour above the last row (value 0).
    _active.resize(2 * (height + 1));
    Flag* active = _active.data();
    Flag* rightActive = active + height + 1;
    // Missing neighbours have the value 0, so they count as active only when the iso level is 0 or
    // less.
    const bool emptyActive = 0.0f >= isoLevel;
    auto markActive = [&](Flag* flags, const float* values) {
        for (size_t y = 0; y < height; ++y) flags[y].value = values[y] >= isoLevel;
        flags[height].value = emptyActive;
    };
    markActive(active, map.column(fromColumn));
    for (int x = fromColumn; x < _nodeCountX; ++x) {
        const float* column = map.column(x);
        const float* rightColumn = x + 1 < _nodeCountX ? map.column(x + 1) : _emptyColumn.data();
        markActive(rightActive, rightColumn);
        ControlNode* out = &node(x, 0);
        // The first column of a partial build keeps its nodes. Its right edge points lose their
        // old vertex index, and a crossing is set only where exactly one end is active.
        if (x == fromColumn && fromColumn > 0) {
            for (size_t y = 0; y < height; ++y) {
                out[y].right().vertexIndex(-1);
                if (active[y].value != rightActive[y].value)
                    out[y].SetRight(column[y], rightColumn[y], squareSize, isoLevel);
            }
        } else {
            const float px = static_cast<float>(x) * squareSize - offsetX;
            auto set = [&](size_t y, float u) __attribute__((always_inline)) {
                const engine::Vector3 position(px, static_cast<float>(y) * squareSize - offsetY,
                                               0.0f);
                out[y].Set(position, column[y], rightColumn[y], u, active[y].value,
                           rightActive[y].value, active[y + 1].value, squareSize, isoLevel);
            };
            for (size_t y = 0; y + 1 < height; ++y) set(y, column[y + 1]);
            set(height - 1, 0.0f);  // the last row has no upper neighbour
        }
        // The right column becomes the current one; the other buffer is overwritten in the next
        // pass.
        std::swap(active, rightActive);
    }
}

}  // namespace HC
