// The engine's frame and object lifetime.
//
// Index:
//   1. current engine, construction
//   2. Tick: the frame, in its nine slots
//   3. objects: creation, activation, destruction
//   4. scenes (building from JSON is in template_builder.cpp)
//   5. coroutines and timers
#include "engine/core/engine.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/json_reader.h"
#include "engine/core/log.h"

namespace engine {

// --- 1. current engine, construction ---------------------------------------------------------

namespace {
// One slot per thread. The constructor saves the earlier value in _previousCurrent and the
// destructor puts it back, so engines on one thread nest and have to be destroyed in the reverse
// order of their creation.
thread_local Engine* g_current = nullptr;
}

Engine& Engine::Current() {
    if (!g_current) throw GameError("no engine on this thread");
    return *g_current;
}

Engine* Engine::CurrentOrNull() {
    return g_current;
}

Engine::Engine(EngineOptions options)
    : _previousCurrent(g_current), _seed(options.seed), _random(options.seed) {
    g_current = this;
    _prefs = options.prefsFile.empty() ? std::make_unique<Prefs>()
                                       : std::make_unique<Prefs>(options.prefsFile);
    if (options.loadProjectSettings) LoadProjectSettings();
    // Layer 0 has a name even when settings loading is off, the file is missing or it lists no
    // layers.
    if (_projectSettings.layers.empty()) _projectSettings.layers.push_back("Default");
}

Engine::~Engine() {
    // Components may call back into systems while they go, so objects go first.
    for (auto* r : std::vector<SceneObject*>(_roots)) DestroyTreeCallbacks(r);
    // The entries hold raw handles, so the frames have to be destroyed by hand. That runs the
    // destructors of the coroutines' locals, which is why it comes before the objects they may
    // point to are freed.
    for (auto& c : _coroutines)
        if (c.handle) c.handle.destroy();
    _coroutines.clear();
    _components.clear();
    _roots.clear();
    _objects.clear();
    _systems.clear();
    g_current = _previousCurrent;
}

void Engine::LoadProjectSettings() {
    auto file = AssetRoot() / "Settings" / "Project.json";
    if (!std::filesystem::exists(file)) return;
    nlohmann::json j = ReadJsonFile(file);
    const JsonReader project(j, file.string());
    project.ExpectObject();
    if (project.Has("layers")) {
        const JsonReader layers = project["layers"];
        const size_t n = layers.ArraySize(32);
        for (size_t i = 0; i < n; ++i) _projectSettings.layers.push_back(layers[i].String());
    }
    if (j.contains("physics")) _projectSettings.physics = j["physics"];
    // Moved last, because the physics section is still copied out of j on the line before.
    _projectSettings.raw = std::move(j);
}

// Linear search in layer order. With a duplicated name the lowest number wins.
int Engine::NameToLayer(std::string_view name) const {
    for (size_t i = 0; i < _projectSettings.layers.size(); ++i)
        if (_projectSettings.layers[i] == name) return static_cast<int>(i);
    return -1;
}

std::string Engine::LayerToName(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(_projectSettings.layers.size())) return "";
    return _projectSettings.layers[layer];
}

// Has to run inside a catch block, where the exception to report is still the current one.
void Engine::LogCaughtException() {
    Log::Error(ReportCurrentException());
}

// --- 2. Tick ---------------------------------------------------------------------------------

void Engine::Run(int frames) {
    for (int i = 0; i < frames; ++i) Tick();
}

