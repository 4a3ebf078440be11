// The battle frame headless at a fixed workload: each army held at exactly N soldiers on the
// field, fighting in the middle, the castles topped up so the level never ends, and one region
// cut a frame at a place not cut before. Beside each size, the same world's Box2D alone: the
// frame's b2World stepped with the game off. Both time on a clock of their own (no timer
// pauses inside what they time): the game its frame, the other the world's steps of a frame.
// A counting allocator reports the allocations a frame, the engine's frame profile where the
// time goes.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/data/data.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "game/definitions/game_define.h"
#include "game/drawing/region_generator.h"
#include "game/flow/stage_root.h"
#include "game/flow/stage_view.h"
#include "game/frame/main.h"
#include "game/soldiers/actor_status.h"
#include "game/soldiers/solider.h"
#include "game/soldiers/solider_manager.h"
#include "game/structures/castle.h"
#include "game/structures/castle_manager.h"
#include "headless/headless_game.h"
#include "support/counting_allocator.h"
#include "support/settled_ads.h"

using namespace inkfront::headless;

namespace {

constexpr float kOwnLineY = -0.6f;
constexpr float kEnemyLineY = 0.6f;
constexpr float kRowSpacing = 0.25f;
constexpr int kPerRow = 25;
// Frames before timing starts: the armies meet and the field settles into its steady churn.
constexpr int kWarmUpFrames = 240;
constexpr float kCutRadius = 0.35f;

/// A battle with each army held at `perSide` soldiers on the field.
class SteadyBattle {
  public:
    explicit SteadyBattle(int perSide) : _perSide(perSide), _game(1) {
        _game.SelectStage(2);  // a stage with a drawable region
        // Enough soldiers of each kind in both pools, and room on the field for all of them.
        _game.prefs().SetInt(std::string(HC::GameDefine::PrefsKey::MaxBattleFieldCount), perSide);
        _game.Boot();
        // The vibration's stand-in is a log line, and the headless log keeps every line.
        HyperCasualTemplate::Data::IsVibrationOn(false);
        // On the begin screen, where the battle does not run yet.
        testsupport::SettleAds(_game.engine(), [&] { _game.Tick(); });
        _game.PressPlay();
        _main = _game.main();
        _soliders = _main->soliderManager();
        Refill();
    }

    engine::Engine& engine() { return _game.engine(); }

    /// Places soldiers until each army has `perSide` on the field again: the fallen come back
    /// at their army's line, cycling through the kinds.
    void Refill() {
        const int own = OnField(_soliders->ownSoliderList());
        for (int i = own; i < _perSide; ++i)
            if (HC::Solider* s = _soliders->GetOwnSolider(_nextKind++ % 3))
                s->BeginBattleField(Slot(i, kOwnLineY, -1), false);
        const int enemy = OnField(_soliders->poolEnemySoliderList());
        for (int i = enemy; i < _perSide; ++i)
            if (HC::Solider* e = _soliders->GetPoolEnemySolider(_nextKind++ % 3))
                e->BeginBattleField(Slot(i, kEnemyLineY, 1), false);
    }

    /// Heals both castles, so that no soldier that breaks through ends the level.
    void HoldCastles() {
        for (HC::ArmyType army : {HC::ArmyType::Own, HC::ArmyType::Enemy})
            _main->castleManager()->GetCastle(army)->actorStatus()->hp(
                HC::GameDefine::Castle::DefaultHp);
    }

    /// Builds a region cut all over full again, so that the next frame has a place to cut.
    void RebuildCutRegions() {
        const auto& regions = _main->stageRoot()->stageView()->regionGenerators;
        _cuts.resize(regions.size());
        for (size_t i = 0; i < regions.size(); ++i) {
            if (_cuts[i] < CutPlaces(*regions[i])) continue;
            regions[i]->GenerateMap();
            _cuts[i] = 0;
        }
    }

    /// One cut per region at the next place of a raster over the region.
    void CutNext() {
        const auto& regions = _main->stageRoot()->stageView()->regionGenerators;
        for (size_t i = 0; i < regions.size(); ++i) {
            HC::RegionGenerator* r = regions[i];
            const engine::Vector3 centre = r->transform()->position();
            const engine::Vector3 half = r->offset();
            const int columns = static_cast<int>(2 * half.x / kCutRadius) + 1;
            const int k = _cuts[i]++;
            const engine::Vector3 at{
                centre.x - half.x + kCutRadius * static_cast<float>(k % columns),
                centre.y - half.y + kCutRadius * static_cast<float>(k / columns), 0};
            r->Cut(at, kCutRadius, HC::ArmyType::Own);
        }
    }

