#include "app/headless/bot_policy.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_pointer.h"

namespace HyperCasualTemplate {

namespace {

using engine::Vector2;

// How the bot plays: what a player learns after a few levels.
/// Frames between two looks while there is nothing to do.
constexpr int kIdleFrames = 10;
/// Frames with the finger up after each stroke.
constexpr int kPauseFrames = 2;
/// A soldier takes about this much of the gauge; a line is as long as the gauge pays for.
constexpr float kSoliderCost = 0.05f;
/// Soldiers are drawn 0.2 apart; the finger moves a little more than half that per frame, so
/// that every second frame places one.
constexpr float kStrokeStep = 0.105f;
/// A wave of soldiers waits for this much gauge, unless enemies come near the castle.
constexpr float kWaveGauge = 0.5f;
/// Enemies within this distance (in y) of the own castle are a threat.
constexpr float kThreatDistance = 4.5f;
/// Soldiers against a threat are drawn this far in front of it (toward the own castle).
constexpr float kThreatLead = 1.2f;
/// The half width of the lane the soldiers take to the enemy castle.
constexpr float kLaneHalfWidth = 1.2f;
/// Lines are never drawn nearer the own castle than this.
constexpr float kCastleClearance = 0.9f;
/// Lines keep this far from a standing region (a finger near it would cut it).
constexpr float kRegionClearance = 0.5f;
/// Lines are drawn on enemy ground only this far behind the front.
constexpr float kFrontMargin = 0.15f;
/// The search for a line's height goes down the field in steps of this.
constexpr float kLineSearchStep = 0.25f;
/// A line shorter than this part of what the gauge pays for is not drawn.
constexpr float kShortestLineShare = 0.5f;
/// The corridor cut through regions: lanes this far apart around its centre...
constexpr std::array<float, 3> kCutLanes = {-0.3f, 0.0f, 0.3f};
/// ...probed and cut in steps of this along y...
constexpr float kCutStep = 0.08f;
/// ...running this far past the region's edge.
constexpr float kCutOvershoot = 0.15f;
/// The enemy soldiers counted when choosing a kind, and how far ahead they may stand.
constexpr int kCounterSample = 8;
constexpr float kCounterReach = 5.0f;

}  // namespace

BotPolicy::BotPolicy() = default;
BotPolicy::~BotPolicy() = default;

void BotPolicy::Begin(engine::Engine& eng) {
    auto& pointer = eng.GetSystem<engine::InputSystem>().UseBackend<engine::ScriptedPointer>();
    _sight.Open(eng);
    _hand = std::make_unique<BotHand>(eng, pointer);
    _nextThink = 0;
    _canonFrameAtTent.clear();
}

void BotPolicy::BeforeFrame(engine::Engine& eng, int playFrame) {
    (void)eng;
    _frame = playFrame;
    if (!_hand->busy() && playFrame >= _nextThink) Think(playFrame);
    _hand->Step();
}

void BotPolicy::Think(int frame) {
    _seen = &_sight.Look();
    if (CutRegion() || PlaceCanon() || SetFire() || DrawSoliders()) {
        _hand->Wait(kPauseFrames);
        return;
    }
    _nextThink = frame + kIdleFrames;
}

bool BotPolicy::Choose(BotKind kind) {
    const SeenButton& b = _seen->buttons[static_cast<int>(kind)];
    if (!b.enabled || b.limited) return false;
    if (!b.selected) _hand->Tap(b.screen);
    return true;
}

BotKind BotPolicy::CounterKind(Vector2 where) const {
    std::vector<const SeenSolider*> ahead;
    for (const SeenSolider& s : _seen->soliders)
        if (s.army == HC::ArmyType::Enemy && s.position.y > where.y - kThreatLead &&
            Vector2::Distance(s.position, where) < kCounterReach)
            ahead.push_back(&s);
    std::sort(ahead.begin(), ahead.end(), [&](const SeenSolider* a, const SeenSolider* b) {
        return (a->position - where).sqrMagnitude() < (b->position - where).sqrMagnitude();
    });
    if (ahead.size() > kCounterSample) ahead.resize(kCounterSample);
    std::array<int, 3> count{};
    for (const SeenSolider* s : ahead) ++count[s->kind];
    int most = static_cast<int>(std::max_element(count.begin(), count.end()) - count.begin());
    if (count[most] == 0) return BotKind::Infantry;
    // Infantry beats cavalry, cavalry beats archers, archers beat infantry.
    switch (most) {
        case 0:
            return BotKind::Archer;
        case 1:
            return BotKind::Cavalry;
        default:
            return BotKind::Infantry;
    }
}

bool BotPolicy::Drawable(Vector2 field, BotKind kind) const {
    std::optional<Vector2> screen = _hand->ScreenOf(field);
    if (!screen) return false;
    for (const SeenBox& r : _seen->regions)
        if (r.Contains(field, kRegionClearance)) return false;
    std::string_view ground = _sight.GroundAt(_hand->RayPointOf(*screen));
    if (ground == HC::GameDefine::Tag::Own) return true;
    if (ground != HC::GameDefine::Tag::Enemy) return false;
    return kind == BotKind::Burning || field.y <= _seen->front - kFrontMargin;
}

std::vector<Vector2> BotPolicy::DrawableRun(float y, float x0, float x1, BotKind kind) const {
    std::vector<Vector2> best, run;
    for (float x = x0; x <= x1 + 1e-4f; x += kStrokeStep) {
        Vector2 p{x, y};
        if (Drawable(p, kind)) {
            run.push_back(p);
            continue;
        }
        if (run.size() > best.size()) best = run;
        run.clear();
    }
    if (run.size() > best.size()) best = run;
    return best;
}

bool BotPolicy::CutRegion() {
    const float xc = _seen->enemyCastle.position.x;
    for (const SeenBox& r : _seen->regions) {
        if (r.max.x < xc + kCutLanes.front() - kRegionClearance ||
            r.min.x > xc + kCutLanes.back() + kRegionClearance)
            continue;
        for (float lane : kCutLanes) {
            const float x = xc + lane;
            std::vector<Vector2> stroke;
            for (float y = r.min.y - kCutOvershoot; y <= r.max.y + kCutOvershoot; y += kCutStep) {
                Vector2 p{x, y};
                if (stroke.empty() && !_sight.RegionAt(p)) continue;  // start on the region
                if (!_hand->ScreenOf(p)) break;
                stroke.push_back(p);
            }
            // Strip the tail that lies past the last standing part.
            while (!stroke.empty() && !_sight.RegionAt(stroke.back()) && stroke.back().y > r.max.y)
                stroke.pop_back();
            if (stroke.empty()) continue;
            if (!Choose(BotKind::Infantry)) return false;
            stroke.push_back({x, stroke.back().y + kCutOvershoot});
            _hand->Stroke(std::move(stroke));
            return true;
        }
    }
    return false;
}

bool BotPolicy::PlaceCanon() {
    return false;
}

bool BotPolicy::SetFire() {
    return false;
}

bool BotPolicy::DrawSoliders() {
    const Sight& s = *_seen;
    const Vector2 castle = s.ownCastle.position;
    // The enemy soldier nearest to the own castle, when it comes close.
    const SeenSolider* threat = nullptr;
    for (const SeenSolider& e : s.soliders)
        if (e.army == HC::ArmyType::Enemy && e.position.y < castle.y + kThreatDistance &&
            (!threat || e.position.y < threat->position.y))
            threat = &e;
    if (!threat && s.gauge < kWaveGauge) return false;

    const int count = static_cast<int>(s.gauge / kSoliderCost);
    if (count < 1) return false;
    const float length = count * HC::GameDefine::Solider::GenerateDrawLineLength;
    const float xc = threat ? threat->position.x : s.enemyCastle.position.x;
    const float half = std::min(length / 2, kLaneHalfWidth);
    const float x0 = std::clamp(xc - half, -3.0f, 3.0f - 2 * half);

    float yTop = threat ? threat->position.y - kThreatLead : std::max(s.front, castle.y);
    float yLow = castle.y + kCastleClearance;
    if (threat) yTop = std::max(yTop, yLow);
    for (float y = yTop; y >= yLow; y -= kLineSearchStep) {
        BotKind kind = CounterKind({xc, y});
        std::vector<Vector2> run = DrawableRun(y, x0, x0 + 2 * half, kind);
        if (run.size() < std::max<size_t>(1, static_cast<size_t>(count * kShortestLineShare) / 2))
            continue;
        if (!Choose(kind)) return false;
        // Back and forth until the gauge is spent.
        std::vector<Vector2> stroke;
        const size_t points = static_cast<size_t>(length / kStrokeStep) + 1;
        for (size_t i = 0; stroke.size() < points; ++i) {
            size_t lap = i / run.size(), at = i % run.size();
            stroke.push_back(run[lap % 2 == 0 ? at : run.size() - 1 - at]);
        }
        _hand->Stroke(std::move(stroke));
        return true;
    }
    return false;
}

}  // namespace HyperCasualTemplate