// The loops over the systems go by index because a hook may call GetSystem, which can append to
// _systems and move its storage. A system added that way is visited by the rest of the same loop.
void Engine::Tick() {
    _inTick = true;
    ++_frameCount;

    // 1. input
    for (size_t i = 0; i < _systems.size(); ++i) Guard([&] { _systems[i]->SampleInput(); });

    // 2. time and fixed steps
    _deltaTime = kFrameTime * _timeScale;
    _time += _deltaTime;
    // Unscaled time counts Ticks of 1/60 s and reads no wall clock. At time scale 0.5 one Tick
    // adds 1/120 s to _time and the full 1/60 s here.
    _unscaledTime += kFrameTime;
    if (_timeScale > 0) {
        // At scale 1 the first Tick brings 0.0167 s, too little for a step. The second makes
        // 0.0333 s, which runs one step and keeps 0.0133 s, so six Ticks give five steps. At scale
        // 3 a Tick adds 0.05 s, enough for two steps at once.
        _fixedAccumulator += _deltaTime;
        // The epsilon keeps 60 frames of 1/60 s at exactly 50 steps of 1/50 s.
        while (_fixedAccumulator + 1e-9 >= kFixedDeltaTime) {
            // Taken off before the step runs, so that a callback which calls
            // RestartSimulationPhase really leaves the accumulator at zero. Subtracting afterwards
            // would make it negative and delay the next step.
            _fixedAccumulator -= kFixedDeltaTime;
            FixedStep();
        }
    }

    // 3. Start
    RunStarts();

    // 4. Update
    {
        FrameProfile::Scope profiled(_frameProfile, FrameProfile::Phase::Engine);
        // Both conditions are tested again for each component, since an earlier Update in this
        // pass may have disabled it or deactivated its object.
        _updateList.ForEach([this](Component* c) {
            if (c->_started && c->isActiveAndEnabled()) Guard([c] { c->Update(); });
        });
    }

    // 5. coroutines
    ResumeCoroutines();

    // 6. animation
    {
        FrameProfile::Scope profiled(_frameProfile, FrameProfile::Phase::Animation);
        for (size_t i = 0; i < _systems.size(); ++i)
            Guard([&] { _systems[i]->Animate(_deltaTime); });
    }

    // 7. LateUpdate
    {
        FrameProfile::Scope profiled(_frameProfile, FrameProfile::Phase::Engine);
        _lateUpdateList.ForEach([this](Component* c) {
            if (c->_started && c->isActiveAndEnabled()) Guard([c] { c->LateUpdate(); });
        });
    }

    // 8. timers, late work of the systems, main-thread queue
    RunTimers();
    for (size_t i = 0; i < _systems.size(); ++i) Guard([&] { _systems[i]->LateWork(_deltaTime); });
    _mainThread.Drain();

    // 9. end of frame
    EndOfFrame();
    _inTick = false;
}

// Only the accumulator and the random generator are reset. _time and _unscaledTime run on, so
// pending waits and timers keep their due points.
void Engine::RestartSimulationPhase() {
    _fixedAccumulator = 0;
    _random.InitState(_seed);
}

// Guard holds back what the callbacks throw, so the flag is cleared at the end even when one
// fails. During the step deltaTime() still returns the value of the frame, not 1/50 s.
void Engine::FixedStep() {
    _inFixedStep = true;
    ++_fixedStepCount;
    {
        FrameProfile::Scope profiled(_frameProfile, FrameProfile::Phase::Engine);
        _fixedUpdateList.ForEach([this](Component* c) {
            if (c->_started && c->isActiveAndEnabled()) Guard([c] { c->FixedUpdate(); });
        });
    }
    for (size_t i = 0; i < _systems.size(); ++i)
        Guard([&] { _systems[i]->FixedStep(kFixedDeltaTime); });
    _inFixedStep = false;
}

void Engine::RunStarts() {
    FrameProfile::Scope profiled(_frameProfile, FrameProfile::Phase::Engine);
    // Only enabled components waiting to start are looked at; Start may wake and enable more.
    _waitingStart.ForEach([this](Component* c) {
        if (c->_started || !c->isActiveAndEnabled()) return;
        // Marked and moved to the frame lists before Start runs. If Start disables its own
        // component, CallDisable can then take it out of those lists; joining afterwards would put
        // a disabled component back. A Start that throws is not repeated, and the component still
        // gets its updates.
        c->_started = true;
        _waitingStart.Remove(c->_awakeOrder);
        JoinFrameLists(c);
        Guard([c] { c->Start(); });
    });
}

// The key is the creation order, not the time of joining, so a component that is disabled and
// enabled again returns to its old place: number 3 runs between 2 and 4 as before.
void Engine::JoinFrameLists(Component* c) {
    const unsigned callbacks = c->frameCallbacks();
    if (callbacks & Component::kUpdate) _updateList.Insert(c, c->_creationOrder);
    if (callbacks & Component::kLateUpdate) _lateUpdateList.Insert(c, c->_creationOrder);
    if (callbacks & Component::kFixedUpdate) _fixedUpdateList.Insert(c, c->_creationOrder);
}

// Removes from every list without asking which ones hold the component, so Remove has to accept a
// key that is not there.
void Engine::LeaveFrameLists(Component* c) {
    _updateList.Remove(c->_creationOrder);
    _lateUpdateList.Remove(c->_creationOrder);
    _fixedUpdateList.Remove(c->_creationOrder);
    _waitingStart.Remove(c->_awakeOrder);
}