    /// The frame that is timed: the castles healed, the next cut, the tick, the fallen back.
    /// RebuildCutRegions goes before it, untimed.
    void Frame() {
        HoldCastles();
        CutNext();
        _game.Tick();
        Refill();
    }

    /// A frame with its preparation, as the warm-up and the Box2D-alone runs play it.
    void FullFrame() {
        RebuildCutRegions();
        Frame();
    }

    int ownOnField() const { return OnField(_soliders->ownSoliderList()); }
    int enemyOnField() const { return OnField(_soliders->poolEnemySoliderList()); }
    bool playing() const { return _game.state() == HC::GameDefine::GlobalState::Play; }

  private:
    static int CutPlaces(const HC::RegionGenerator& r) {
        const engine::Vector3 half = r.offset();
        const int columns = static_cast<int>(2 * half.x / kCutRadius) + 1;
        const int rows = static_cast<int>(2 * half.y / kCutRadius) + 1;
        return columns * rows;
    }
    static int OnField(const std::vector<HC::Solider*>& list) {
        int n = 0;
        for (const HC::Solider* s : list) n += s->isBattleField();
        return n;
    }
    /// Slot i of an army's block: rows of 25 across the field, further rows behind `lineY`.
    static engine::Vector3 Slot(int i, float lineY, float behind) {
        const float x = -2.5f + 5.0f * static_cast<float>(i % kPerRow) / (kPerRow - 1);
        return {x, lineY + behind * kRowSpacing * static_cast<float>((i / kPerRow) % 4), 0};
    }

    int _perSide;
    HeadlessGame _game;
    HC::Main* _main = nullptr;
    HC::SoliderManager* _soliders = nullptr;
    int _nextKind = 0;
    std::vector<int> _cuts;  // cuts made into each region since it was last built full
};

/// The frame's split, in microseconds a frame. Each phase excludes the phases inside it:
/// box2d_us is b2World::Step; physics_us the rest of the physics world's fixed steps (moving
/// bodies to their transforms, the outlines' rebuilds, the write-back, collecting the touching
/// pairs and delivering the trigger and collision callbacks to the game); contacts_us the play
/// controller's contact passes; probes_us the soldiers' region-ahead tests; animation_us the
/// animators' advance and their events; engine_us the FixedUpdate, Start, Update and
/// LateUpdate loops without the contact passes and probes inside them. What the total holds
/// beyond their sum: input, coroutines, timers, end of frame, and the benchmark's own cut and
/// refill of the armies.
void ReportPhases(benchmark::State& state, const engine::FrameProfile& profile) {
    using Phase = engine::FrameProfile::Phase;
    const double frames = static_cast<double>(state.iterations());
    const auto perFrame = [&](Phase phase) {
        return static_cast<double>(profile.nanoseconds(phase)) / 1e3 / frames;
    };
    state.counters["box2d_us"] = perFrame(Phase::Box2D);
    state.counters["physics_us"] = perFrame(Phase::Physics);
    state.counters["contacts_us"] = perFrame(Phase::Contacts);
    state.counters["probes_us"] = perFrame(Phase::Probes);
    state.counters["animation_us"] = perFrame(Phase::Animation);
    state.counters["engine_us"] = perFrame(Phase::Engine);
}

/// What the world holds after a frame, summed over the frames and reported as means: both
/// benchmarks read it at the same point (a game frame just played), so that their counts show
/// they step the same crowd.
class CrowdCount {
  public:
    void Add(const b2World& world) {
        _contacts += world.GetContactCount();
        for (const b2Contact* c = world.GetContactList(); c; c = c->GetNext())
            _touching += c->IsTouching();
        for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext())
            _awake += b->IsAwake() && b->GetType() != b2_staticBody;
    }
    void Report(benchmark::State& state) const {
        const double frames = static_cast<double>(state.iterations());
        // Pairs whose boxes overlap, those of them whose shapes touch, and the moving bodies
        // the step solves.
        state.counters["contacts"] = _contacts / frames;
        state.counters["touching"] = _touching / frames;
        state.counters["awake"] = _awake / frames;
    }

