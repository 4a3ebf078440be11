// Stage checks. Each stage template is expanded (engine/core/template_tree.h) and its objects are
// looked at the way stage set-up and the battle will see them:
//   1. the stage root and its four containers (units and castle defenders of each army);
//   2. castles: exactly one of each army, tagged by army, on the Castle layer, solid, with the
//      spawn point their view reads;
//   3. ground: pieces on the Ground layer tagged "Own" and "Enemy", each with a collider;
//   4. units and defenders: under their containers, with soldiers of the container's army;
//   5. crossings: bridges and rafts with their parts, entrance markers of their armies, and
//      markers whose nearest crossing (the one a soldier would be sent to) is their own;
//   6. tents, floors and drawable regions: the settings their views read;
//   7. the field: what the stage places stands where the file says (a transform with a
//      position) and inside the walls that close the field (on its ground when it has none),
//      with no more soldiers than the battle's frame can carry.
#include "game/flow/stage_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>

#include "engine/core/errors.h"
#include "engine/core/template_tree.h"
#include "game/definitions/game_define.h"
#include "game/structures/structure_constants.h"

namespace HC {

namespace fs = std::filesystem;
namespace Tag = GameDefine::Tag;
namespace Layer = GameDefine::Layer;

namespace {

using Node = engine::TemplateNode;

constexpr std::string_view kUnitsFolder = "Prefabs/Units";
/// Points tried across each entrance marker when checking where soldiers are sent.
constexpr int kMarkerSamplesX = 9;
constexpr int kMarkerSamplesY = 3;
/// A container's forward (+y) must turn to within this of the army's marching direction.
constexpr float kFacingTolerance = 0.99f;
/// The walls close the ground in: none stands further than this from it.
constexpr float kWallReach = 2.0f;
/// The most soldiers a stage places (its units and castle defenders): a crowd that the battle's
/// physics steps at a bounded cost however it stands (a hundred stacked on one spot cost a few
/// milliseconds a step). The shipped stages place at most a few dozen.
constexpr int kMaxStageSoldiers = 200;
/// The most soldiers in one unit.
constexpr int kMaxUnitSoldiers = 50;
/// The most objects a stage holds, nested templates counted (the shipped ones hold at most a
/// few hundred): more stacks up colliders and views the battle walks every frame.
constexpr size_t kMaxStageObjects = 1000;

// An actor status without "armyType" keeps its default, Own.
std::string ArmyOf(const nlohmann::json& status) {
    return engine::StringSetting(status, "armyType", Tag::Own);
}

/// A unit template or placed unit: a unit status and at least one soldier, all of `army`
/// when given.
void CheckUnit(const Node& unit, std::string_view army, std::vector<std::string>& lines) {
    if (!unit.ComponentEndingWith("UnitStatus").second)
        lines.push_back(unit.where + ": a unit needs a unit status (infantry, archer or cavalry)");
    int soldiers = 0;
    for (const Node* s : unit.Subtree()) {
        if (!s->Has("SoliderView")) continue;
        ++soldiers;
        const auto [type, status] = s->ComponentEndingWith("SoliderStatus");
        if (!status) {
            lines.push_back(s->where + ": a soldier needs a soldier status");
        } else if (!army.empty() && ArmyOf(*status) != army) {
            lines.push_back(s->where + ": a soldier of army " + ArmyOf(*status) +
                            " in a unit of army " + std::string(army));
        }
    }
    if (soldiers == 0)
        lines.push_back(unit.where + ": a unit needs at least one soldier (SoliderView) below it");
    if (soldiers > kMaxUnitSoldiers)
        lines.push_back(unit.where + ": a unit of " + std::to_string(soldiers) +
                        " soldiers; a unit holds at most " + std::to_string(kMaxUnitSoldiers));
}

class StageChecker {
  public:
    StageChecker(const Node& root, std::vector<std::string>& lines)
        : _root(root), _lines(lines), _all(root.Subtree()) {}

    void Run() {
        if (!CheckRoot()) return;
        CheckCastles();
        CheckGround();
        CheckUnits();
        CheckDefenders();
        CheckSoldiersPlaced();
        CheckCrossings();
        CheckTents();
        CheckFloors();
        CheckRegions();
        CheckField();
    }

