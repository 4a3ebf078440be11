#include "game/flow/contact_grid.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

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
    _onField.clear();
    _positions.clear();
    engine::Vector2 min{0, 0}, max{0, 0};
    for (Solider* s : list) {
        if (!s->isBattleField()) continue;
        const engine::Vector2 p = s->viewTransform()->position().xy();
        if (_onField.empty()) min = max = p;
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
        _onField.push_back(s);
        _positions.push_back(p);
    }
    const size_t count = _onField.size();
    _min = min;
    _cell =
        std::max({kCellSize, (max.x - min.x) / kMaxCellsASide, (max.y - min.y) / kMaxCellsASide});
    _columns = static_cast<int>((max.x - min.x) / _cell) + 1;
    _rows = static_cast<int>((max.y - min.y) / _cell) + 1;
    // A counting sort by cell keeps list order within each cell.
    _cellStart.assign(static_cast<size_t>(_columns * _rows) + 1, 0);
    _cellOf.resize(count);
    for (size_t i = 0; i < count; ++i) {
        _cellOf[i] = CellIndex(_positions[i]);
        ++_cellStart[static_cast<size_t>(_cellOf[i]) + 1];
    }
    for (size_t c = 1; c < _cellStart.size(); ++c) _cellStart[c] += _cellStart[c - 1];
    _binned.resize(count);
    _inReach.resize((count + 63) / 64);
    _cellNext.assign(_cellStart.begin(), _cellStart.end() - 1);
    for (size_t i = 0; i < count; ++i)
        _binned[static_cast<size_t>(_cellNext[static_cast<size_t>(_cellOf[i])]++)] = {
            _positions[i], static_cast<int>(i)};
}

int ContactGrid::CellIndex(engine::Vector2 p) const {
    return CellOf(p.y, _min.y, _cell, _rows) * _columns + CellOf(p.x, _min.x, _cell, _columns);
}

float ContactGrid::SquaredReach(float reach) {
    if (std::isnan(reach)) return reach;
    if (reach < 0) return -1;  // no distance is below 0
    // Square roots round correctly, so they grow with their argument: the answer is the last
    // float, going up from about reach squared, whose root stays within the reach.
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    float squared = reach * reach;
    while (squared > 0 && std::sqrt(squared) > reach) squared = std::nextafter(squared, 0.0f);
    while (squared < kInfinity && std::sqrt(std::nextafter(squared, kInfinity)) <= reach)
        squared = std::nextafter(squared, kInfinity);
    return squared;
}

const std::vector<Solider*>& ContactGrid::Within(engine::Vector2 point, float reach) {
    _found.clear();
    if (_onField.empty()) return _found;
    const int x0 = CellOf(point.x - reach, _min.x, _cell, _columns),
              x1 = CellOf(point.x + reach, _min.x, _cell, _columns);
    const int y0 = CellOf(point.y - reach, _min.y, _cell, _rows),
              y1 = CellOf(point.y + reach, _min.y, _cell, _rows);
    // Queries come in runs of one kind's reach.
    if (!(reach == _lastReach)) {
        _lastReach = reach;
        _lastSquaredReach = SquaredReach(reach);
    }
    const float squaredReach = _lastSquaredReach;
    // Each soldier in reach sets the bit of its place in list order; reading the bits back in
    // order gives the list order without sorting. The cells x0..x1 of a row lie side by side.
    std::fill(_inReach.begin(), _inReach.end(), 0);
    for (int y = y0; y <= y1; ++y) {
        const int end = _cellStart[static_cast<size_t>(y * _columns + x1 + 1)];
        for (int k = _cellStart[static_cast<size_t>(y * _columns + x0)]; k < end; ++k) {
            const Binned& e = _binned[static_cast<size_t>(k)];
            if ((point - e.position).sqrMagnitude() <= squaredReach)
                _inReach[static_cast<size_t>(e.order) / 64] |= uint64_t{1} << (e.order % 64);
        }
    }
    for (size_t w = 0; w < _inReach.size(); ++w)
        for (uint64_t bits = _inReach[w]; bits; bits &= bits - 1)
            _found.push_back(_onField[w * 64 + static_cast<size_t>(std::countr_zero(bits))]);
    return _found;
}

}  // namespace HC