// Reads _destroyed through the pointers, so it has to run before the memory of the destroyed
// components is freed.
void Engine::CompactComponentLists() {
    std::erase_if(_components, [](Component* c) { return c->_destroyed; });
}

// The flag and the number are set before the callback. Awake therefore runs once even if it throws
// or leads back to ActivateTree, and when the Awake of A wakes B, A has the lower number and gets
// its Start first.
void Engine::Awaken(Component* c) {
    c->_awoken = true;
    c->_awakeOrder = ++_awakeCount;
    Guard([c] { c->Awake(); });
}

void Engine::EndOfFrame() {
    if (!_pendingDestroy.empty() || !_pendingComponentDestroy.empty()) {
        // The lists are taken out first, so a Destroy called from OnDisable or OnDestroy below
        // lands in the fresh lists and is handled at the end of the next frame.
        auto objects = std::move(_pendingDestroy);
        _pendingDestroy.clear();
        auto comps = std::move(_pendingComponentDestroy);
        _pendingComponentDestroy.clear();
        for (Component* c : comps) {
            if (c->_destroyed) continue;
            if (c->_enabledCalled) CallDisable(c);
            if (c->_awoken) Guard([c] { c->OnDestroy(); });
            c->_destroyed = true;
            StopCoroutines(c);
        }
        for (SceneObject* o : objects) DestroyTreeCallbacks(o);
        // Timers and coroutines of the dead go before their owners' memory does.
        std::erase_if(_timers, [](const TimerEntry& t) { return t.owner && t.owner->_destroyed; });
        CompactComponentLists();
        for (Component* c : comps) {
            SceneObject* o = c->_object;
            if (std::erase_if(o->_components,
                              [c](const std::unique_ptr<Component>& p) { return p.get() == c; }))
                o->RecountCollisionStayHearers();
        }
        // Memory goes last: by now the callbacks of all trees in the list have run, and timers and
        // component lists no longer point into them.
        for (SceneObject* o : objects) DestroyNow(o);
    }
    if (_hasPendingScene) {
        // The request is cleared before the load. A LoadScene called by a callback of the new
        // scene then counts as a new request for the next end of frame, and a load that fails is
        // logged once instead of being tried again every frame.
        _hasPendingScene = false;
        std::string name = std::move(_pendingScene);
        Guard([&] { LoadSceneImmediately(name); });
    }
}

// --- 3. objects ------------------------------------------------------------------------------

SceneObject* Engine::NewObject(std::string name) {
    auto owned = std::unique_ptr<SceneObject>(new SceneObject(this, std::move(name)));
    SceneObject* raw = owned.get();
    // The object's index in _objects, which lets DestroyNow remove it without a search. Whoever
    // moves an entry has to update it.
    raw->_slot = _objects.size();
    _objects.push_back(std::move(owned));
    return raw;
}

// An object is linked in one place, either its parent's child list or _roots. The active state is
// refreshed after linking because it depends on the parent.
SceneObject* Engine::CreateObject(std::string name, Transform* parent) {
    SceneObject* o = NewObject(std::move(name));
    if (parent) {
        o->_transform._parent = parent;
        parent->_children.push_back(&o->_transform);
    } else {
        _roots.push_back(o);
    }
    o->RefreshActiveInHierarchy();
    return o;
}

void Engine::SetRoot(SceneObject* o, bool isRoot) {
    auto it = std::find(_roots.begin(), _roots.end(), o);
    if (isRoot && it == _roots.end()) _roots.push_back(o);
    if (!isRoot && it != _roots.end()) {
        _roots.erase(it);
        // UnloadScene looks at this flag on roots only. An object that gets a parent loses it, and
        // needs DontDestroyOnLoad again if it later returns to the root level.
        o->_persistent = false;
    }
}

void Engine::RegisterComponent(Component* c) {
    c->_creationOrder = ++_componentCount;
    _components.push_back(c);
}

// The frame lists hold the enabled components: started ones in the callback lists, awoken
// ones waiting for Start in _waitingStart.
void Engine::CallEnable(Component* c) {
    if (c->_enabledCalled || c->_destroyed) return;
    // This flag pairs OnEnable with OnDisable: a second CallEnable does nothing until CallDisable
    // has cleared it. It is set, and the lists are joined, before OnEnable, so a component that
    // disables itself there is taken out again properly.
    c->_enabledCalled = true;
    if (c->_started)
        JoinFrameLists(c);
    else if (c->_awoken)
        _waitingStart.Insert(c, c->_awakeOrder);
    Guard([c] { c->OnEnable(); });
}