  private:
    struct Crossing {
        const Node* view;
        const Node* place;  // the crossing's own object, the parent of its centre
        bool isBridge;
    };

    void Add(const Node& node, const std::string& message) {
        _lines.push_back(node.where + ": " + message);
    }

    const Node* Ref(const Node& node, const nlohmann::json& settings, const char* key) {
        if (!settings.contains(key)) return nullptr;
        return node.Resolve(settings[key]);
    }

    // 1. The stage view and its containers.
    bool CheckRoot() {
        const nlohmann::json* view = _root.Component("StageView");
        if (!view) {
            Add(_root, "the stage root has no StageView");
            return false;
        }
        _ownUnits = Container(*view, "ownUnitTransform", false);
        _enemyUnits = Container(*view, "enemyUnitTransform", true);
        _ownDefenders = Container(*view, "ownCastleDefenderTransform", false);
        _enemyDefenders = Container(*view, "enemyCastleDefenderTransform", true);
        return _ownUnits && _enemyUnits && _ownDefenders && _enemyDefenders;
    }

    const Node* Container(const nlohmann::json& view, const char* key, bool enemy) {
        const Node* container = Ref(_root, view, key);
        if (!container) {
            Add(_root, std::string("StageView setting \"") + key +
                           "\" does not name an object of the stage");
            return nullptr;
        }
        const float forwardY = (container->WorldRotation() * engine::Vector3::up()).y;
        if (enemy && forwardY > -kFacingTolerance)
            Add(*container,
                "an enemy container must be turned 180 degrees about z, so that its "
                "soldiers face down the field");
        if (!enemy && forwardY < kFacingTolerance)
            Add(*container, "an own container must not be turned: its soldiers face up the field");
        return container;
    }

    // 2. Castles.
    void CheckCastles() {
        std::map<std::string, int> count;
        for (const Node* n : _all) {
            const nlohmann::json* view = n->Component("CastleView");
            if (!view) continue;
            const nlohmann::json* status = n->Component("CastleStatus");
            if (!status) {
                Add(*n, "a castle view without a CastleStatus on the same object");
                continue;
            }
            const std::string army = ArmyOf(*status);
            ++count[army];
            if (n->tag != army)
                Add(*n, "a castle of army " + army + " must be tagged \"" + army +
                            "\" (soldiers tell the castle they attack by its tag)");
            if (n->layer != Layer::CastleLayerName) Add(*n, "a castle must be on the layer Castle");
            bool trigger = false;
            if (!n->HasCollider(&trigger) || trigger)
                Add(*n, "a castle needs a solid collider for soldiers to touch");
            if (!Ref(*n, *view, "soliderSpawnTransform"))
                Add(*n,
                    "a castle needs its soliderSpawnTransform (where the units it spawns appear)");
        }
        for (std::string_view army : {Tag::Own, Tag::Enemy}) {
            const int c = count[std::string(army)];
            if (c != 1)
                Add(_root, "the stage has " + std::to_string(c) + " castles of army " +
                               std::string(army) + "; it needs exactly one");
        }
    }

    // 3. Ground halves.
    void CheckGround() {
        std::map<std::string, int> count;
        for (const Node* n : _all) {
            const bool isView = n->Has("GroundView");
            if (!isView && n->layer != Layer::GroundLayerName) continue;
            if (n->layer != Layer::GroundLayerName) {
                Add(*n, "a ground view must be on the layer Ground");
                continue;
            }
            if (!n->HasCollider()) {
                Add(*n, "a ground piece needs a collider for the touch ray");
                continue;
            }
            if (n->tag != Tag::Own && n->tag != Tag::Enemy) {
                Add(*n,
                    "a ground piece must be tagged \"Own\" or \"Enemy\", not \"" + n->tag + "\"");
                continue;
            }
            ++count[n->tag];
        }
        for (std::string_view tag : {Tag::Own, Tag::Enemy})
            if (count[std::string(tag)] == 0)
                Add(_root, "the stage has no ground tagged \"" + std::string(tag) + "\"");
    }

