// The engine's frame and object lifetime.
//
// Index:
//   1. current engine, construction
//   2. Tick: the frame, in its nine slots
//   3. objects: creation, activation, destruction
//   4. templates and scenes
//   5. coroutines and timers
#include "engine/core/engine.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"

namespace engine {

// --- 1. current engine, construction ---------------------------------------------------------

namespace {
thread_local Engine* g_current = nullptr;
}

Engine& Engine::Current() {
    if (!g_current) throw GameError("no engine on this thread");
    return *g_current;
}

Engine* Engine::CurrentOrNull() { return g_current; }

Engine::Engine(EngineOptions options)
    : _previousCurrent(g_current), _seed(options.seed), _random(options.seed) {
    g_current = this;
    _prefs = options.prefsFile.empty() ? std::make_unique<Prefs>()
                                       : std::make_unique<Prefs>(options.prefsFile);
    if (options.loadProjectSettings) LoadProjectSettings();
    if (_projectSettings.layers.empty()) _projectSettings.layers.push_back("Default");
}

Engine::~Engine() {
    // Components may call back into systems while they go, so objects go first.
    for (auto* r : std::vector<SceneObject*>(_roots)) DestroyTreeCallbacks(r);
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
    _projectSettings.raw = j;
    if (j.contains("layers")) {
        if (!j["layers"].is_array())
            throw AssetError(file.string() + ": /layers: expected an array of layer names");
        for (size_t i = 0; i < j["layers"].size(); ++i) {
            if (!j["layers"][i].is_string())
                throw AssetError(file.string() + ": /layers/" + std::to_string(i) +
                                 ": expected a layer name");
            _projectSettings.layers.push_back(j["layers"][i].get<std::string>());
        }
        if (_projectSettings.layers.size() > 32)
            throw AssetError(file.string() + ": /layers: at most 32 layers");
    }
    if (j.contains("physics")) _projectSettings.physics = j["physics"];
}

int Engine::NameToLayer(std::string_view name) const {
    for (size_t i = 0; i < _projectSettings.layers.size(); ++i)
        if (_projectSettings.layers[i] == name) return static_cast<int>(i);
    return -1;
}

std::string Engine::LayerToName(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(_projectSettings.layers.size())) return "";
    return _projectSettings.layers[layer];
}

void Engine::LogCaughtException() { Log::Error(DescribeCurrentException()); }

// --- 2. Tick ---------------------------------------------------------------------------------

void Engine::Run(int frames) {
    for (int i = 0; i < frames; ++i) Tick();
}

void Engine::Tick() {
    _inTick = true;
    ++_frameCount;

    // 1. input
    for (size_t i = 0; i < _systems.size(); ++i) Guard([&] { _systems[i]->SampleInput(); });

    // 2. time and fixed steps
    _deltaTime = kFrameTime * _timeScale;
    _time += _deltaTime;
    _unscaledTime += kFrameTime;
    if (_timeScale > 0) {
        _fixedAccumulator += _deltaTime;
        // The epsilon keeps 60 frames of 1/60 s at exactly 50 steps of 1/50 s.
        while (_fixedAccumulator + 1e-9 >= kFixedDeltaTime) {
            _fixedAccumulator -= kFixedDeltaTime;
            FixedStep();
        }
    }

    // 3. Start
    RunStarts();

    // 4. Update
    _updateList.ForEach([this](Component* c) {
        if (c->_started && c->isActiveAndEnabled()) Guard([c] { c->Update(); });
    });

    // 5. coroutines
    ResumeCoroutines();

    // 6. animation
    for (size_t i = 0; i < _systems.size(); ++i) Guard([&] { _systems[i]->Animate(_deltaTime); });

    // 7. LateUpdate
    _lateUpdateList.ForEach([this](Component* c) {
        if (c->_started && c->isActiveAndEnabled()) Guard([c] { c->LateUpdate(); });
    });

    // 8. timers, late work of the systems, main-thread queue
    RunTimers();
    for (size_t i = 0; i < _systems.size(); ++i) Guard([&] { _systems[i]->LateWork(_deltaTime); });
    _mainThread.Drain();

    // 9. end of frame
    EndOfFrame();
    _inTick = false;
}