void Engine::CallDisable(Component* c) {
    if (!c->_enabledCalled) return;
    c->_enabledCalled = false;
    LeaveFrameLists(c);
    Guard([c] { c->OnDisable(); });
    // Comes after OnDisable so that coroutines started by that callback are stopped too.
    StopCoroutines(c);
}

template <class F>
void Engine::WalkChildren(SceneObject* o, F&& f) {
    // The children as they are now, whatever the callbacks do to the list; kept on one stack
    // that nested walks share, so that a walk allocates nothing once the stack has grown.
    const size_t base = _childWalk.size();
    _childWalk.insert(_childWalk.end(), o->_transform._children.begin(),
                      o->_transform._children.end());
    const size_t end = _childWalk.size();
    // Goes by index because a nested walk may grow the stack and move its storage. With three
    // children this walk holds entries 0 to 2; a child with two children of its own uses 3 and 4
    // and cuts the stack back to 3 before the next step here.
    for (size_t i = base; i < end; ++i) f(_childWalk[i]->_object);
    _childWalk.resize(base);
}

// Two passes: every component of the object gets Awake, disabled ones included, before the first
// OnEnable, so OnEnable can rely on what its neighbours set up in Awake. Children follow after
// their parent.
void Engine::ActivateTree(SceneObject* o) {
    if (!o->_activeSelf || o->_destroyRequested) return;
    // Components may be added while callbacks run; index by position.
    for (size_t i = 0; i < o->_components.size(); ++i) {
        Component* c = o->_components[i].get();
        if (!c->_awoken && !c->_destroyed) Awaken(c);
    }
    for (size_t i = 0; i < o->_components.size(); ++i) {
        Component* c = o->_components[i].get();
        // The active state is read anew for each component, since an Awake or OnEnable just before
        // may have deactivated the object.
        if (c->_enabled && o->activeInHierarchy()) CallEnable(c);
    }
    WalkChildren(o, [this](SceneObject* child) { ActivateTree(child); });
}

void Engine::DeactivateTree(SceneObject* o) {
    for (size_t i = 0; i < o->_components.size(); ++i) CallDisable(o->_components[i].get());
    WalkChildren(o, [this](SceneObject* child) { DeactivateTree(child); });
}

void Engine::RunAwakeAndEnable(SceneObject* root) {
    if (!_activationSuppressed && root->activeInHierarchy()) ActivateTree(root);
}

// Sets no flag itself: it only collects o and its descendants, parents before children. Callers
// that need _destroyRequested set it on the result.
static void MarkDestroyed(SceneObject* o, std::vector<SceneObject*>& out) {
    out.push_back(o);
    for (auto* c : o->transform()->children()) MarkDestroyed(c->gameObject(), out);
}

void Engine::Destroy(SceneObject* object) {
    if (!object || object->_destroyRequested) return;
    std::vector<SceneObject*> tree;
    MarkDestroyed(object, tree);
    for (auto* o : tree) o->_destroyRequested = true;
    // Only the top of the tree is queued, though the whole tree is flagged. If a child was
    // destroyed earlier in the frame, both are queued, child first; DestroyNow unlinks the child,
    // so the parent's tree no longer contains it.
    _pendingDestroy.push_back(object);
}

void Engine::Destroy(Component* component) {
    if (!component || component->_destroyed) return;
    _pendingComponentDestroy.push_back(component);
}

void Engine::DontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    // Persistence belongs to roots, so a child is detached from its parent before it gets the
    // flag.
    if (object->_transform._parent) object->_transform.SetParent(nullptr, true);
    object->_persistent = true;
}

void Engine::DestroyTreeCallbacks(SceneObject* o) {
    for (size_t i = 0; i < o->_components.size(); ++i) {
        Component* c = o->_components[i].get();
        // A subtree can be reached twice, once queued on its own and once through its parent. The
        // flag keeps OnDestroy to a single call.
        if (c->_destroyed) continue;
        if (c->_enabledCalled) CallDisable(c);
        if (c->_awoken) Guard([c] { c->OnDestroy(); });
        c->_destroyed = true;
        StopCoroutines(c);
    }
    for (auto* child : o->_transform._children) DestroyTreeCallbacks(child->_object);
}