    // 4. Units below their containers; castle defenders below theirs.
    void CheckUnits() {
        for (const Node* n : _all) {
            if (!n->Has("UnitView")) continue;
            const bool own = n->IsBelow(_ownUnits);
            const bool enemy = n->IsBelow(_enemyUnits);
            if (!own && !enemy) {
                Add(*n, "a unit outside the unit containers is never set up");
                continue;
            }
            CheckUnit(*n, own ? Tag::Own : Tag::Enemy, _lines);
        }
    }

    void CheckDefenders() {
        for (auto [container, army] :
             {std::pair{_ownDefenders, Tag::Own}, std::pair{_enemyDefenders, Tag::Enemy}}) {
            for (const Node* s : container->Subtree()) {
                if (!s->Has("SoliderView")) continue;
                const auto [type, status] = s->ComponentEndingWith("SoliderStatus");
                if (!status)
                    Add(*s, "a castle defender needs a soldier status");
                else if (ArmyOf(*status) != army)
                    Add(*s, "a castle defender of army " + ArmyOf(*status) + " among the " +
                                std::string(army) + " defenders");
            }
        }
    }

    // Soldiers the stage view would never collect.
    void CheckSoldiersPlaced() {
        for (const Node* n : _all) {
            if (!n->Has("SoliderView")) continue;
            if (n->IsBelow(_ownDefenders) || n->IsBelow(_enemyDefenders)) continue;
            bool inUnit = false;
            for (const Node* p = n; p && !inUnit; p = p->parent) inUnit = p->Has("UnitView");
            if (inUnit && (n->IsBelow(_ownUnits) || n->IsBelow(_enemyUnits))) continue;
            if (!inUnit)
                Add(*n, "a soldier outside the unit and defender containers is never set up");
        }
    }

    // 5. Crossings and their markers.
    void CheckCrossings() {
        std::vector<Crossing> bridges, rafts;
        for (const Node* n : _all) {
            if (n->Has("BridgeView")) {
                if (auto c = CheckBridge(*n)) bridges.push_back(*c);
            } else if (n->Has("RaftView")) {
                if (auto c = CheckRaft(*n)) rafts.push_back(*c);
            }
        }
        // The crossing manager holds the bridges first, then the rafts.
        _crossings = bridges;
        _crossings.insert(_crossings.end(), rafts.begin(), rafts.end());

        std::vector<const Node*> markers;
        for (const Node* n : _all) {
            bool trigger = false;
            if (n->layer == Layer::GetInPlaceLayerName && n->HasCollider()) {
                bool known = false;
                for (const Crossing& c : _crossings) known = known || c.place == n;
                if (!known)
                    Add(*n,
                        "a collider on the layer GetInPlace that is no crossing's object: a "
                        "soldier meeting it finds no crossing");
            }
            if (n->layer != Layer::GetInEntranceLayerName) continue;
            if (!n->HasCollider(&trigger) || !trigger) {
                Add(*n, "an entrance marker needs a trigger collider for the soldiers' ground ray");
                continue;
            }
            if (n->tag != Tag::Own && n->tag != Tag::Enemy) {
                Add(*n, "an entrance marker must be tagged \"Own\" or \"Enemy\", not \"" + n->tag +
                            "\"");
                continue;
            }
            markers.push_back(n);
        }
        if (!markers.empty() && _crossings.empty()) {
            Add(*markers.front(), "entrance markers but no crossing to send soldiers to");
            return;
        }
        for (const Crossing& c : _crossings) CheckCrossingMarkers(c, markers);
        for (const Node* m : markers) CheckMarkerReach(*m);
    }

    std::optional<Crossing> CheckBridge(const Node& view) {
        const nlohmann::json& s = *view.Component("BridgeView");
        const Node* place = CrossingPlace(view, s, Tag::Bridge);
        bool targets = false;
        if (s.contains("targetPointTransform") && s["targetPointTransform"].is_array()) {
            for (const auto& ref : s["targetPointTransform"]) {
                targets = true;
                if (!view.Resolve(ref)) Add(view, "a bridge target point names no object");
            }
        }
        if (!targets) Add(view, "a bridge needs target points (targetPointTransform)");
        if (!place) return std::nullopt;
        return Crossing{&view, place, true};
    }