  private:
    double _contacts = 0, _touching = 0, _awake = 0;
};

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

void BM_SteadyBattle(benchmark::State& state) {
    SteadyBattle battle(static_cast<int>(state.range(0)));
    for (int i = 0; i < kWarmUpFrames; ++i) battle.FullFrame();
    engine::FrameProfile& profile = battle.engine().frameProfile();
    profile.Reset();
    profile.enabled(true);
    const b2World& world = battle.engine().GetSystem<engine::PhysicsWorld>().box2d();
    CrowdCount crowd;
    long allocations = 0, frees = 0;
    for (auto _ : state) {
        battle.RebuildCutRegions();
        const long allocated = testsupport::AllocationCount();
        const long freed = testsupport::FreeCount();
        const Clock::time_point start = Clock::now();
        battle.Frame();
        const Clock::time_point end = Clock::now();
        allocations += testsupport::AllocationCount() - allocated;
        frees += testsupport::FreeCount() - freed;
        state.SetIterationTime(Seconds(start, end));
        crowd.Add(world);
    }
    profile.enabled(false);
    ReportPhases(state, profile);
    const double frames = static_cast<double>(state.iterations());
    // Heap blocks taken and given back a frame, counting every malloc-family call.
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["frees_per_frame"] = static_cast<double>(frees) / frames;
    state.counters["own"] = battle.ownOnField();
    state.counters["enemy"] = battle.enemyOnField();
    state.counters["playing"] = battle.playing();
    crowd.Report(state);
}

// Box2D keeps some of what a step reads private, with no call that sets it back: a body's
// sleep timer (a body sleeps once it has rested long enough) and a contact's flags (whether it
// touched). An explicit instantiation may name a private member, which hands the benchmark a
// pointer to it: Get(Tag{}) after Reach<Tag, &Class::member>.
template <class Tag, typename Tag::type Member>
struct Reach {
    friend typename Tag::type Get(Tag) { return Member; }
};
struct SleepTime {
    using type = float b2Body::*;
    friend type Get(SleepTime);
};
struct ContactFlags {
    using type = uint32 b2Contact::*;
    friend type Get(ContactFlags);
};
template struct Reach<SleepTime, &b2Body::m_sleepTime>;
template struct Reach<ContactFlags, &b2Contact::m_flags>;

/// Every piece of a body's state that a step reads and changes, and that the game's next
/// step must find again as the game's own step left it.
struct BodyState {
    b2Body* body;
    b2Vec2 position;
    float angle;
    b2Vec2 velocity;
    float spin;
    bool awake;
    float sleepTime;

    static BodyState Of(b2Body* b) {
        return {b,
                b->GetPosition(),
                b->GetAngle(),
                b->GetLinearVelocity(),
                b->GetAngularVelocity(),
                b->IsAwake(),
                b->*Get(SleepTime{})};
    }
    void Restore() const {
        body->SetTransform(position, angle);
        body->SetLinearVelocity(velocity);
        body->SetAngularVelocity(spin);
        body->SetAwake(awake);  // sets the sleep timer to zero
        body->*Get(SleepTime{}) = sleepTime;
    }
};

/// A contact's impulses of the last step, which the next step starts from (warm starting),
/// and its flags (whether it touched: the next step tells the listener of a change).
struct ContactState {
    b2Contact* contact;
    const b2Fixture* a;
    const b2Fixture* b;
    int32 childA, childB;
    b2Manifold manifold;
    uint32 flags;

    static ContactState Of(b2Contact* c) {
        return {c,
                c->GetFixtureA(),
                c->GetFixtureB(),
                c->GetChildIndexA(),
                c->GetChildIndexB(),
                *c->GetManifold(),
                c->*Get(ContactFlags{})};
    }
    bool SamePair(const b2Contact* c) const {
        return c == contact && c->GetFixtureA() == a && c->GetFixtureB() == b &&
               c->GetChildIndexA() == childA && c->GetChildIndexB() == childB;
    }
};

