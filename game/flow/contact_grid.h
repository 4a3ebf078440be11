/// The soldiers of one army that stand on the field, with their positions taken once, binned
/// into a uniform grid so that a contact pass meets only those within reach. A query returns
/// the candidates in the order of the army's list, so that a pass over them sees the same
/// pairs in the same order as a pass over the whole list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace HC {

class Solider;

class ContactGrid {
  public:
    /// Side of a cell at the least. Any reach is answered (a query covers every cell its square
    /// touches); the size only balances cells looked at against candidates tested.
    static constexpr float kCellSize = 0.5f;
    /// Up to this many soldiers a query tests each of them instead of looking at cells.
    static constexpr size_t kFewest = 24;

    /// Takes the room of the largest grid at once: a battle that spreads out builds its grids
    /// without allocating.
    ContactGrid();

    /// Which soldiers of a list a grid takes.
    enum class Takes {
        OnField,  // every soldier on the field
        Free,     // those on the field not busy (not yet fighting, dying or settling)
    };

    /// Takes the soldiers of `list` that are on the field (and free, if asked) and their
    /// positions in the plane.
    void Build(const std::vector<Solider*>& list, Takes takes = Takes::OnField);

    /// The soldiers within `reach` of `point` (distance <= reach, as the passes compare it),
    /// in list order: exactly those a pass over the whole list finds, for any floats. The list
    /// is valid until the next call.
    const std::vector<Solider*>& Within(engine::Vector2 point, float reach);

    /// The largest squared distance d2 with sqrt(d2) <= reach in float: comparing a squared
    /// distance with it decides exactly as comparing the distance with the reach, without the
    /// root. NaN for a NaN reach (nothing is within).
    static float SquaredReach(float reach);

  private:
    struct Binned {
        engine::Vector2 position;
        int order;  // among the army's soldiers on the field, in list order
    };

    int CellIndex(engine::Vector2 p) const;

    std::vector<Solider*> _onField;  // in list order
    std::vector<engine::Vector2> _positions;
    std::vector<int> _cellOf;     // per soldier on the field
    std::vector<Binned> _binned;  // by cell, list order within a cell
    std::vector<int> _cellStart;  // per cell, its first entry in _binned; one more at the end
    std::vector<int> _cellNext;   // the fill cursor of each cell while binning
    std::vector<uint64_t>
        _inReach;  // one bit per soldier on the field, by order; clear between queries
    std::vector<Solider*> _found;
    engine::Vector2 _min{};
    engine::Vector2 _max{};
    float _cell = kCellSize;
    int _columns = 0;
    int _rows = 0;
    float _lastReach = 0;  // the reach SquaredReach last answered, and its answer
    float _lastSquaredReach = 0;
};

}  // namespace HC