    std::optional<Crossing> CheckRaft(const Node& view) {
        const nlohmann::json& s = *view.Component("RaftView");
        const Node* place = CrossingPlace(view, s, Tag::Raft);
        for (const char* key : {"entrancePointTransform", "frontTransform", "backTransform"})
            if (!Ref(view, s, key)) Add(view, std::string("a raft needs its ") + key);
        const nlohmann::json* status = view.Component("RaftStatus");
        if (!status) {
            Add(view, "a raft view needs a RaftStatus on the same object");
        } else {
            for (const char* key : {"beginTransform", "endTransform", "dockTransform"})
                if (!Ref(view, *status, key))
                    Add(view, std::string("a raft status needs its ") + key);
        }
        if (!place) return std::nullopt;
        return Crossing{&view, place, false};
    }

    const Node* CrossingPlace(const Node& view, const nlohmann::json& settings,
                              std::string_view tag) {
        const Node* center = Ref(view, settings, "centerTransform");
        if (!center || !center->parent) {
            Add(view, "a crossing needs a centerTransform below its crossing object");
            return nullptr;
        }
        const Node* place = center->parent;
        bool trigger = false;
        if (place->tag != tag)
            Add(*place, "the crossing object must be tagged \"" + std::string(tag) + "\"");
        if (place->layer != Layer::GetInPlaceLayerName)
            Add(*place, "the crossing object must be on the layer GetInPlace");
        if (!place->HasCollider(&trigger) || !trigger)
            Add(*place,
                "the crossing object needs a trigger collider for the soldiers' ground ray");
        return place;
    }

    // The markers that lead to a crossing lie beside it: below the object that holds it (its
    // river). A bridge is crossed by both armies, a raft by the player's soldiers only.
    void CheckCrossingMarkers(const Crossing& c, const std::vector<const Node*>& markers) {
        const Node* group = Group(*c.view);
        bool own = false, enemy = false;
        for (const Node* m : markers) {
            if (!m->IsBelow(group)) continue;
            own = own || m->tag == Tag::Own;
            enemy = enemy || m->tag == Tag::Enemy;
        }
        if (!own) Add(*c.view, "no entrance marker tagged \"Own\" leads to this crossing");
        if (c.isBridge && !enemy)
            Add(*c.view, "no entrance marker tagged \"Enemy\" leads to this bridge");
    }

    const Node* Group(const Node& crossingView) const {
        return crossingView.parent ? crossingView.parent : &crossingView;
    }

    // The crossing a soldier standing on the marker is sent to (every crossing taking
    // soldiers): the nearest within the search distance, the earlier one on a tie.
    const Crossing* NearestCrossing(engine::Vector2 point) const {
        const Crossing* best = nullptr;
        float bestDistance = HC::StructureConstants::GetInSearchDistance;
        for (const Crossing& c : _crossings) {
            const engine::Vector3 centre = CenterOf(c);
            const float d = engine::Vector2::Distance(engine::Vector2{centre.x, centre.y}, point);
            if (d < bestDistance) {
                best = &c;
                bestDistance = d;
            }
        }
        return best;
    }

    static engine::Vector3 CenterOf(const Crossing& c) {
        const nlohmann::json& s = *c.view->Component(c.isBridge ? "BridgeView" : "RaftView");
        const Node* center = c.view->Resolve(s["centerTransform"]);
        return center->WorldPosition();
    }

    // Every point of a marker must send its soldiers to a crossing of the marker's own river,
    // and an enemy soldier to a bridge.
    void CheckMarkerReach(const Node& marker) {
        const nlohmann::json* box = marker.Component("BoxCollider2D");
        const engine::Vector3 centre = marker.WorldPosition();
        const engine::Vector3 scale = marker.WorldScale();
        engine::Vector2 size =
            box ? engine::Vec2Setting(*box, "size", {0, 0}) : engine::Vector2{0, 0};
        size = {size.x * scale.x, size.y * scale.y};
        for (int i = 0; i < kMarkerSamplesX; ++i) {
            for (int j = 0; j < kMarkerSamplesY; ++j) {
                const engine::Vector2 p{
                    centre.x + size.x * (static_cast<float>(i) / (kMarkerSamplesX - 1) - 0.5f),
                    centre.y + size.y * (static_cast<float>(j) / (kMarkerSamplesY - 1) - 0.5f)};
                const Crossing* c = NearestCrossing(p);
                const std::string at = "(" + Short(p.x) + ", " + Short(p.y) + ")";
                if (!c) {
                    Add(marker, "a soldier at " + at + " finds no crossing within reach");
                    return;
                }
                if (!marker.IsBelow(Group(*c->view))) {
                    Add(marker, "a soldier at " + at + " would be sent to the crossing at " +
                                    PathPart(c->view->where) + ", beside another river");
                    return;
                }
                if (marker.tag == Tag::Enemy && !c->isBridge) {
                    Add(marker, "an enemy soldier at " + at + " would be sent to a raft at " +
                                    PathPart(c->view->where) + "; enemies cross by bridge");
                    return;
                }
            }
        }
    }

