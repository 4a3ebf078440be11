/// A drawable region: a rectangular patch of the battlefield covered by a solid surface that cuts
/// wear away. Its node values are 1 (solid) to 0 (empty); every cut lowers the values within its
/// radius and the shape is rebuilt by the MeshGenerator on the same object.
///
/// The region object must be neither rotated nor scaled: cuts compare world positions with the
/// grid by translation only.
#pragma once

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "game/definitions/game_enums.h"
#include "game/drawing/node_map.h"

namespace HC {

class IDrawEvents;
class MeshGenerator;

class RegionGenerator : public engine::Component {
    INKFRONT_COMPONENT(RegionGenerator)
  public:
    /// Settings: "scale" (node spacing in world units), "width" and "height" (node counts).
    void Configure(engine::Settings& settings) override;

    /// Stage set-up: takes the MeshGenerator of this object (GameError when there is none),
    /// builds the full region and reports its stamps.
    void Init();
    /// The receiver of cut reports (the play loop). Until it is bound, cuts report nothing.
    void Bind(IDrawEvents* drawEvents) { _drawEvents = drawEvents; }
    /// A new map, filled, then built.
    void GenerateMap();
    /// The outer ring of nodes empty, every other node solid.
    void FillMap();
    /// Every active Stamp below the region (this object included) logs its message.
    void CutStamps();

    /// A finger cut at battlefield point `position`: lowers every node nearer than `radius` to
    /// its distance / radius (values only fall). When a value fell, reports
    /// CutRegion(armyType, position, touchPosition) before the rebuild, so the receiver's ray
    /// tests still meet the region as it was; then rebuilds (a cut that changed nothing keeps
    /// the shape, its meshes and its collider paths as they are).
    void Cut(engine::Vector3 position, engine::Vector3 touchPosition, float radius,
             ArmyType armyType);
    /// The same without a touch (an enemy unit's cut): the report carries zero for both points.
    void Cut(engine::Vector3 position, float radius, ArmyType armyType);

    /// Whether a ray from `origin` toward the camera meets this region's collider, if that
    /// stands on layer `layer`. Cells whose four nodes are all solid or all empty answer from the
    /// grid of the last build; only a cell the outline crosses asks the collider's shape.
    bool MeetsRayToCamera(engine::Vector3 origin, int layer) const;

    const NodeMap& map() const { return _map; }
    engine::Vector3 offset() const { return _offset; }
    float scale() const { return _scale; }
    int width() const { return _width; }
    int height() const { return _height; }
    /// The spacing and node counts, as the settings give them; takes effect at the next Init.
    void SetGrid(float scale, int width, int height) {
        _scale = scale;
        _width = width;
        _height = height;
    }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    /// The build after a cut; nothing before Init.
    void Rebuild();
    /// Lowers the values; true when one fell.
    bool CutMap(engine::Vector3 position, float radius);

    float _scale = 1.0f;
    int _width = 0;
    int _height = 0;
    NodeMap _map;
    MeshGenerator* _meshGenerator = nullptr;
    engine::Vector3 _offset{};
    IDrawEvents* _drawEvents = nullptr;
};

}  // namespace HC