void Engine::RestartSimulationPhase() {
    _fixedAccumulator = 0;
    _random.InitState(_seed);
}

void Engine::FixedStep() {
    _inFixedStep = true;
    ++_fixedStepCount;
    _fixedUpdateList.ForEach([this](Component* c) {
        if (c->_started && c->isActiveAndEnabled()) Guard([c] { c->FixedUpdate(); });
    });
    for (size_t i = 0; i < _systems.size(); ++i)
        Guard([&] { _systems[i]->FixedStep(kFixedDeltaTime); });
    _inFixedStep = false;
}

void Engine::RunStarts() {
    // Only enabled components waiting to start are looked at; Start may wake and enable more.
    _waitingStart.ForEach([this](Component* c) {
        if (c->_started || !c->isActiveAndEnabled()) return;
        c->_started = true;
        _waitingStart.Remove(c->_awakeOrder);
        JoinFrameLists(c);
        Guard([c] { c->Start(); });
    });
}

void Engine::JoinFrameLists(Component* c) {
    const unsigned callbacks = c->frameCallbacks();
    if (callbacks & Component::kUpdate) _updateList.Insert(c, c->_creationOrder);
    if (callbacks & Component::kLateUpdate) _lateUpdateList.Insert(c, c->_creationOrder);
    if (callbacks & Component::kFixedUpdate) _fixedUpdateList.Insert(c, c->_creationOrder);
}

void Engine::LeaveFrameLists(Component* c) {
    _updateList.Remove(c->_creationOrder);
    _lateUpdateList.Remove(c->_creationOrder);
    _fixedUpdateList.Remove(c->_creationOrder);
    _waitingStart.Remove(c->_awakeOrder);
}

void Engine::CompactComponentLists() {
    std::erase_if(_components, [](Component* c) { return c->_destroyed; });
}

void Engine::Awaken(Component* c) {
    c->_awoken = true;
    c->_awakeOrder = ++_awakeCount;
    Guard([c] { c->Awake(); });
}

void Engine::EndOfFrame() {
    if (!_pendingDestroy.empty() || !_pendingComponentDestroy.empty()) {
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
            auto& list = c->_object->_components;
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        for (SceneObject* o : objects) DestroyNow(o);
    }
    if (_hasPendingScene) {
        _hasPendingScene = false;
        std::string name = std::move(_pendingScene);
        Guard([&] { LoadSceneImmediately(name); });
    }
}

// --- 3. objects ------------------------------------------------------------------------------

SceneObject* Engine::NewObject(std::string name) {
    auto owned = std::unique_ptr<SceneObject>(new SceneObject(this, std::move(name)));
    SceneObject* raw = owned.get();
    raw->_slot = _objects.size();
    _objects.push_back(std::move(owned));
    return raw;
}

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
    StopCoroutines(c);
}

template <class F> void Engine::WalkChildren(SceneObject* o, F&& f) {
    // The children as they are now, whatever the callbacks do to the list; kept on one stack
    // that nested walks share, so that a walk allocates nothing once the stack has grown.
    const size_t base = _childWalk.size();
    _childWalk.insert(_childWalk.end(), o->_transform._children.begin(), o->_transform._children.end());
    const size_t end = _childWalk.size();
    for (size_t i = base; i < end; ++i) f(_childWalk[i]->_object);
    _childWalk.resize(base);
}