    // The JSON path of a location in the stage file, without the file.
    static std::string PathPart(const std::string& where) {
        const size_t colon = where.find(": ");
        return colon == std::string::npos ? where : where.substr(colon + 2);
    }

    static std::string Short(float v) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(v));
        return buffer;
    }

    // 6. Tents, floors, regions.
    void CheckTents() {
        for (const Node* n : _all) {
            const nlohmann::json* view = n->Component("TentView");
            if (!view) continue;
            const nlohmann::json* status = n->Component("TentStatus");
            if (!status) {
                Add(*n, "a tent view without a TentStatus on the same object");
                continue;
            }
            if (ArmyOf(*status) != Tag::Enemy) Add(*n, "only enemy tents spawn; this one is not");
            if (status->contains("unitSpawnFramePerSec") &&
                (!(*status)["unitSpawnFramePerSec"].is_number() ||
                 (*status)["unitSpawnFramePerSec"].get<float>() <= 0))
                Add(*n, "a tent's unitSpawnFramePerSec must be a number of seconds above 0");
            if (!Ref(*n, *view, "soliderSpawnTransform"))
                Add(*n, "a tent needs its soliderSpawnTransform");
            if (!Ref(*n, *view, "hpGaugeView")) Add(*n, "a tent needs its hpGaugeView");
        }
    }

    void CheckFloors() {
        for (const Node* n : _all) {
            if (!n->Has("MultipulFloorView")) continue;
            const nlohmann::json* status = n->Component("MultipulFloorStatus");
            if (!status)
                Add(*n, "a floor view without a MultipulFloorStatus on the same object");
            else if (status->contains("multipulValue") &&
                     (!(*status)["multipulValue"].is_number_integer() ||
                      (*status)["multipulValue"].get<int>() < 1))
                Add(*n, "a floor's multipulValue must be a whole number of at least 1");
            bool trigger = false;
            if (n->layer != Layer::MultipulFloorLayerName)
                Add(*n, "a floor must be on the layer MultipulFloor");
            if (!n->HasCollider(&trigger) || !trigger)
                Add(*n, "a floor needs a trigger collider for the soldiers to enter");
        }
    }

    void CheckRegions() {
        for (const Node* n : _all) {
            const nlohmann::json* region = n->Component("RegionGenerator");
            if (!region) continue;
            if (!n->Has("MeshGenerator"))
                Add(*n, "a region generator needs a MeshGenerator beside it");
            if (n->layer != Layer::DrawLineAreaLayerName)
                Add(*n, "a drawable region must be on the layer DrawLineArea");
            for (const char* key : {"width", "height"})
                if (!region->contains(key) || !(*region)[key].is_number_integer() ||
                    (*region)[key].get<int>() < 2)
                    Add(*n, std::string("a region needs a whole ") + key + " of at least 2 nodes");
            const engine::Vector3 s = n->WorldScale();
            const engine::Quaternion r = n->WorldRotation();
            if (s.x != 1 || s.y != 1 ||
                engine::Quaternion::Angle(r, engine::Quaternion::identity()) > 0.01f)
                Add(*n,
                    "a drawable region must be neither rotated nor scaled (cuts compare "
                    "positions by translation only)");
        }
    }

