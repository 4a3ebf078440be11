/*
 * Holds the node values of a drawable region and turns them into its shape. Init fills the map and
 * has the first mesh built; a Cut then lowers values through CutMap, reports to the bound receiver
 * and hands the map to the MeshGenerator again. The ray test reads the grid that generator last
 * built, not _map, so a lowered value counts there only after the rebuild. Init has to come before
 * cuts and ray tests, since it finds the generator and sizes the map.
 */
#include "game/drawing/region_generator.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "game/definitions/draw_events.h"
#include "game/definitions/game_define.h"
#include "game/drawing/mesh_generator.h"
#include "game/drawing/region_index.h"
#include "game/drawing/stamp.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(RegionGenerator);

namespace {
// Cells per side of a region's grid: a region needs two, and the largest shipped one has 60.
constexpr engine::IntRange kGridSide{2, 512};
}  // namespace

void RegionGenerator::Configure(engine::Settings& settings) {
    _scale = settings.Float("scale", _scale, {0.001f, 100.0f});
    _width = settings.Int("width", _width, kGridSide);
    _height = settings.Int("height", _height, kGridSide);
}

void RegionGenerator::OnEnable() {
    engine().GetSystem<RegionIndex>().Add(this);
}

void RegionGenerator::OnDisable() {
    engine().GetSystem<RegionIndex>().Remove(this);
}

bool RegionGenerator::MeetsRayToCamera(engine::Vector3 origin, int layer) const {
    engine::PolygonCollider2D* collider =
        _meshGenerator ? _meshGenerator->grassCollider() : nullptr;
    if (!collider || !collider->inWorld() || collider->gameObject()->layer() != layer) return false;
    // Regions stand still, so the collider's plane and body lie where its transform is.
    const engine::Vector3 at = collider->transform()->position();
    // Toward the camera (-z) the ray meets only planes at or nearer than its origin.
    if (at.z > origin.z) return false;
    // World to cell units: with 4 columns, spacing 0.5 and the collider at x = 10, an origin at x
    // = 10.6 gives 1.2 + 2 = 3.2, so column 3.
    const SquareGrid& grid = _meshGenerator->squareGrid();
    const int columns = grid.squareCountX(), rows = grid.squareCountY();
    // Node (x, y) lies at (x - columns / 2, y - rows / 2) cells from the centre.
    const float gx = (origin.x - at.x) / _scale + static_cast<float>(columns) / 2;
    const float gy = (origin.y - at.y) / _scale + static_cast<float>(rows) / 2;
    // The negated test refuses NaN as well, before the casts below. The strict upper bound keeps x
    // + 1 and y + 1 within the nodes.
    if (!(gx >= 0 && gy >= 0 && gx < static_cast<float>(columns) && gy < static_cast<float>(rows)))
        return false;  // beyond the outer nodes nothing is solid
    const int x = static_cast<int>(gx), y = static_cast<int>(gy);
    const int solid = grid.node(x, y).active() + grid.node(x + 1, y).active() +
                      grid.node(x, y + 1).active() + grid.node(x + 1, y + 1).active();
    if (solid == 4) return true;
    if (solid == 0) return false;
    return collider->OverlapPoint(origin.xy());
}

void RegionGenerator::Init() {
    _meshGenerator = GetComponent<MeshGenerator>();
    if (!_meshGenerator) throw engine::GameError("RegionGenerator without a MeshGenerator");
    // Half the grid's extent, which CutMap adds to measure from node (0, 0) instead of the centre:
    // 5 nodes at spacing 2 span 8, so 4.
    _offset = engine::Vector3(static_cast<float>(_width - 1) * _scale / 2,
                              static_cast<float>(_height - 1) * _scale / 2, -_scale);
    GenerateMap();
    CutStamps();
}

void RegionGenerator::GenerateMap() {
    _map.Assign(_width, _height, 0.0f);
    FillMap();
    _meshGenerator->GenerateMesh(_map, _scale);
}

void RegionGenerator::FillMap() {
    const int w = _map.width(), h = _map.height();
    // In a 4 × 3 map just nodes (1, 1) and (2, 1) are solid; a side of two nodes leaves none.
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            _map(x, y) = (x == 0 || y == 0 || x == w - 1 || y == h - 1) ? 0.0f : 1.0f;
}

void RegionGenerator::CutStamps() {
    for (Stamp* stamp : GetComponentsInChildren<Stamp>()) stamp->CutStamp(this);
}

void RegionGenerator::Cut(engine::Vector3 position, engine::Vector3 touchPosition, float radius,
                          ArmyType armyType) {
    // CutMap stands first in the condition, so the values fall even with no receiver bound.
    if (CutMap(position, radius) && _drawEvents)
        _drawEvents->CutRegion(armyType, position, touchPosition);
    Rebuild();
}

void RegionGenerator::Cut(engine::Vector3 position, float radius, ArmyType armyType) {
    if (CutMap(position, radius) && _drawEvents)
        _drawEvents->CutRegion(armyType, engine::Vector3::zero(), engine::Vector3::zero());
    Rebuild();
}

void RegionGenerator::Rebuild() {
    if (_meshGenerator) _meshGenerator->GenerateMesh(_map, _scale);
}

bool RegionGenerator::CutMap(engine::Vector3 position, float radius) {
    const engine::Vector3 p = transform()->position();
    const engine::Vector2 centre(position.x + _offset.x - p.x, position.y + _offset.y - p.y);
    const int w = _map.width(), h = _map.height();
    // Only nodes nearer than the radius can change; the walk is narrowed to the disc's bounding
    // box, widened by one node against rounding. Odd input falls back to the whole grid.
    int x0 = 0, x1 = w - 1, y0 = 0, y1 = h - 1;
    if (_scale > 0 && std::isfinite(centre.x) && std::isfinite(centre.y) && std::isfinite(radius)) {
        auto narrow = [&](float c, int count, int& lo, int& hi) {
            // Centre 5, radius 1.2, spacing 1 and 10 nodes give floor(3.8) − 1 = 2 to ceil(6.2) +
            // 1 = 8. The bounds are clamped as floats because casting one too large for int is
            // undefined. A disc well beyond the grid ends with lo > hi, so the loops do not run.
            float a = std::floor((c - radius) / _scale) - 1.0f;
            float b = std::ceil((c + radius) / _scale) + 1.0f;
            lo = a <= 0.0f ? 0 : (a >= static_cast<float>(count) ? count : static_cast<int>(a));
            hi = b >= static_cast<float>(count - 1) ? count - 1
                                                    : (b < 0.0f ? -1 : static_cast<int>(b));
        };
        narrow(centre.x, w, x0, x1);
        narrow(centre.y, h, y0, y1);
    }
    bool effective = false;
    for (int x = x0; x <= x1; ++x) {
        float* column = _map.column(x);
        const float dx = centre.x - static_cast<float>(x) * _scale;
        for (int y = y0; y <= y1; ++y) {
            const float dy = centre.y - static_cast<float>(y) * _scale;
            const float d = std::sqrt(dx * dx + dy * dy);
            // This skips a zero or negative radius too, so the division below has a positive
            // divisor.
            if (!(d < radius)) continue;
            const float v = d / radius;
            // Distance 0.5 at radius 2 gives 0.25. Repeating the same cut meets equal values, so
            // it reports nothing.
            if (v < column[y]) {
                column[y] = v;
                effective = true;
            }
        }
    }
    return effective;
}

}  // namespace HC