void Engine::ActivateTree(SceneObject* o) {
    if (!o->_activeSelf || o->_destroyRequested) return;
    // Components may be added while callbacks run; index by position.
    for (size_t i = 0; i < o->_components.size(); ++i) {
        Component* c = o->_components[i].get();
        if (!c->_awoken && !c->_destroyed) Awaken(c);
    }
    for (size_t i = 0; i < o->_components.size(); ++i) {
        Component* c = o->_components[i].get();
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

static void MarkDestroyed(SceneObject* o, std::vector<SceneObject*>& out) {
    out.push_back(o);
    for (auto* c : o->transform()->children()) MarkDestroyed(c->gameObject(), out);
}

void Engine::Destroy(SceneObject* object) {
    if (!object || object->_destroyRequested) return;
    std::vector<SceneObject*> tree;
    MarkDestroyed(object, tree);
    for (auto* o : tree) o->_destroyRequested = true;
    _pendingDestroy.push_back(object);
}

void Engine::Destroy(Component* component) {
    if (!component || component->_destroyed) return;
    _pendingComponentDestroy.push_back(component);
}

void Engine::DontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    if (object->_transform._parent) object->_transform.SetParent(nullptr, true);
    object->_persistent = true;
}

void Engine::DestroyTreeCallbacks(SceneObject* o) {
    for (size_t i = 0; i < o->_components.size(); ++i) {
        Component* c = o->_components[i].get();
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
    MarkDestroyed(root, tree);
    for (auto* o : tree) {
        size_t slot = o->_slot;
        if (slot != _objects.size() - 1) {
            std::swap(_objects[slot], _objects.back());
            _objects[slot]->_slot = slot;
        }
        _objects.pop_back();
    }
}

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

// --- 4. templates and scenes -----------------------------------------------------------------

namespace {

struct PendingConfigure {
    Component* component;
    const nlohmann::json* settings;
    std::string file;
    std::string path;
    SceneObject* resolveRoot;
};

Vector3 ReadVec3(const nlohmann::json& j, const std::string& file, const std::string& path,
                 Vector3 fallback) {
    if (j.is_null()) return fallback;
    if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() ||
        !j[2].is_number())
        throw AssetError(file + ": " + path + ": expected [x, y, z]");
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

}  // namespace

struct TemplateBuilder {
    Engine& engine;
    std::vector<SceneObject*> built;
    std::vector<PendingConfigure> configure;

    SceneObject* Build(const nlohmann::json& j, const std::string& file, const std::string& path,
                       Transform* parent, SceneObject* resolveRoot, int depth);
};

SceneObject* TemplateBuilder::Build(const nlohmann::json& j, const std::string& file,
                                    const std::string& path, Transform* parent,
                                    SceneObject* resolveRoot, int depth) {
    if (depth > 32) throw AssetError(file + ": " + path + ": templates nest too deep");
    if (!j.is_object()) throw AssetError(file + ": " + path + ": expected an object");
    const nlohmann::json* body = &j;
    std::string bodyFile = file;
    std::string bodyPath = path;
    const Template* nested = nullptr;
    if (j.contains("template")) {
        if (!j["template"].is_string())
            throw AssetError(file + ": " + path + "/template: expected a resource path");
        nested = engine.resources().Load(j["template"].get<std::string>());
        if (!nested)
            throw AssetError(file + ": " + path + "/template: no template \"" +
                             j["template"].get<std::string>() + "\"");
        body = &nested->json();
        bodyFile = nested->file();
        bodyPath = "";
    }
    const nlohmann::json& b = *body;
    if (!b.is_object()) throw AssetError(bodyFile + ": " + (bodyPath.empty() ? "/" : bodyPath) + ": expected an object");

    auto str = [&](const char* key, const std::string& fallback) -> std::string {
        const nlohmann::json* src = j.contains(key) ? &j : (b.contains(key) ? &b : nullptr);
        if (!src) return fallback;
        const auto& v = (*src)[key];
        if (!v.is_string())
            throw AssetError((src == &j ? file : bodyFile) + ": " + (src == &j ? path : bodyPath) +
                             "/" + key + ": expected a string");
        return v.get<std::string>();
    };

    SceneObject* o = engine.NewObject(str("name", nested ? nested->name() : "Object"));
    built.push_back(o);
    if (parent) {
        o->_transform._parent = parent;
        parent->_children.push_back(&o->_transform);
    }
    // Paths resolve from the template's root; scene objects (resolveRoot null) use scene paths.
    SceneObject* myRoot = (nested || depth == 0) ? o : resolveRoot;

    o->tag(str("tag", "Untagged"));
    std::string layerName = str("layer", "Default");
    int layer = engine.NameToLayer(layerName);
    if (layer < 0) {
        bool fromOverride = j.contains("layer");
        throw AssetError((fromOverride ? file : bodyFile) + ": " + (fromOverride ? path : bodyPath) +
                         "/layer: unknown layer \"" + layerName + "\"");
    }
    o->layer(layer);
    const nlohmann::json* activeSrc = j.contains("active") ? &j : (b.contains("active") ? &b : nullptr);
    if (activeSrc) {
        if (!(*activeSrc)["active"].is_boolean())
            throw AssetError(bodyFile + ": " + bodyPath + "/active: expected true or false");
        o->_activeSelf = (*activeSrc)["active"].get<bool>();
    }
    // The template's own transform first, then the overrides of the object that names it.
    auto applyTransform = [&](const nlohmann::json& src, const std::string& f, const std::string& at) {
        if (!src.contains("transform")) return;
        const auto& t = src["transform"];
        const std::string p = at + "/transform";
        if (!t.is_object()) throw AssetError(f + ": " + p + ": expected an object");
        if (t.contains("position"))
            o->_transform._localPosition = ReadVec3(t["position"], f, p + "/position", {});
        if (t.contains("euler"))
            o->_transform._localRotation = Quaternion::Euler(ReadVec3(t["euler"], f, p + "/euler", {}));
        if (t.contains("scale"))
            o->_transform._localScale = ReadVec3(t["scale"], f, p + "/scale", Vector3::one());
    };
    applyTransform(b, bodyFile, bodyPath);
    if (nested) applyTransform(j, file, path);

    if (b.contains("components")) {
        const auto& comps = b["components"];
        if (!comps.is_array()) throw AssetError(bodyFile + ": " + bodyPath + "/components: expected an array");
        for (size_t i = 0; i < comps.size(); ++i) {
            std::string cp = bodyPath + "/components/" + std::to_string(i);
            const auto& cj = comps[i];
            if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
                throw AssetError(bodyFile + ": " + cp + "/type: expected a component type name");
            std::string type = cj["type"].get<std::string>();
            auto c = ComponentRegistry::Instance().Create(type);
            if (!c) throw AssetError(bodyFile + ": " + cp + "/type: unknown component type \"" + type + "\"");
            if (cj.contains("enabled")) {
                if (!cj["enabled"].is_boolean())
                    throw AssetError(bodyFile + ": " + cp + "/enabled: expected true or false");
                c->_enabled = cj["enabled"].get<bool>();
            }
            Component* raw = c.get();
            o->AttachComponent(std::move(c), false);
            if (cj.contains("settings")) {
                if (!cj["settings"].is_object())
                    throw AssetError(bodyFile + ": " + cp + "/settings: expected an object");
                configure.push_back({raw, &cj["settings"], bodyFile, cp + "/settings", myRoot});
            } else {
                configure.push_back({raw, nullptr, bodyFile, cp + "/settings", myRoot});
            }
        }
    }
    if (b.contains("children")) {
        const auto& kids = b["children"];
        if (!kids.is_array()) throw AssetError(bodyFile + ": " + bodyPath + "/children: expected an array");
        for (size_t i = 0; i < kids.size(); ++i)
            Build(kids[i], bodyFile, bodyPath + "/children/" + std::to_string(i), &o->_transform,
                  myRoot, depth + 1);
    }
    return o;
}

void Engine::DiscardBuilt(const std::vector<SceneObject*>& built) {
    // Nothing of a failed build stays: no callback has run on these objects yet.
    for (auto* o : built)
        for (auto& c : o->_components) c->_destroyed = true;
    CompactComponentLists();
    for (auto* o : built) {
        o->_transform._children.clear();
        o->_transform._parent = nullptr;
    }
    for (auto* o : built) {
        size_t slot = o->_slot;
        if (slot != _objects.size() - 1) {
            std::swap(_objects[slot], _objects.back());
            _objects[slot]->_slot = slot;
        }
        _objects.pop_back();
    }
}

SceneObject* Engine::Instantiate(const Template& tmpl, Transform* parent, bool resetLocalTransform) {
    TemplateBuilder builder{*this, {}, {}};
    SceneObject* root = nullptr;
    static const nlohmann::json kEmpty = nlohmann::json::object();
    try {
        root = builder.Build(tmpl.json(), tmpl.file(), "", nullptr, nullptr, 0);
        root->RefreshActiveInHierarchy();
        for (auto& pc : builder.configure) {
            Settings s(pc.settings ? *pc.settings : kEmpty, pc.file, pc.path, pc.resolveRoot, nullptr);
            pc.component->Configure(s);
        }
    } catch (...) {
        DiscardBuilt(builder.built);
        throw;
    }
    if (parent) {
        root->_transform._parent = parent;
        parent->_children.push_back(&root->_transform);
    } else {
        _roots.push_back(root);
    }
    if (resetLocalTransform) {
        root->_transform._localPosition = Vector3::zero();
        root->_transform._localRotation = Quaternion::identity();
        root->_transform._localScale = Vector3::one();
    }
    // Settings may have read world poses before the root had its parent.
    root->_transform.InvalidateSubtree();
    root->RefreshActiveInHierarchy();
    RunAwakeAndEnable(root);
    return root;
}

void Engine::LoadScene(std::string_view name) {
    _pendingScene = std::string(name);
    _hasPendingScene = true;
}

void Engine::UnloadScene() {
    std::vector<SceneObject*> doomed;
    for (auto* r : _roots)
        if (!r->_persistent) doomed.push_back(r);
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
    nlohmann::json scene = ReadJsonFile(file);
    UnloadScene();
    _sceneName = std::string(name);
    ++_sceneLoads;
    BuildScene(scene, file.string());
}

void Engine::BuildScene(const nlohmann::json& scene, const std::string& file) {
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array())
        throw AssetError(file + ": /objects: expected an array of objects");
    TemplateBuilder builder{*this, {}, {}};
    std::vector<SceneObject*> roots;
    static const nlohmann::json kEmpty = nlohmann::json::object();
    try {
        const auto& objs = scene["objects"];
        for (size_t i = 0; i < objs.size(); ++i) {
            // Scene paths start at a root's name: objects resolve through sceneRoots.
            SceneObject* r = builder.Build(objs[i], file, "/objects/" + std::to_string(i), nullptr,
                                           nullptr, 1);
            r->RefreshActiveInHierarchy();
            roots.push_back(r);
        }
        for (auto& pc : builder.configure) {
            Settings s(pc.settings ? *pc.settings : kEmpty, pc.file, pc.path, pc.resolveRoot,
                       pc.resolveRoot ? nullptr : &roots);
            pc.component->Configure(s);
        }
    } catch (...) {
        DiscardBuilt(builder.built);
        throw;
    }
    for (auto* r : roots) _roots.push_back(r);
    for (auto* r : roots) RunAwakeAndEnable(r);
}

// --- 5. coroutines and timers ----------------------------------------------------------------

double CoroutineClock(bool scaled) {
    Engine* e = Engine::CurrentOrNull();
    if (!e) return 0;
    return scaled ? e->time() : e->unscaledTime();
}

void Engine::AddCoroutine(Component* owner, Coroutine coroutine) {
    Coroutine::Handle h = coroutine.Release();
    if (!h) return;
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
        auto entry = _coroutines[i];
        if (!entry.handle || !entry.owner) continue;
        if (!entry.owner->isActiveAndEnabled()) {
            _coroutines[i].owner = nullptr;
            continue;
        }
        auto& p = entry.handle.promise();
        bool ready = false;
        switch (p.wait) {
            case Coroutine::promise_type::Wait::None:
            case Coroutine::promise_type::Wait::Frame: ready = true; break;
            case Coroutine::promise_type::Wait::Seconds:
            case Coroutine::promise_type::Wait::Realtime: {
                double now = p.wait == Coroutine::promise_type::Wait::Seconds ? _time : _unscaledTime;
                ready = now + 1e-9 >= p.until;
                break;
            }
            case Coroutine::promise_type::Wait::Until:
                try {
                    ready = !p.predicate || p.predicate();
                } catch (...) {
                    LogCaughtException();
                    _coroutines[i].owner = nullptr;
                    continue;
                }
                break;
        }
        if (!ready) continue;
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
    _timers.push_back({id, now + seconds, scaled, owner, std::move(callback)});
    return id;
}

void Engine::CancelTimer(int id) {
    std::erase_if(_timers, [id](const TimerEntry& t) { return t.id == id; });
}

void Engine::RunTimers() {
    if (_timers.empty()) return;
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