    // 7. The field.
    struct Rect {
        float minX = kInfinity, minY = kInfinity, maxX = -kInfinity, maxY = -kInfinity;
        bool empty() const { return minX > maxX; }
        void Add(const Rect& r) {
            minX = std::min(minX, r.minX);
            minY = std::min(minY, r.minY);
            maxX = std::max(maxX, r.maxX);
            maxY = std::max(maxY, r.maxY);
        }
        bool Contains(engine::Vector2 p, float margin = 0) const {
            return p.x >= minX - margin && p.x <= maxX + margin && p.y >= minY - margin &&
                   p.y <= maxY + margin;
        }
        std::string Text() const {
            return "x " + Short(minX) + " to " + Short(maxX) + ", y " + Short(minY) + " to " +
                   Short(maxY);
        }
    };
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The world rectangle of a node's box collider (its position alone without one).
    static Rect BoxOf(const Node& n) {
        const engine::Vector3 p = n.WorldPosition();
        const engine::Vector3 scale = n.WorldScale();
        float w = 0, h = 0;
        if (const nlohmann::json* box = n.Component("BoxCollider2D")) {
            const engine::Vector2 size = engine::Vec2Setting(*box, "size", {0, 0});
            w = std::fabs(size.x * scale.x);
            h = std::fabs(size.y * scale.y);
        }
        return {p.x - w / 2, p.y - h / 2, p.x + w / 2, p.y + h / 2};
    }

    // A wall: a solid box on the Default layer that is nothing else (no view, no status).
    static bool IsWall(const Node& n) {
        if (n.layer != "Default" || !n.components) return false;
        bool solidBox = false;
        for (const auto& c : *n.components) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) return false;
            const std::string type = c["type"].get<std::string>();
            if (type == "BoxCollider2D")
                solidBox = !(c.contains("settings") &&
                             engine::BoolSetting(c["settings"], "isTrigger", false));
            else if (type != "Look")
                return false;
        }
        return solidBox;
    }

    // What the stage places, by the name its problems use.
    static const char* PlacedKind(const Node& n) {
        if (n.Has("CastleView")) return "castle";
        if (n.Has("TentView")) return "tent";
        if (n.Has("UnitView")) return "unit";
        if (n.Has("SoliderView")) return "soldier";
        if (n.layer == Layer::GroundLayerName) return "ground piece";
        if (n.Has("MultipulFloorView")) return "floor";
        if (n.Has("RegionGenerator")) return "drawable region";
        if (n.Has("CanonView")) return "cannon";
        if (n.Has("BridgeView")) return "bridge";
        if (n.Has("RaftView")) return "raft";
        if (IsWall(n)) return "wall";
        return nullptr;
    }

    void CheckField() {
        Rect ground, walls;
        std::vector<const Node*> wallNodes;
        for (const Node* n : _all) {
            if (n->layer == Layer::GroundLayerName && n->HasCollider()) ground.Add(BoxOf(*n));
            if (IsWall(*n)) {
                walls.Add(BoxOf(*n));
                wallNodes.push_back(n);
            }
        }
        if (ground.empty()) return;  // said by the ground check
        for (const Node* w : wallNodes)
            if (!ground.Contains(w->WorldPosition().xy(), kWallReach))
                Add(*w, "a wall at (" + Short(w->WorldPosition().x) + ", " +
                            Short(w->WorldPosition().y) + ") stands away from the ground (" +
                            ground.Text() + ")");
        const Rect field = walls.empty() ? ground : walls;
        int soldiers = 0;
        // Two things of a kind on one spot are one thing written twice (or a crowd stacked on
        // purpose): each would act, collide and be counted twice over.
        std::map<std::tuple<std::string, float, float, float, float>, const Node*> spots;
        for (const Node* n : _all) {
            const engine::Vector3 p = n->WorldPosition();
            const char* kind = PlacedKind(*n);
            if (!kind) {
                // Parts, views and containers stay near the field too.
                if (!field.Contains(p.xy(), kWallReach))
                    Add(*n, "an object at (" + Short(p.x) + ", " + Short(p.y) +
                                ") lies far off the field (" + field.Text() + ")");
                continue;
            }
            soldiers += n->Has("SoliderView");
            if (!n->positioned) {
                Add(*n, std::string("a ") + kind + " needs a transform with a position");
                continue;
            }
            if (!field.Contains(p.xy(), std::string_view(kind) == "wall" ? kWallReach : 0)) {
                Add(*n, std::string("a ") + kind + " at (" + Short(p.x) + ", " + Short(p.y) +
                            ") lies off the field (" + field.Text() + ")");
                continue;
            }
            bool active = true;  // an inactive part (a raft's dock) stands in for another
            for (const Node* a = n; a && active; a = a->parent) active = a->active;
            if (!active) continue;
            const Rect box = BoxOf(*n);
            auto [it, fresh] = spots.try_emplace({kind, box.minX, box.minY, box.maxX, box.maxY}, n);
            if (!fresh)
                Add(*n, std::string("a ") + kind + " on the very spot of another at " +
                            PathPart(it->second->where));
        }
        if (_all.size() > kMaxStageObjects)
            Add(_root, "the stage holds " + std::to_string(_all.size()) +
                           " objects; a stage holds at most " + std::to_string(kMaxStageObjects));
        if (soldiers > kMaxStageSoldiers)
            Add(_root, "the stage places " + std::to_string(soldiers) +
                           " soldiers; a stage places at most " +
                           std::to_string(kMaxStageSoldiers));
    }

    const Node& _root;
    std::vector<std::string>& _lines;
    std::vector<const Node*> _all;
    const Node* _ownUnits = nullptr;
    const Node* _enemyUnits = nullptr;
    const Node* _ownDefenders = nullptr;
    const Node* _enemyDefenders = nullptr;
    std::vector<Crossing> _crossings;
};