void Engine::DestroyNow(SceneObject* root) {
    if (root->_transform._parent) {
        auto& list = root->_transform._parent->_children;
        list.erase(std::find(list.begin(), list.end(), &root->_transform));
        root->_transform._parent = nullptr;
    } else {
        auto it = std::find(_roots.begin(), _roots.end(), root);
        if (it != _roots.end()) _roots.erase(it);
    }
    std::vector<SceneObject*> tree;
    // The whole tree is collected before anything is freed, because the walk reads the transforms
    // of the objects.
    MarkDestroyed(root, tree);
    for (auto* o : tree) {
        size_t slot = o->_slot;
        // The last entry fills the gap. With five objects and slot 1 to free, the one in slot 4
        // moves to slot 1 and the vector shrinks to four. _objects therefore keeps no creation
        // order; _roots does the ordered walks.
        if (slot != _objects.size() - 1) {
            std::swap(_objects[slot], _objects.back());
            _objects[slot]->_slot = slot;
        }
        _objects.pop_back();
    }
}

// Depth first, parent before children. An inactive or destroyed object hides its whole subtree,
// even children that are active themselves.
SceneObject* Engine::FindWithTag(std::string_view tag) const {
    struct Walker {
        static SceneObject* Find(SceneObject* o, std::string_view tag) {
            if (!o->activeSelf() || o->destroyed()) return nullptr;
            if (o->tag() == tag) return o;
            for (auto* c : o->transform()->children())
                if (auto* f = Find(c->gameObject(), tag)) return f;
            return nullptr;
        }
    };
    for (auto* r : _roots)
        if (auto* f = Walker::Find(r, tag)) return f;
    return nullptr;
}

// Same walk as FindWithTag. The name is compared as a whole, so a path with slashes is not split
// into parents and children.
SceneObject* Engine::Find(std::string_view name) const {
    struct Walker {
        static SceneObject* Find(SceneObject* o, std::string_view name) {
            if (!o->activeSelf() || o->destroyed()) return nullptr;
            if (o->name() == name) return o;
            for (auto* c : o->transform()->children())
                if (auto* f = Find(c->gameObject(), name)) return f;
            return nullptr;
        }
    };
    for (auto* r : _roots)
        if (auto* f = Walker::Find(r, name)) return f;
    return nullptr;
}

// --- 4. scenes -------------------------------------------------------------------------------

void Engine::LoadScene(std::string_view name) {
    // A later call in the same frame replaces the earlier one. The name is not checked until the
    // load itself.
    _pendingScene = std::string(name);
    _hasPendingScene = true;
}

void Engine::UnloadScene() {
    std::vector<SceneObject*> doomed;
    for (auto* r : _roots)
        if (!r->_persistent) doomed.push_back(r);
    // All doomed trees are flagged before the first callback, so a Destroy on any of their objects
    // from OnDestroy returns at once instead of queueing something about to be freed.
    for (auto* r : doomed) {
        std::vector<SceneObject*> tree;
        MarkDestroyed(r, tree);
        for (auto* o : tree) o->_destroyRequested = true;
    }
    for (auto* r : doomed) DestroyTreeCallbacks(r);
    std::erase_if(_timers, [](const TimerEntry& t) { return t.owner && t.owner->_destroyed; });
    CompactComponentLists();
    for (auto* r : doomed) DestroyNow(r);
    std::erase_if(_pendingDestroy, [](SceneObject* o) { return !o->_persistent; });
    for (size_t i = 0; i < _systems.size(); ++i) Guard([&] { _systems[i]->SceneUnloaded(); });
    _resources.UnloadUnusedAssets();
}

void Engine::LoadSceneImmediately(std::string_view name) {
    auto file = AssetRoot() / "Scenes" / (std::string(name) + ".json");
    if (!std::filesystem::exists(file)) throw AssetError(file.string() + ": no such scene");
    // Read before UnloadScene: a missing or unreadable file throws while the current scene is
    // still whole. An error from BuildScene comes when the old scene is already gone.
    nlohmann::json scene = ReadJsonFile(file);
    UnloadScene();
    _sceneName = std::string(name);
    ++_sceneLoads;
    BuildScene(scene, file.string());
}

// --- 5. coroutines and timers ----------------------------------------------------------------

double CoroutineClock(bool scaled) {
    // A coroutine runs up to its first wait as soon as it is called, before AddCoroutine gives it
    // an owner, so the clock has to come from the thread's current engine.
    Engine* e = Engine::CurrentOrNull();
    if (!e) return 0;
    return scaled ? e->time() : e->unscaledTime();
}

