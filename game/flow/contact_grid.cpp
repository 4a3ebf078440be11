#include "game/flow/contact_grid.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/object.h"
#include "game/soldiers/solider.h"

namespace HC {

namespace {

// A field spread wider than this many cells a side gets larger cells instead.
constexpr float kMaxCellsASide = 64;

// The cell of a coordinate in cell units (its floor), clamped in float first: the value may be
// any float (infinite, NaN, far beyond an int) and only the grid's cells exist.
int ClampedCell(float cells, int count) {
    if (!(cells >= 0)) return 0;  // also NaN
    if (cells >= static_cast<float>(count)) return count - 1;
    return static_cast<int>(cells);
}

int CellOf(float value, float min, float size, int count) {
    return ClampedCell(std::floor((value - min) / size), count);
}

// The cells a query covers along one axis: those of centre ± reach, the cell coordinates moved
// out by the most that rounding can move them. A soldier's own coordinate, the query's ends and
// the difference in the distance test are each rounded a few times at the magnitude of the
// coordinates involved, and the coordinate in cells once more at its own (at most the count):
// 16 units in the last place of those, in cells, hold every soldier the exact test can accept,
// and the test filters the rest. So the range is the plain one except within that margin.
std::pair<int, int> CellRange(float centre, float reach, float min, float max, float size,
                              int count) {
    constexpr float kUnit = std::numeric_limits<float>::epsilon();
    const float magnitude = std::abs(centre) + std::abs(reach) + std::abs(min) + std::abs(max);
    const float margin = 16 * kUnit * (magnitude / size + static_cast<float>(count));
    if (!(margin < 1)) return {0, count - 1};  // also NaN
    return {ClampedCell((centre - reach - min) / size - margin, count),
            ClampedCell((centre + reach - min) / size + margin, count)};
}

// Cells of the largest grid, and the end entry: a side can round up to two cells more.
constexpr size_t kMostCells = static_cast<size_t>((kMaxCellsASide + 2) * (kMaxCellsASide + 2)) + 1;

}  // namespace

ContactGrid::ContactGrid() {
    _cellStart.reserve(kMostCells);
    _cellNext.reserve(kMostCells);
}

void ContactGrid::Build(const std::vector<Solider*>& list, Takes takes) {
    // The pool's size bounds every list here (a query finds at most the whole field), so they
    // are sized once, at the first build, and no later frame allocates.
    if (_found.capacity() < list.size()) {
        _found.reserve(list.size());
        _onField.reserve(list.size());
        _positions.reserve(list.size());
    }
    _onField.clear();
    _positions.clear();
    engine::Vector2 min{0, 0}, max{0, 0};
    for (Solider* s : list) {
        if (!s->isBattleField() || (takes == Takes::Free && s->IsBusy())) continue;
        const engine::Vector2 p = s->viewTransform()->position().xy();
        if (_onField.empty()) min = max = p;
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
        _onField.push_back(s);
        _positions.push_back(p);
    }
    const size_t count = _onField.size();
    _min = min;
    _max = max;
    // Written so that an infinite or NaN spread gives one cell a side instead of a bad cast.
    const engine::Vector2 spread = max - min;
    _cell = kCellSize;
    if (spread.x / kMaxCellsASide > _cell) _cell = spread.x / kMaxCellsASide;
    if (spread.y / kMaxCellsASide > _cell) _cell = spread.y / kMaxCellsASide;
    constexpr int kMostASide = static_cast<int>(kMaxCellsASide) + 2;
    _columns = ClampedCell(spread.x / _cell, kMostASide) + 1;
    _rows = ClampedCell(spread.y / _cell, kMostASide) + 1;
    // A counting sort by cell keeps list order within each cell.
    _cellStart.assign(static_cast<size_t>(_columns * _rows) + 1, 0);
    _cellOf.resize(count);
    for (size_t i = 0; i < count; ++i) {
        _cellOf[i] = CellIndex(_positions[i]);
        ++_cellStart[static_cast<size_t>(_cellOf[i]) + 1];
    }
    for (size_t c = 1; c < _cellStart.size(); ++c) _cellStart[c] += _cellStart[c - 1];
    _binned.resize(count);
    _inReach.assign((count + 63) / 64, 0);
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
    // Queries come in runs of one kind's reach.
    if (!(reach == _lastReach)) {
        _lastReach = reach;
        _lastSquaredReach = SquaredReach(reach);
    }
    const float squaredReach = _lastSquaredReach;
    // A few soldiers (the free ones of a crowd that fights) are tested faster one by one, in
    // list order, than the cells around the point are looked at.
    if (_onField.size() <= kFewest) {
        for (size_t i = 0; i < _onField.size(); ++i)
            if ((point - _positions[i]).sqrMagnitude() <= squaredReach)
                _found.push_back(_onField[i]);
        return _found;
    }
    const auto [x0, x1] = CellRange(point.x, reach, _min.x, _max.x, _cell, _columns);
    const auto [y0, y1] = CellRange(point.y, reach, _min.y, _max.y, _cell, _rows);
    // Each soldier in reach sets the bit of its place in list order; reading the bits back in
    // order gives the list order without sorting. Only the words between the first and the last
    // set are read, and each is cleared as it is read, so a query costs what it finds, not the
    // army's size. The cells x0..x1 of a row lie side by side.
    size_t firstWord = _inReach.size(), lastWord = 0;
    for (int y = y0; y <= y1; ++y) {
        const int end = _cellStart[static_cast<size_t>(y * _columns + x1 + 1)];
        for (int k = _cellStart[static_cast<size_t>(y * _columns + x0)]; k < end; ++k) {
            const Binned& e = _binned[static_cast<size_t>(k)];
            if ((point - e.position).sqrMagnitude() <= squaredReach) {
                const size_t word = static_cast<size_t>(e.order) / 64;
                _inReach[word] |= uint64_t{1} << (e.order % 64);
                firstWord = std::min(firstWord, word);
                lastWord = std::max(lastWord, word);
            }
        }
    }
    for (size_t w = firstWord; w <= lastWord && w < _inReach.size(); ++w) {
        for (uint64_t bits = _inReach[w]; bits; bits &= bits - 1)
            _found.push_back(_onField[w * 64 + static_cast<size_t>(std::countr_zero(bits))]);
        _inReach[w] = 0;
    }
    return _found;
}

}  // namespace HC