// The numbers N for which the resource path `pattern` (with "{0}" for N) names a file.
std::vector<int> NumbersOf(std::string_view pattern) {
    std::vector<int> numbers;
    const std::string prefix(pattern.substr(0, pattern.find("{0}")));
    const fs::path folder = (engine::AssetRoot() / "Resources" / prefix).parent_path();
    const std::string stem = fs::path(prefix).filename().string();
    if (!fs::exists(folder)) return numbers;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().stem().string();
        if (e.path().extension() != ".json" || !name.starts_with(stem)) continue;
        const std::string digits = name.substr(stem.size());
        if (digits.empty() || digits.size() > 4 ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        numbers.push_back(std::stoi(digits));
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

}  // namespace

std::vector<std::string> CheckStage(engine::Resources& resources, const std::string& resourcePath) {
    std::vector<std::string> lines;
    try {
        auto root = engine::ExpandTemplate(resources, resourcePath);
        if (!root) {
            lines.push_back(
                (engine::AssetRoot() / "Resources" / (resourcePath + ".json")).string() +
                ": missing (stage " + resourcePath + ")");
            return lines;
        }
        StageChecker(*root, lines).Run();
    } catch (const engine::AssetError& e) {
        lines.push_back(e.what());
    } catch (const std::exception& e) {
        // Never a line without its file.
        lines.push_back((engine::AssetRoot() / "Resources" / (resourcePath + ".json")).string() +
                        ": " + e.what());
    }
    return lines;
}

std::vector<std::string> CheckStages() {
    namespace Path = GameDefine::TemplateFilePath;
    std::vector<std::string> lines;
    engine::Resources resources;
    const fs::path resourcesRoot = engine::AssetRoot() / "Resources";

    auto add = [&](std::vector<std::string> more) {
        lines.insert(lines.end(), std::make_move_iterator(more.begin()),
                     std::make_move_iterator(more.end()));
    };
    for (int n = 1; n <= GameDefine::MaxStageLevel; ++n)
        add(CheckStage(resources, Path::FormatPath(Path::Stage, n)));

    // The creative stages present, and the first one always: it is the default choice.
    std::vector<int> creative = NumbersOf(Path::CreativeStage);
    if (std::find(creative.begin(), creative.end(), 1) == creative.end())
        creative.insert(creative.begin(), 1);
    for (int n : creative) add(CheckStage(resources, Path::FormatPath(Path::CreativeStage, n)));

    if (fs::exists(resourcesRoot / kUnitsFolder)) {
        for (const auto& e : fs::directory_iterator(resourcesRoot / kUnitsFolder)) {
            if (e.path().extension() != ".json") continue;
            const std::string path = std::string(kUnitsFolder) + "/" + e.path().stem().string();
            try {
                if (auto unit = engine::ExpandTemplate(resources, path))
                    CheckUnit(*unit, "", lines);
            } catch (const std::exception& ex) {
                lines.push_back(ex.what());
            }
        }
    }
    return lines;
}

}  // namespace HC
