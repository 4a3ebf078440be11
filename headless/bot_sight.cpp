/*
 * Turns the battle scene into a Sight: the soldiers, structures, regions, gauge and buttons that
 * the main camera shows at one moment. Open gathers the scene's views once. Look then reads them
 * on each call, judging army by colour and soldier kind by shape, and keeps in the same Sight what
 * has to outlast a look, such as castle places and the front. GroundAt relies on the own castle's
 * place from the last Look, while RegionAt asks the physics world directly. WatchPress runs beside
 * this, once per frame, and feeds the touch mapping from the drawn line.
 */
#include "headless/bot_sight.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/camera_system.h"
#include "engine/render/line_renderer.h"
#include "engine/render/look.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "game/drawing/draw_gauge_view.h"
#include "game/drawing/draw_line_view.h"
#include "game/drawing/generate_view.h"
#include "game/scene/camera_root.h"
#include "game/scene/draw_root.h"
#include "game/soldiers/solider_view.h"
#include "game/structures/burning_view.h"
#include "game/structures/canon_view.h"
#include "game/structures/castle_view.h"
#include "game/structures/ground_view.h"
#include "game/structures/tent_view.h"

namespace inkfront::headless {

namespace {

/// How much more of one colour than the other a look needs to read as blue or red.
constexpr float kArmyColourMargin = 0.3f;
/// How far across the field (units) a drawn point may lie from the finger's ray point and
/// still be that press's point.
constexpr float kPressMatch = 0.01f;

engine::Vector2 Where(const engine::Component* c) {
    return c->transform()->position().xy();
}

// A view whose own object is active still counts as hidden when a parent is switched off.
bool Shown(const engine::Component* c) {
    return c->gameObject()->activeInHierarchy();
}

// A button without the image in question counts as not showing it, so callers need no null check.
bool ImageShown(const engine::Image* image) {
    return image && image->gameObject()->activeInHierarchy();
}

bool LookShown(const engine::Look* look) {
    return look->enabled() && look->gameObject()->activeInHierarchy();
}

/// The army a look's colour shows: blue the player's, red the enemy's; none for other colours.
std::optional<HC::ArmyType> ArmyOfColour(engine::Color c) {
    // The margin leaves greys and mixed colours without an army: blue 0.8 with red 0.4 reads as
    // the player's, blue 0.6 with red 0.4 as neither.
    if (c.b > c.r + kArmyColourMargin) return HC::ArmyType::Own;
    if (c.r > c.b + kArmyColourMargin) return HC::ArmyType::Enemy;
    return std::nullopt;
}

/// The army the shown looks of an object show, the first coloured one in hierarchy order.
std::optional<HC::ArmyType> ArmyShown(const engine::Component* view) {
    for (const engine::Look* look : view->GetComponentsInChildren<engine::Look>())
        if (LookShown(look))
            if (auto army = ArmyOfColour(look->color())) return army;
    return std::nullopt;
}

/// A soldier's kind by the shape of its body: infantry a capsule, archers a cylinder, cavalry
/// a box (its disc under the feet is no body).
std::optional<std::pair<int, HC::ArmyType>> SoliderShown(const HC::SoliderView* view) {
    static constexpr std::pair<std::string_view, int> kShapes[] = {
        {"Capsule", 0}, {"Cylinder", 1}, {"Box", 2}};
    // A look without an army colour, or coloured but of another shape, is passed over and the
    // search goes on. A soldier with no matching look yields none, and Look then leaves it out of
    // the sight.
    for (const engine::Look* look : view->GetComponentsInChildren<engine::Look>()) {
        if (!LookShown(look)) continue;
        auto army = ArmyOfColour(look->color());
        if (!army) continue;
        for (auto [shape, kind] : kShapes)
            if (look->kind() == shape) return std::make_pair(kind, *army);
    }
    return std::nullopt;
}

/// The box on the field that a flat look covers.
SeenBox BoxOf(const engine::Look& look) {
    const engine::Transform* t = look.transform();
    const engine::Vector3 half = look.size() * 0.5f;
    SeenBox box{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
                {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    // All four corners are transformed because the look may be turned. The result is the upright
    // box around it, which for a turned quad is larger than the quad itself.
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) {
            engine::Vector2 p = t->TransformPoint({half.x * sx, half.y * sy, 0}).xy();
            box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
            box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
        }
    return box;
}

// The match is exact and ignores alpha, so two grounds count as the same only when their red,
// green and blue are identical.
bool SameColour(engine::Color a, engine::Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

/// Where the main camera's ray through a viewport point meets the field (z = 0).
engine::Vector2 FieldAtViewport(const engine::Camera& camera, engine::Vector2 viewport) {
    const engine::Ray ray = camera.ViewportPointToRay({viewport.x, viewport.y, 0});
    // A ray parallel to the field never meets it. Returning its origin avoids a division by zero.
    if (ray.direction.z == 0) return ray.origin.xy();
    // Steps along the ray until z reaches 0: from z = -10 with a direction z of 0.8, t is 12.5.
    const float t = -ray.origin.z / ray.direction.z;
    return (ray.origin + ray.direction * t).xy();
}

// Copies typed view pointers into a list of base pointers, so that Remember needs no knowledge of
// the structure's type.
template <class T>
std::vector<engine::Component*> Components(const std::vector<T*>& views) {
    return {views.begin(), views.end()};
}

}  // namespace

void BotSight::Open(engine::Engine& eng) {
    _engine = &eng;
    _camera = eng.GetSystem<engine::CameraSystem>().main();
    if (!_camera) throw std::runtime_error("the battle scene has no main camera");
    auto* cameraRoot = eng.FindObjectOfType<HC::CameraRoot>();
    _touchCamera = cameraRoot ? cameraRoot->touchCamera() : nullptr;
    if (!_touchCamera) throw std::runtime_error("the battle scene has no touch camera");
    auto* drawRoot = eng.FindObjectOfType<HC::DrawRoot>(true);
    _lineView = drawRoot ? drawRoot->drawLineView() : nullptr;
    if (!_lineView || !_lineView->lineRenderer())
        throw std::runtime_error("the battle scene has no drawn line");
    // Line count, press and mapping start afresh, so a press from an earlier level cannot be
    // matched with this level's line.
    _linePoints = 0;
    _press.reset();
    _touch = TouchMapping{};
    // Hidden views are included because this list is not renewed during play: a soldier that
    // appears later must already be in it.
    _soliderViews = eng.FindObjectsOfType<HC::SoliderView>(true);
    _tentViews = Components(eng.FindObjectsOfType<HC::TentView>(true));
    // Remember pairs views and memory by index, so both lists must keep the same length and order.
    _tentMemory.assign(_tentViews.size(), {});
    _castleViews = eng.FindObjectsOfType<HC::CastleView>(true);
    _canonViews = eng.FindObjectsOfType<HC::CanonView>(true);
    _burningViews = eng.FindObjectsOfType<HC::BurningView>(true);
    const int regionLayer = HC::GameDefine::Layer::DrawLineArea();
    _regionColliders.clear();
    for (auto* polygon : eng.FindObjectsOfType<engine::PolygonCollider2D>(true))
        if (polygon->gameObject()->layer() == regionLayer) _regionColliders.push_back(polygon);
    // Overlap queries take a bit per layer, not the layer's number: layer 8 becomes 256.
    _regionMask = 1 << regionLayer;
    // Only the box is fixed here. Colour and visibility are read through the look pointer at each
    // GroundAt call.
    _grounds.clear();
    for (auto* ground : eng.FindObjectsOfType<HC::GroundView>(true))
        if (auto* look = ground->GetComponent<engine::Look>())
            _grounds.push_back({BoxOf(*look), look});

    _buttons = HC::FindGenerateButtons(eng.FindObjectsOfType<HC::GenerateView>(true));
    _gaugeView = HC::RequireDrawGauge(eng.FindObjectOfType<HC::DrawGaugeView>(true));
    _lastPositions.assign(_soliderViews.size(), {});
    _lastShown.assign(_soliderViews.size(), 0);
    _lastFrame = 0;
    _frontSeen = false;
    _sight = Sight{};
}

// Settles the previous press before recording the new one. It has to run every frame, even with
// the finger up, because growth is measured against the count from the call before.
void BotSight::WatchPress(std::optional<engine::Vector2> screen) {
    const engine::LineRenderer* line = _lineView->lineRenderer();
    const int points = line->positionCount();
    // Only growth by exactly one point can be tied to one press: 4 to 5 counts, while a cleared or
    // restarted line, such as 5 to 1, teaches nothing.
    const bool grew = points == _linePoints + 1;
    _linePoints = points;
    if (_press && grew && line->gameObject()->activeInHierarchy()) {
        const engine::Vector2 landed = line->GetPosition(points - 1).xy();
        // The line's point lies straight above or below the finger; one that does not belongs
        // to another press.
        if (std::abs(landed.x - _press->ray.x) < kPressMatch)
            _touch.Learn(_press->size, _press->v, landed.y - _press->ray.y);
    }
    // Dropped whether or not it taught anything, so a press is compared with the line only once.
    _press.reset();
    if (!screen) return;
    // The touch camera as the press meets it in the next frame.
    const float depth = -_touchCamera->transform()->position().z;
    _press = Press{_touchCamera->ScreenToWorldPoint({screen->x, screen->y, depth}).xy(),
                   _touchCamera->ScreenToViewportPoint({screen->x, screen->y, 0}).y,
                   _touchCamera->orthographicSize()};
}

bool BotSight::InView(engine::Vector2 point) const {
    const engine::Vector3 v = _camera->WorldToViewportPoint({point.x, point.y, 0});
    // Points behind the camera can still project into the 0 to 1 range, so the depth test is
    // needed as well. The view's edges count as inside.
    return v.z > 0 && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

// Standing changes only while the place is in view. A tent that vanishes off screen is therefore
// still reported at its remembered position until the camera shows that place without it.
void BotSight::Remember(const std::vector<engine::Component*>& views,
                        std::vector<Remembered>& memory, std::vector<SeenActor>& out) {
    out.clear();
    for (size_t i = 0; i < views.size(); ++i) {
        Remembered& m = memory[i];
        const engine::Vector2 at = Where(views[i]);
        if (InView(at)) {
            // In the view: what is shown now is what the player knows.
            m.standing = Shown(views[i]);
            if (m.standing) {
                m.actor.position = at;
                // A tent showing no army colour keeps the army it was last known by.
                if (auto army = ArmyShown(views[i])) m.actor.army = *army;
                m.seen = true;
            }
        }
        if (m.seen && m.standing) out.push_back(m.actor);
    }
}

const Sight& BotSight::Look(int frame) {
    Sight& s = _sight;
    s.soliders.clear();
    // At least 1, so that two looks in the same frame do not divide by zero.
    const int frames = std::max(1, frame - _lastFrame);
    _lastFrame = frame;
    for (size_t i = 0; i < _soliderViews.size(); ++i) {
        HC::SoliderView* v = _soliderViews[i];
        const engine::Vector2 at = Where(v);
        const bool shown = Shown(v) && InView(at);
        const bool wasShown = _lastShown[i];
        const engine::Vector2 was = _lastPositions[i];
        // Stored before the hidden soldiers are skipped, so one that reappears is untracked with
        // zero velocity instead of seeming to leap from its old place.
        _lastShown[i] = shown;
        _lastPositions[i] = at;
        if (!shown) continue;
        auto look = SoliderShown(v);
        if (!look) continue;
        auto [kind, army] = *look;
        // A soldier that moved 0.5 units over 10 frames gets 0.05 units per frame.
        engine::Vector2 velocity =
            wasShown ? (at - was) / static_cast<float>(frames) : engine::Vector2{};
        s.soliders.push_back({at, army, kind, velocity, wasShown});
        if (army == HC::ArmyType::Own) {
            // The front only ever advances once set. The first own soldier seen sets it outright,
            // replacing the castle's height used until then.
            if (!_frontSeen || at.y > s.front) s.front = at.y;
            _frontSeen = true;
        }
    }
    Remember(_tentViews, _tentMemory, s.tents);
    // Unlike tents, cannons and fires are not remembered: they drop out as soon as they leave the
    // view. One without an army colour is taken as the player's.
    auto collectInView = [&](const auto& views, std::vector<SeenActor>& out) {
        out.clear();
        for (auto* v : views)
            if (Shown(v) && InView(Where(v)))
                out.push_back({Where(v), ArmyShown(v).value_or(HC::ArmyType::Own)});
    };
    collectInView(_canonViews, s.canons);
    collectInView(_burningViews, s.burnings);
    for (HC::CastleView* v : _castleViews) {
        // A castle out of view keeps its last entry, as does one that has turned grey.
        if (!InView(Where(v))) continue;
        auto army = ArmyShown(v);
        if (!army) continue;  // a fallen castle is grey
        if (*army == HC::ArmyType::Own) {
            s.ownCastle = {Where(v), *army};
        } else {
            s.enemyCastle = {Where(v), *army};
            s.enemyCastleSeen = true;
        }
    }
    // Worked out again at each look, because the guess follows the camera until the castle is
    // seen.
    if (!s.enemyCastleSeen)
        s.enemyCastle = {FieldAtViewport(*_camera, {0.5f, 1}), HC::ArmyType::Enemy};
    if (!_frontSeen) s.front = s.ownCastle.position.y;

    // The box around the part of the field the view shows (a trapezoid under the tilted
    // camera).
    SeenBox view{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (engine::Vector2 corner : {engine::Vector2{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        const engine::Vector2 p = FieldAtViewport(*_camera, corner);
        view.min = {std::min(view.min.x, p.x), std::min(view.min.y, p.y)};
        view.max = {std::max(view.max.x, p.x), std::max(view.max.y, p.y)};
    }
    s.regions.clear();
    for (engine::Collider2D* c : _regionColliders) {
        if (!c->inWorld()) continue;
        auto* polygon = static_cast<engine::PolygonCollider2D*>(c);
        const engine::Transform* t = polygon->transform();
        for (int i = 0; i < polygon->pathCount(); ++i) {
            const auto& path = polygon->GetPath(i);
            // Fewer than three points enclose no area.
            if (path.size() < 3) continue;
            SeenBox box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
            for (engine::Vector2 local : path) {
                engine::Vector2 p =
                    t->TransformPoint(engine::Vector3(local + polygon->offset())).xy();
                box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
                box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
            }
            // Only the part the screen shows.
            box.min = {std::max(box.min.x, view.min.x), std::max(box.min.y, view.min.y)};
            box.max = {std::min(box.max.x, view.max.x), std::min(box.max.y, view.max.y)};
            // Clipping turns a box outside the view inside out: x from 6 to 8 against a view
            // ending at 5 gives min 6 and max 5, so it is dropped.
            if (box.min.x < box.max.x && box.min.y < box.max.y) s.regions.push_back(box);
        }
    }

    s.gauge = _gaugeView->drawGaugeImage()->fillAmount();
    auto& events = _engine->GetSystem<engine::EventSystem>();
    for (int k = 0; k < kBotKindCount; ++k) {
        HC::GenerateView* v = _buttons[k];
        SeenButton& b = s.buttons[k];
        b.enabled = Shown(v) && !ImageShown(v->disableImage());
        b.limited = ImageShown(v->maxGenerateImage());
        b.selected = ImageShown(v->frameObject());
        // A hidden button keeps the screen point it had when last shown.
        if (Shown(v)) b.screen = events.ScreenPointOf(BotButtonNames[k]);
    }
    return s;
}

std::string_view BotSight::GroundAt(engine::Vector2 point) const {
    if (!InView(point)) return {};
    // The own ground is the one drawn under the own castle; any other ground is the enemy's.
    const engine::Look* own = nullptr;
    // Needs a Look that has seen the own castle. If no shown ground lies under the castle's place,
    // own stays null and every ground reads as the enemy's.
    for (const GroundLook& g : _grounds)
        if (LookShown(g.look) && g.box.Contains(_sight.ownCastle.position)) own = g.look;
    // Where boxes overlap, the first shown ground in the list decides.
    for (const GroundLook& g : _grounds) {
        if (!LookShown(g.look) || !g.box.Contains(point)) continue;
        if (own && SameColour(g.look->color(), own->color())) return HC::GameDefine::Tag::Own;
        return HC::GameDefine::Tag::Enemy;
    }
    return {};
}

// Tests the collider's real shape as it stands now, so a point inside a region's box from the last
// look may still be free.
bool BotSight::RegionAt(engine::Vector2 point) const {
    if (!InView(point)) return false;
    std::vector<engine::Collider2D*> hits;
    _engine->GetSystem<engine::PhysicsWorld>().OverlapPointAll(point, _regionMask, hits);
    return !hits.empty();
}

}  // namespace inkfront::headless