/// The world's state that a step reads and changes, taken before a step and put back after it,
/// so that the game's next step finds the world as the game's own step left it: every body's
/// pose, speeds, awake flag and sleep timer, and every contact's impulses and flags (a contact
/// the step made starts as new, with none, as it would have in the game's next step).
class WorldState {
  public:
    void Take(b2World& world) {
        _bodies.clear();
        for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
            _bodies.push_back(BodyState::Of(b));
        _contacts.clear();
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext())
            _contacts.push_back(ContactState::Of(c));
        std::sort(
            _contacts.begin(), _contacts.end(),
            [](const ContactState& x, const ContactState& y) { return x.contact < y.contact; });
    }
    void Restore(b2World& world) const {
        for (const BodyState& b : _bodies) b.Restore();
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
            auto it = std::lower_bound(
                _contacts.begin(), _contacts.end(), c,
                [](const ContactState& x, const b2Contact* y) { return x.contact < y; });
            if (it != _contacts.end() && it->SamePair(c)) {
                *c->GetManifold() = it->manifold;
                c->*Get(ContactFlags{}) = it->flags;
            } else {
                c->GetManifold()->pointCount = 0;
                c->*Get(ContactFlags{}) = 0;
                c->SetEnabled(true);  // a new contact's only flag
            }
        }
    }

  private:
    std::vector<BodyState> _bodies;
    std::vector<ContactState> _contacts;
};

/// The game's contact listener while Box2D steps alone: what began or ended touching is put
/// back with the contacts' flags, for the game's next step to report; only a contact the step
/// destroys while it touched ends for the game (it must forget it).
class DestroyedContacts : public b2ContactListener {
  public:
    explicit DestroyedContacts(b2ContactListener* game) : _game(game) {}
    // Box2D clears the touching flag before it reports an end of touching, and keeps it for the
    // end it reports as it destroys a contact.
    void EndContact(b2Contact* contact) override {
        if (_game && contact->IsTouching()) _game->EndContact(contact);
    }

  private:
    b2ContactListener* _game;
};

/// The same world as the game frames see it, stepped as the frame steps it (50 steps in 60
/// frames) with nothing of the game around it. Each iteration first plays one game frame
/// (not timed), so the world keeps the crowd the game keeps (it packs tighter for long after
/// the warm-up); then the world is stepped alone (timed, on a clock of its own) and put back
/// as it was (not timed), so the game goes on from its own poses, speeds, sleep, impulses and
/// touching contacts.
void BM_SteadyBattleBox2DOnly(benchmark::State& state) {
    SteadyBattle battle(static_cast<int>(state.range(0)));
    for (int i = 0; i < kWarmUpFrames; ++i) battle.FullFrame();
    b2World& world = battle.engine().GetSystem<engine::PhysicsWorld>().box2d();
    b2ContactListener* game = world.GetContactManager().m_contactListener;
    DestroyedContacts alone(game);
    WorldState before;
    CrowdCount crowd;
    double accumulator = 0;
    for (auto _ : state) {
        battle.FullFrame();
        crowd.Add(world);
        before.Take(world);
        world.SetContactListener(&alone);
        const Clock::time_point start = Clock::now();
        accumulator += engine::Engine::kFrameTime;
        while (accumulator + 1e-9 >= engine::Engine::kFixedDeltaTime) {
            accumulator -= engine::Engine::kFixedDeltaTime;
            world.Step(engine::Engine::kFixedDeltaTime, engine::PhysicsWorld::kVelocityIterations,
                       engine::PhysicsWorld::kPositionIterations);
        }
        const Clock::time_point end = Clock::now();
        state.SetIterationTime(Seconds(start, end));
        world.SetContactListener(game);
        before.Restore(world);
    }
    state.counters["bodies"] = world.GetBodyCount();
    crowd.Report(state);
}

// Each size's game frame and its Box2D alone side by side.
#define STEADY(N)                                                                       \
    BENCHMARK(BM_SteadyBattle)->Arg(N)->UseManualTime()->Unit(benchmark::kMicrosecond); \
    BENCHMARK(BM_SteadyBattleBox2DOnly)->Arg(N)->UseManualTime()->Unit(benchmark::kMicrosecond)
STEADY(25);
STEADY(50);
STEADY(100);
STEADY(150);
STEADY(300);
#undef STEADY

}  // namespace

BENCHMARK_MAIN();
