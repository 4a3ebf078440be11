#include "headless/bot_sight.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "game/drawing/draw_gauge_view.h"
#include "game/drawing/generate_view.h"
#include "game/soldiers/solider_status.h"
#include "game/soldiers/solider_view.h"
#include "game/structures/burning_view.h"
#include "game/structures/canon_view.h"
#include "game/structures/castle_view.h"
#include "game/structures/tent_view.h"

namespace inkfront::headless {

namespace {

engine::Vector2 Where(const engine::Component* c) {
    return c->transform()->position().xy();
}

HC::ArmyType ArmyOf(const engine::Component* c) {
    auto* status = c->GetComponent<HC::ActorStatus>();
    return status ? status->armyType() : HC::ArmyType::Own;
}

bool Shown(const engine::Component* c) {
    return c->gameObject()->activeInHierarchy();
}

bool ImageShown(const engine::Image* image) {
    return image && image->gameObject()->activeInHierarchy();
}

template <class T>
void CollectShown(const std::vector<T*>& views, std::vector<SeenActor>& out) {
    out.clear();
    for (T* v : views)
        if (Shown(v)) out.push_back({Where(v), ArmyOf(v)});
}

}  // namespace

void BotSight::Open(engine::Engine& eng) {
    _engine = &eng;
    _soliderViews = eng.FindObjectsOfType<HC::SoliderView>(true);
    _tentViews = eng.FindObjectsOfType<HC::TentView>(true);
    _castleViews = eng.FindObjectsOfType<HC::CastleView>(true);
    _canonViews = eng.FindObjectsOfType<HC::CanonView>(true);
    _burningViews = eng.FindObjectsOfType<HC::BurningView>(true);
    const int regionLayer = HC::GameDefine::Layer::DrawLineArea();
    _regionColliders.clear();
    for (auto* polygon : eng.FindObjectsOfType<engine::PolygonCollider2D>(true))
        if (polygon->gameObject()->layer() == regionLayer) _regionColliders.push_back(polygon);
    _groundMask = 1 << HC::GameDefine::Layer::Ground();
    _regionMask = 1 << regionLayer;

    auto views = eng.FindObjectsOfType<HC::GenerateView>(true);
    for (int k = 0; k < kBotKindCount; ++k) {
        auto it = std::find_if(views.begin(), views.end(), [&](HC::GenerateView* v) {
            return v->gameObject()->name() == BotButtonNames[k];
        });
        if (it == views.end())
            throw std::runtime_error("the play screen has no " + std::string(BotButtonNames[k]));
        _buttons[k] = *it;
    }
    _gaugeView = eng.FindObjectOfType<HC::DrawGaugeView>(true);
    if (!_gaugeView || !_gaugeView->drawGaugeImage())
        throw std::runtime_error("the play screen has no draw gauge");
    _lastPositions.assign(_soliderViews.size(), {});
    _lastShown.assign(_soliderViews.size(), 0);
    _lastFrame = 0;
    _frontSeen = false;
    _sight = Sight{};
}

const Sight& BotSight::Look(int frame) {
    Sight& s = _sight;
    s.soliders.clear();
    const int frames = std::max(1, frame - _lastFrame);
    _lastFrame = frame;
    for (size_t i = 0; i < _soliderViews.size(); ++i) {
        HC::SoliderView* v = _soliderViews[i];
        const bool shown = Shown(v);
        const bool wasShown = _lastShown[i];
        const engine::Vector2 was = _lastPositions[i];
        _lastShown[i] = shown;
        _lastPositions[i] = Where(v);
        if (!shown) continue;
        auto* status = v->GetComponent<HC::SoliderStatus>();
        if (!status) continue;
        engine::Vector2 velocity =
            wasShown ? (Where(v) - was) / static_cast<float>(frames) : engine::Vector2{};
        s.soliders.push_back(
            {Where(v), status->armyType(), status->soliderType(), velocity, wasShown});
        if (status->armyType() == HC::ArmyType::Own) {
            float y = Where(v).y;
            if (!_frontSeen || y > s.front) s.front = y;
            _frontSeen = true;
        }
    }
    CollectShown(_tentViews, s.tents);
    CollectShown(_canonViews, s.canons);
    CollectShown(_burningViews, s.burnings);
    for (HC::CastleView* v : _castleViews) {
        SeenActor castle{Where(v), ArmyOf(v)};
        if (castle.army == HC::ArmyType::Own)
            s.ownCastle = castle;
        else
            s.enemyCastle = castle;
    }
    if (!_frontSeen) s.front = s.ownCastle.position.y;

    s.regions.clear();
    for (engine::Collider2D* c : _regionColliders) {
        if (!c->inWorld()) continue;
        auto* polygon = static_cast<engine::PolygonCollider2D*>(c);
        const engine::Transform* t = polygon->transform();
        for (int i = 0; i < polygon->pathCount(); ++i) {
            const auto& path = polygon->GetPath(i);
            if (path.size() < 3) continue;
            SeenBox box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
            for (engine::Vector2 local : path) {
                engine::Vector2 p =
                    t->TransformPoint(engine::Vector3(local + polygon->offset())).xy();
                box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
                box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
            }
            s.regions.push_back(box);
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
        if (Shown(v)) b.screen = events.ScreenPointOf(BotButtonNames[k]);
    }
    return s;
}

std::string_view BotSight::GroundAt(engine::Vector2 point) const {
    std::vector<engine::Collider2D*> hits;
    _engine->GetSystem<engine::PhysicsWorld>().OverlapPointAll(point, _groundMask, hits);
    for (engine::Collider2D* c : hits) {
        const std::string& tag = c->gameObject()->tag();
        if (tag == HC::GameDefine::Tag::Own || tag == HC::GameDefine::Tag::Enemy) return tag;
    }
    return {};
}

bool BotSight::RegionAt(engine::Vector2 point) const {
    std::vector<engine::Collider2D*> hits;
    _engine->GetSystem<engine::PhysicsWorld>().OverlapPointAll(point, _regionMask, hits);
    return !hits.empty();
}

}  // namespace inkfront::headless
