#include "headless/bot_policy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/core/engine.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_pointer.h"
#include "engine/math/trig.h"
#include "game/soldiers/solider_constants.h"

namespace inkfront::headless {

namespace {

using engine::Vector2;

// How the bot plays: what a player learns after a few levels.
/// Frames between two looks while there is nothing to do.
constexpr int kIdleFrames = 10;
/// A soldier takes about this much of the gauge, a fire about twice as much and a cannon four
/// times; a line is as long as the gauge pays for.
constexpr float kSoliderCost = 0.05f;
constexpr float kBurningCost = 0.1f;
constexpr float kCanonCost = 0.2f;
/// Soldiers and fires are drawn 0.2 apart; the finger moves a little more than half that per
/// frame, so that every second frame places one.
constexpr float kStrokeStep = 0.105f;
/// A stroke places nothing until it is this far from the field's centre (the line starts
/// counting there), 1 for cannons.
constexpr float kFirstPlacement = 0.2f;
constexpr float kCanonFirstPlacement = 1.0f;
/// A wave of soldiers waits for this much gauge...
constexpr float kWaveGauge = 0.5f;
/// ...a line against enemies near the castle for this much...
constexpr float kThreatGauge = 0.25f;
/// ...unless they are this near (in y) to the castle.
constexpr float kUrgentDistance = 2.5f;
/// Soldiers that fight this far beyond the drawable front get support in smaller waves of this.
constexpr float kSupportGap = 1.0f;
constexpr float kSupportGauge = 0.3f;
/// Enemies within this distance (in y) of the own castle are a threat.
constexpr float kThreatDistance = 5.0f;
/// Soldiers against a threat are drawn this far in front of it (toward the own castle).
constexpr float kThreatLead = 1.0f;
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
/// A long line is drawn in rows this far apart.
constexpr float kRowStep = 0.3f;
/// A line shorter than this part of what the gauge pays for is not drawn.
constexpr float kShortestLineShare = 0.5f;
/// The corridor cut through regions: lanes this far apart around its centre...
constexpr std::array<float, 3> kCutLanes = {-0.3f, 0.0f, 0.3f};
/// ...probed and cut in steps of this along y...
constexpr float kCutStep = 0.08f;
/// ...running this far past the region's edge.
constexpr float kCutOvershoot = 0.15f;
/// The enemy soldiers counted when choosing a kind, and how far from the line they may stand.
constexpr int kCounterSample = 8;
constexpr float kCounterReach = 5.0f;
/// A cannon is drawn this far from a tent, on the side of the own castle first...
constexpr std::array<float, 3> kCanonRings = {0.6f, 0.75f, 0.45f};
constexpr int kCanonDirections = 12;
/// ...unless a cannon already stands within this of the tent.
constexpr float kCanonCover = 1.0f;
/// A fire burns enemy soldiers within this of it and tents within this.
constexpr float kFireSoliderReach = 0.25f;
constexpr float kFireTentReach = 1.4f;
/// A soldier slower than this (field units per frame) stands still, for a fire.
constexpr float kStandingSpeed = 0.004f;
/// What a spot is worth for a fire: a standing enemy soldier in reach counts 1, a moving one
/// this much, a tent in reach this much; a spot worth less than kCrowdWorth is not burnt.
constexpr float kMovingWorth = 0.25f;
constexpr float kTentWorth = 6.0f;
constexpr float kCrowdWorth = 3.0f;
/// No fire is set within this of a burning one.
constexpr float kFireSpacing = 0.6f;
/// Fires set in one stroke, at most, and the gauge kept back for soldiers.
constexpr int kFiresPerStroke = 3;
constexpr float kFireReserve = 0.1f;
/// A spot where a stroke placed nothing is avoided for this many frames, within this radius.
constexpr int kFutileFrames = 300;
constexpr float kFutileRadius = 0.5f;
/// A soldier this near below a region (in y) and standing still is blocked by it.
constexpr float kBlockedReach = 0.8f;
/// The field's half width, for lines.
constexpr float kFieldHalfWidth = 3.0f;

constexpr std::array<std::string_view, 3> kKindNames = {"infantry", "archer", "cavalry"};

bool IsSolider(BotKind kind) {
    return static_cast<int>(kind) <= static_cast<int>(BotKind::Cavalry);
}
/// Soldiers of any kind, or the same kind of weapon.
bool SameSort(BotKind a, BotKind b) {
    return a == b || (IsSolider(a) && IsSolider(b));
}

}  // namespace

BotPolicy::BotPolicy(std::ostream* trace, const BotSkill& skill, uint64_t seed)
    : _trace(trace), _skill(skill), _random(seed) {}
BotPolicy::~BotPolicy() = default;

void BotPolicy::Begin(engine::Engine& eng) {
    auto& pointer = eng.GetSystem<engine::InputSystem>().UseBackend<engine::ScriptedPointer>();
    _sight.Open(eng);
    _hand = std::make_unique<BotHand>(eng, pointer, _sight.touch());
    _nextThink = 0;
    _ownGroundTop.reset();
    _lastPlaced = BotKind::Infantry;
    _attempt.reset();
    _futile.clear();
}

void BotPolicy::BeforeFrame(engine::Engine& eng, int playFrame) {
    (void)eng;
    _frame = playFrame;
    if (!_hand->busy() && playFrame >= _nextThink) Think(playFrame);
    _hand->Step();
    _sight.WatchPress(_hand->pressedAt());
}

void BotPolicy::Think(int frame) {
    _seen = &_sight.Look(frame);
    CheckAttempt();
    if (Defend() || CutRegion() || (_skill.canons && PlaceCanon()) || (_skill.fire && SetFire()) ||
        Attack()) {
        const float reaction = _skill.reactionFrames * (1 + _random.Spread(kReactionSpread));
        _hand->Delay(static_cast<int>(std::lround(reaction)));
        _hand->Wait(_skill.pauseFrames);
        return;
    }
    _nextThink = frame + kIdleFrames;
}

void BotPolicy::Trace(std::string_view move, Vector2 where, int count) const {
    if (!_trace) return;
    int own = 0, enemy = 0;
    for (const SeenSolider& s : _seen->soliders) (s.army == HC::ArmyType::Own ? own : enemy) += 1;
    *_trace << "frame " << _frame << " " << move << " " << count << " at " << where.x << " "
            << where.y << " gauge " << _seen->gauge << " front " << _seen->front << " own " << own
            << " enemy " << enemy << " tents " << _seen->tents.size() << "\n";
}

int BotPolicy::Shown(BotKind kind) const {
    if (kind == BotKind::Burning) return static_cast<int>(_seen->burnings.size());
    if (kind == BotKind::Canon)
        return static_cast<int>(
            std::count_if(_seen->canons.begin(), _seen->canons.end(),
                          [](const SeenActor& c) { return c.army == HC::ArmyType::Own; }));
    return static_cast<int>(
        std::count_if(_seen->soliders.begin(), _seen->soliders.end(),
                      [](const SeenSolider& s) { return s.army == HC::ArmyType::Own; }));
}

void BotPolicy::Expect(BotKind kind, Vector2 spot) {
    _attempt = Attempt{kind, spot, Shown(kind), _lastPlaced};
    _lastPlaced = kind;
}

void BotPolicy::CheckAttempt() {
    std::erase_if(_futile, [&](const Futile& f) { return f.until <= _frame; });
    if (!_attempt) return;
    if (Shown(_attempt->kind) <= _attempt->shownBefore) {
        _futile.push_back({_attempt->kind, _attempt->spot, _frame + kFutileFrames});
        _lastPlaced = _attempt->lastPlacedBefore;
        Trace("futile", _attempt->spot, 0);
    }
    _attempt.reset();
}

float BotPolicy::DrawFront() const {
    // However far the soldiers went, lines on enemy ground stop at this height.
    return std::min(_seen->front, HC::SoliderConstants::MaxUpperSoliderYPosition) - kFrontMargin;
}

bool BotPolicy::Choose(BotKind kind) {
    const SeenButton& b = _seen->buttons[static_cast<int>(kind)];
    if (!b.enabled || b.limited) return false;
    if (!b.selected) _hand->Tap(b.screen);
    return true;
}

BotKind BotPolicy::CounterKind(Vector2 where) {
    if (!_skill.counters) {
        const int kinds = _skill.cavalry ? 3 : 2;
        return static_cast<BotKind>(std::min(kinds - 1, static_cast<int>(_random.Unit() * kinds)));
    }
    std::vector<const SeenSolider*> near;
    for (const SeenSolider& s : _seen->soliders)
        if (s.army == HC::ArmyType::Enemy && s.position.y > where.y - kThreatLead &&
            Vector2::Distance(s.position, where) < kCounterReach)
            near.push_back(&s);
    std::sort(near.begin(), near.end(), [&](const SeenSolider* a, const SeenSolider* b) {
        return (a->position - where).sqrMagnitude() < (b->position - where).sqrMagnitude();
    });
    if (near.size() > kCounterSample) near.resize(kCounterSample);
    std::array<int, 3> count{};
    for (const SeenSolider* s : near) ++count[s->kind];
    int most = static_cast<int>(std::max_element(count.begin(), count.end()) - count.begin());
    if (count[most] == 0) return BotKind::Infantry;
    // Infantry beats cavalry, cavalry beats archers, archers beat infantry.
    switch (most) {
        case HC::GameDefine::Solider::InfantryType:
            return BotKind::Archer;
        case HC::GameDefine::Solider::ArcherType:
            return BotKind::Cavalry;
        default:
            return BotKind::Infantry;
    }
}

bool BotPolicy::Drawable(Vector2 field, BotKind kind, Reach reach) const {
    std::optional<Vector2> screen = _hand->ScreenOf(field);
    if (!screen) return false;
    for (const Futile& f : _futile)
        if (SameSort(f.kind, kind) && Vector2::Distance(f.spot, field) < kFutileRadius)
            return false;
    if (kind != BotKind::Burning)
        for (const SeenBox& r : _seen->regions)
            if (r.Contains(field, kRegionClearance)) return false;
    std::string_view ground = _sight.GroundAt(_hand->RayPointOf(*screen));
    if (ground == HC::GameDefine::Tag::Own) return true;
    if (ground != HC::GameDefine::Tag::Enemy) return false;
    return reach == Reach::AnyGround || field.y <= DrawFront();
}

std::vector<Vector2> BotPolicy::DrawableRun(float y, float x0, float x1, BotKind kind) const {
    std::vector<Vector2> best, run;
    for (float x = x0; x <= x1 + 1e-4f; x += kStrokeStep) {
        Vector2 p{x, y};
        if (Drawable(p, kind, Reach::Front)) {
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
        if (!_skill.cutsAhead && !Blocks(r)) continue;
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
            // Fire does not cut; any other kind does.
            const int selected =
                static_cast<int>(std::find_if(_seen->buttons.begin(), _seen->buttons.end(),
                                              [](const SeenButton& b) { return b.selected; }) -
                                 _seen->buttons.begin());
            if (selected == static_cast<int>(BotKind::Burning) && !Choose(BotKind::Infantry))
                return false;
            stroke.push_back({x, stroke.back().y + kCutOvershoot});
            Trace("cut", stroke.front(), static_cast<int>(stroke.size()));
            Draw(std::move(stroke));
            return true;
        }
    }
    return false;
}

bool BotPolicy::Blocks(const SeenBox& region) const {
    return std::any_of(_seen->soliders.begin(), _seen->soliders.end(), [&](const SeenSolider& s) {
        return s.army == HC::ArmyType::Own && s.tracked &&
               s.velocity.magnitude() < kStandingSpeed && s.position.y < region.min.y &&
               region.min.y - s.position.y < kBlockedReach &&
               s.position.x >= region.min.x - kRegionClearance &&
               s.position.x <= region.max.x + kRegionClearance;
    });
}

void BotPolicy::Draw(std::vector<Vector2> stroke) {
    // The whole stroke lands off by one error, and each point wobbles a little more.
    const Vector2 off{_random.Spread(_skill.aimError), _random.Spread(_skill.aimError)};
    const float wobble = _skill.aimError / 4;
    for (Vector2& p : stroke) p = p + off + Vector2{_random.Spread(wobble), _random.Spread(wobble)};
    _hand->Stroke(std::move(stroke));
}

bool BotPolicy::PlaceCanon() {
    const SeenButton& button = _seen->buttons[static_cast<int>(BotKind::Canon)];
    if (!button.enabled || button.limited || _seen->gauge < kCanonCost + kSoliderCost) return false;
    for (const SeenActor& tent : _seen->tents) {
        if (tent.army != HC::ArmyType::Enemy) continue;
        bool covered =
            std::any_of(_seen->canons.begin(), _seen->canons.end(), [&](const SeenActor& c) {
                return c.army == HC::ArmyType::Own &&
                       Vector2::Distance(c.position, tent.position) < kCanonCover;
            });
        if (covered) continue;
        // The side that faces the own castle first.
        const Vector2 home = (_seen->ownCastle.position - tent.position).normalized();
        const float start = engine::Atan2(home.y, home.x);
        for (float ring : kCanonRings) {
            for (int i = 0; i < kCanonDirections; ++i) {
                // 0, +1, -1, +2, -2, ... steps around from the home side.
                const int step = (i + 1) / 2 * (i % 2 == 1 ? 1 : -1);
                const float a = start + step * (2 * 3.14159265f / kCanonDirections);
                const Vector2 p = tent.position + Vector2{engine::Cos(a), engine::Sin(a)} * ring;
                if (p.magnitude() < kCanonFirstPlacement ||
                    !Drawable(p, BotKind::Canon, Reach::Front))
                    continue;
                if (!Choose(BotKind::Canon)) return false;
                Trace("canon", p, 1);
                Expect(BotKind::Canon, p);
                Draw({p, p});
                return true;
            }
        }
    }
    return false;
}

bool BotPolicy::SetFire() {
    const SeenButton& button = _seen->buttons[static_cast<int>(BotKind::Burning)];
    if (!button.enabled || button.limited || _seen->gauge < kBurningCost + kFireReserve)
        return false;
    auto worth = [&](Vector2 p) {
        float w = 0;
        for (const SeenSolider& s : _seen->soliders) {
            if (s.army != HC::ArmyType::Enemy ||
                Vector2::Distance(s.position, p) > kFireSoliderReach)
                continue;
            w += s.tracked && s.velocity.magnitude() < kStandingSpeed ? 1.0f : kMovingWorth;
        }
        for (const SeenActor& t : _seen->tents)
            if (t.army == HC::ArmyType::Enemy && Vector2::Distance(t.position, p) < kFireTentReach)
                w += kTentWorth;
        return w;
    };
    auto burning = [&](Vector2 p) {
        return std::any_of(_seen->burnings.begin(), _seen->burnings.end(), [&](const SeenActor& b) {
            return Vector2::Distance(b.position, p) < kFireSpacing;
        });
    };
    std::vector<Vector2> spots;
    if (_skill.crowdFire)
        for (const SeenSolider& s : _seen->soliders)
            if (s.army == HC::ArmyType::Enemy) spots.push_back(s.position);
    for (const SeenActor& t : _seen->tents) {
        if (t.army != HC::ArmyType::Enemy) continue;
        const Vector2 home = (_seen->ownCastle.position - t.position).normalized();
        for (float share : {0.0f, 0.5f, 0.9f})
            spots.push_back(t.position + home * (kFireTentReach * share));
    }
    float bestWorth = kCrowdWorth;
    std::optional<Vector2> best;
    for (Vector2 p : spots) {
        if (p.magnitude() < kFirstPlacement || burning(p)) continue;
        float w = worth(p);
        if (w < bestWorth || !Drawable(p, BotKind::Burning, Reach::AnyGround)) continue;
        bestWorth = w;
        best = p;
    }
    if (!best) return false;
    // Until a fire was placed, the play screen lets fire lines reach only as far as soldier
    // lines: the stroke then starts with one fire on the way, as near to the spot as allowed.
    std::vector<Vector2> stroke;
    if (_lastPlaced != BotKind::Burning && !Drawable(*best, BotKind::Burning, Reach::Front)) {
        const Vector2 home = _seen->ownCastle.position - *best;
        const int steps = static_cast<int>(home.magnitude() / kCutStep);
        for (int i = 1; i <= steps && stroke.empty(); ++i) {
            Vector2 p = *best + home * (static_cast<float>(i) / steps);
            if (p.magnitude() >= kFirstPlacement && Drawable(p, BotKind::Burning, Reach::Front))
                stroke.push_back(p);
        }
        if (stroke.empty() || _seen->gauge < 2 * kBurningCost + kFireReserve) return false;
    }
    if (!Choose(BotKind::Burning)) return false;
    const int affordable = static_cast<int>((_seen->gauge - kFireReserve) / kBurningCost);
    const int fires = std::clamp(affordable - static_cast<int>(stroke.size()), 1, kFiresPerStroke);
    const float spread = (fires - 1) * HC::GameDefine::Solider::GenerateDrawLineLength;
    for (float x = best->x - spread / 2; x <= best->x + spread / 2 + 1e-4f; x += kStrokeStep) {
        Vector2 p{x, best->y};
        if (Drawable(p, BotKind::Burning, Reach::AnyGround)) stroke.push_back(p);
    }
    if (stroke.size() <= 1) stroke.push_back(*best);
    Trace("fire", *best, fires);
    Expect(BotKind::Burning, *best);
    Draw(std::move(stroke));
    return true;
}

float BotPolicy::OwnGroundTop() {
    if (_ownGroundTop) return *_ownGroundTop;
    const float x = _seen->enemyCastle.position.x;
    float top = _seen->ownCastle.position.y;
    for (float y = _seen->enemyCastle.position.y; y > _seen->ownCastle.position.y;
         y -= kLineSearchStep)
        if (_sight.GroundAt({x, y}) == HC::GameDefine::Tag::Own) {
            top = y;
            break;
        }
    _ownGroundTop = top;
    return top;
}

bool BotPolicy::DrawLine(const std::vector<float>& heights, float xc, Vector2 foe) {
    const int count = static_cast<int>(_seen->gauge / kSoliderCost);
    if (count < 1) return false;
    const float length = count * HC::GameDefine::Solider::GenerateDrawLineLength;
    const float half = std::min(length / 2, kLaneHalfWidth);
    const float x0 = std::clamp(xc - half, -kFieldHalfWidth, kFieldHalfWidth - 2 * half);
    // A line must hold this many of the soldiers the gauge pays for.
    const float shortest = std::max(1.0f, count * kShortestLineShare) *
                           HC::GameDefine::Solider::GenerateDrawLineLength / kStrokeStep;
    const BotKind kind = CounterKind(foe);
    for (float y : heights) {
        std::vector<Vector2> run = DrawableRun(y, x0, x0 + 2 * half, kind);
        if (static_cast<float>(run.size()) < shortest) continue;
        if (!Choose(kind)) return false;
        // Rows one below the other, back and forth, until the gauge is spent.
        std::vector<Vector2> stroke;
        const size_t points = static_cast<size_t>(length / kStrokeStep) + 1;
        for (int row = 0; stroke.size() < points; ++row) {
            std::vector<Vector2> line =
                row == 0 ? run : DrawableRun(y - row * kRowStep, x0, x0 + 2 * half, kind);
            if (line.empty()) break;
            if (row % 2 == 1) std::reverse(line.begin(), line.end());
            stroke.insert(stroke.end(), line.begin(), line.end());
        }
        if (stroke.size() > points) stroke.resize(points);
        Trace(kKindNames[static_cast<int>(kind)], run.front(), count);
        Expect(kind, run.front());
        Draw(std::move(stroke));
        return true;
    }
    return false;
}

bool BotPolicy::Defend() {
    const Sight& s = *_seen;
    const Vector2 castle = s.ownCastle.position;
    const float yLow = castle.y + kCastleClearance;
    // Enemies coming near the castle, the nearest first. One below every line the bot can
    // still draw (the view has moved up the field) is out of its reach: the next one is met.
    std::vector<const SeenSolider*> threats;
    for (const SeenSolider& e : s.soliders)
        if (e.army == HC::ArmyType::Enemy && e.position.y < castle.y + kThreatDistance)
            threats.push_back(&e);
    std::sort(threats.begin(), threats.end(), [](const SeenSolider* a, const SeenSolider* b) {
        return a->position.y < b->position.y;
    });
    for (const SeenSolider* threat : threats) {
        const Vector2 t = threat->position;
        const float need = t.y < castle.y + kUrgentDistance ? kSoliderCost : kThreatGauge;
        if (s.gauge < need) return false;
        // In front of it if possible, else as near below it as the view allows, else at it.
        std::vector<float> heights;
        for (float y = std::max(t.y - kThreatLead, yLow); y >= yLow; y -= kLineSearchStep)
            heights.push_back(y);
        for (float y = t.y - kThreatLead + kLineSearchStep; y <= t.y; y += kLineSearchStep)
            heights.push_back(y);
        if (DrawLine(heights, t.x, t)) return true;
    }
    return false;
}

bool BotPolicy::Attack() {
    const Sight& s = *_seen;
    // The own soldier furthest up the field: while it fights beyond the lines the bot can
    // draw, smaller waves follow it, of the kind that beats the enemies around it.
    const SeenSolider* lead = nullptr;
    for (const SeenSolider& o : s.soliders)
        if (o.army == HC::ArmyType::Own && (!lead || o.position.y > lead->position.y)) lead = &o;
    const bool support = lead && lead->position.y > DrawFront() + kSupportGap;
    if (s.gauge < (support ? kSupportGauge : kWaveGauge)) return false;
    const float xc = s.enemyCastle.position.x;
    const float top = std::max(DrawFront(), OwnGroundTop());
    std::vector<float> heights;
    for (float y = top; y >= s.ownCastle.position.y + kCastleClearance; y -= kLineSearchStep)
        heights.push_back(y);
    return DrawLine(heights, xc, support ? lead->position : Vector2{xc, top});
}

}  // namespace inkfront::headless
