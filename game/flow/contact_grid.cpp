#include "game/flow/contact_grid.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/object.h"
#include "game/soldiers/solider.h"

namespace HC {

namespace {

// A field spread wider than this many cells a side gets larger cells instead.
constexpr float kMaxCellsASide = 64;

int CellOf(float value, float min, float size, int count) {
    const int cell = static_cast<int>(std::floor((value - min) / size));
    return std::clamp(cell, 0, count - 1);
}

// Cells of the largest grid, and the end entry: a side can round up to two cells more.
constexpr size_t kMostCells = static_cast<size_t>((kMaxCellsASide + 2) * (kMaxCellsASide + 2)) + 1;

}  // namespace

ContactGrid::ContactGrid() {
    _cellStart.reserve(kMostCells);
    _cellNext.reserve(kMostCells);
}

void ContactGrid::Build(const std::vector<Solider*>& list) {
    _entries.clear();
    engine::Vector2 min{0, 0}, max{0, 0};
    for (size_t i = 0; i < list.size(); ++i) {
        Solider* s = list[i];
        if (!s->isBattleField()) continue;
        const engine::Vector2 p = s->viewTransform()->position().xy();
        if (_entries.empty()) min = max = p;
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
        _entries.push_back({static_cast<int>(_entries.size()), p, s});
    }
    _min = min;
    _cell =
        std::max({kCellSize, (max.x - min.x) / kMaxCellsASide, (max.y - min.y) / kMaxCellsASide});
    _columns = static_cast<int>((max.x - min.x) / _cell) + 1;
    _rows = static_cast<int>((max.y - min.y) / _cell) + 1;
    // A counting sort by cell keeps list order within each cell.
    _cellStart.assign(static_cast<size_t>(_columns * _rows) + 1, 0);
    for (const Entry& e : _entries) ++_cellStart[CellIndex(e.position) + 1];
    for (size_t c = 1; c < _cellStart.size(); ++c) _cellStart[c] += _cellStart[c - 1];
    _binned.resize(_entries.size());
    _inReach.resize((_entries.size() + 63) / 64);
    _cellNext.assign(_cellStart.begin(), _cellStart.end() - 1);
    for (const Entry& e : _entries) _binned[_cellNext[CellIndex(e.position)]++] = e;
}

int ContactGrid::CellIndex(engine::Vector2 p) const {
    return CellOf(p.y, _min.y, _cell, _rows) * _columns + CellOf(p.x, _min.x, _cell, _columns);
}

const std::vector<Solider*>& ContactGrid::Within(engine::Vector2 point, float reach) {
    _found.clear();
    if (_entries.empty()) return _found;
    const int x0 = CellOf(point.x - reach, _min.x, _cell, _columns),
              x1 = CellOf(point.x + reach, _min.x, _cell, _columns);
    const int y0 = CellOf(point.y - reach, _min.y, _cell, _rows),
              y1 = CellOf(point.y + reach, _min.y, _cell, _rows);
    // Squared distances well beyond the reach are out without the exact test; the rest get
    // the passes' own comparison.
    const float loose = reach * 1.001f, looseSquared = loose * loose;
    // Each soldier in reach sets the bit of its place in list order; reading the bits back in
    // order gives the list order without sorting.
    std::fill(_inReach.begin(), _inReach.end(), 0);
    for (int y = y0; y <= y1; ++y)
        for (int c = y * _columns + x0, end = y * _columns + x1; c <= end; ++c)
            for (int k = _cellStart[c]; k < _cellStart[c + 1]; ++k) {
                const Entry& e = _binned[k];
                const engine::Vector2 d = e.position - point;
                if (d.x * d.x + d.y * d.y > looseSquared) continue;
                if (engine::Vector2::Distance(point, e.position) <= reach)
                    _inReach[static_cast<size_t>(e.order) / 64] |= uint64_t{1} << (e.order % 64);
            }
    for (size_t w = 0; w < _inReach.size(); ++w)
        for (uint64_t bits = _inReach[w]; bits; bits &= bits - 1)
            _found.push_back(
                _entries[w * 64 + static_cast<size_t>(std::countr_zero(bits))].solider);
    return _found;
}

}  // namespace HC