void Engine::AddCoroutine(Component* owner, Coroutine coroutine) {
    Coroutine::Handle h = coroutine.Release();
    if (!h) return;
    // The body may already have finished without waiting. Its exception was stored in the promise,
    // and is rethrown here only to make it current for LogCaughtException.
    if (h.done()) {
        if (h.promise().error) {
            try {
                std::rethrow_exception(h.promise().error);
            } catch (...) {
                LogCaughtException();
            }
        }
        h.destroy();
        return;
    }
    _coroutines.push_back({owner, h});
}

void Engine::StopCoroutines(Component* owner) {
    for (auto& c : _coroutines)
        if (c.owner == owner && c.handle) {
            // A coroutine may stop itself while it runs: only mark it here.
            c.owner = nullptr;
        }
}

void Engine::ResumeCoroutines() {
    for (size_t i = 0; i < _coroutines.size(); ++i) {
        // A copy, not a reference: the resumed code may start another coroutine, which can move
        // the storage of _coroutines.
        auto entry = _coroutines[i];
        if (!entry.handle || !entry.owner) continue;
        if (!entry.owner->isActiveAndEnabled()) {
            // An inactive or disabled owner ends the coroutine for good; it does not pause until
            // the owner is active again.
            _coroutines[i].owner = nullptr;
            continue;
        }
        auto& p = entry.handle.promise();
        bool ready = false;
        switch (p.wait) {
            case Coroutine::promise_type::Wait::None:
            case Coroutine::promise_type::Wait::Frame:
                ready = true;
                break;
            case Coroutine::promise_type::Wait::Seconds:
            case Coroutine::promise_type::Wait::Realtime: {
                double now =
                    p.wait == Coroutine::promise_type::Wait::Seconds ? _time : _unscaledTime;
                // A wait of 0.1 s begun in the first Tick, at 1/60 s, ends at about 0.1167 s and
                // is ready in the seventh. The tolerance keeps rounding from pushing it to the
                // eighth.
                ready = now + 1e-9 >= p.until;
                break;
            }
            case Coroutine::promise_type::Wait::Until:
                try {
                    // An empty predicate counts as true. One that throws is logged and ends its
                    // coroutine.
                    ready = !p.predicate || p.predicate();
                } catch (...) {
                    LogCaughtException();
                    _coroutines[i].owner = nullptr;
                    continue;
                }
                break;
        }
        if (!ready) continue;
        // Reset before resuming, because the next co_await stores its own wait during resume and a
        // later reset would wipe it out.
        p.wait = Coroutine::promise_type::Wait::None;
        entry.handle.resume();
        if (entry.handle.done()) {
            if (entry.handle.promise().error) {
                try {
                    std::rethrow_exception(entry.handle.promise().error);
                } catch (...) {
                    LogCaughtException();
                }
            }
            _coroutines[i].owner = nullptr;
        }
    }
    // Finished and stopped coroutines go now that none of them runs.
    std::erase_if(_coroutines, [](CoroutineEntry& c) {
        if (c.owner) return false;
        if (c.handle) c.handle.destroy();
        return true;
    });
}

int Engine::ScheduleTimer(float seconds, std::function<void()> callback, Component* owner,
                          bool scaled) {
    int id = _nextTimerId++;
    double now = scaled ? _time : _unscaledTime;
    // The due point is absolute on the chosen clock. With zero or negative seconds the timer is
    // due at the next RunTimers, which for a call made in Update is still the same Tick.
    _timers.push_back({id, now + seconds, scaled, owner, std::move(callback)});
    return id;
}

void Engine::CancelTimer(int id) {
    std::erase_if(_timers, [id](const TimerEntry& t) { return t.id == id; });
}

void Engine::RunTimers() {
    if (_timers.empty()) return;
    // Due timers are moved out before any callback runs, since callbacks may add or cancel timers
    // and change _timers. A timer of zero seconds set by a callback thus waits for the next Tick.
    // Those due together run in the order they were scheduled, not by due time.
    std::vector<TimerEntry> due;
    for (auto it = _timers.begin(); it != _timers.end();) {
        double now = it->scaled ? _time : _unscaledTime;
        if (now + 1e-9 >= it->due && !(it->owner && it->owner->_destroyed)) {
            due.push_back(std::move(*it));
            it = _timers.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& t : due) Guard([&] { t.callback(); });
}

}  // namespace engine
