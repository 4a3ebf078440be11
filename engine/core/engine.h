/// The engine: owns the scene objects, the clock, the frame, the preferences store, the random
/// generator, the application facts and the systems of the other engine modules.
///
/// The frame (`Tick`), once per logic frame of 1/60 s of scaled time:
///   1. systems sample input;
///   2. scaled time advances; fixed steps of 1/50 s run from an accumulator: FixedUpdate of
///      every active component, then each system's fixed step (physics and its callbacks);
///      none runs while the time scale is 0;
///   3. Start of components about to get their first Update;
///   4. Update of every active, enabled component, in creation order;
///   5. coroutines resume;
///   6. systems animate (animators, their events);
///   7. LateUpdate;
///   8. timers, systems' late work (tweens), queued main-thread work;
///   9. end of frame: destroyed objects go, then a requested scene load happens.
/// An exception escaping any callback is caught, logged at error level with its type and
/// message, and the frame goes on with the next callback.
///
/// One Engine is current per thread (set by its constructor); the static façades below
/// (Time, Object, SceneManager, PlayerPrefs, …) use it.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/callback_list.h"
#include "engine/core/coroutine.h"
#include "engine/core/frame_profile.h"
#include "engine/core/main_thread.h"
#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"

namespace engine {

/// A module's hook into the frame. Owned by the engine; created on first use by GetSystem.
class FrameSystem {
  public:
    virtual ~FrameSystem() = default;
    virtual void SampleInput() {}
    virtual void FixedStep(float fixedDeltaTime) { (void)fixedDeltaTime; }
    virtual void Animate(float deltaTime) { (void)deltaTime; }
    virtual void LateWork(float deltaTime) { (void)deltaTime; }
    /// Called after a scene's objects are gone, before the next scene is built.
    virtual void SceneUnloaded() {}
};

/// Project settings (assets/Settings/Project.json): layer names, tags, physics settings.
struct ProjectSettings {
    std::vector<std::string> layers;  // index = layer number (0..31)
    nlohmann::json physics;
    nlohmann::json raw;
};

struct EngineOptions {
    /// Preferences file; empty = memory-only store.
    std::filesystem::path prefsFile;
    uint64_t seed = 1;
    /// Load assets/Settings/Project.json (layers, physics). Off gives a "Default" layer only.
    bool loadProjectSettings = true;
};

class Engine {
  public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine of this thread; throws GameError when there is none.
    static Engine& Current();
    static Engine* CurrentOrNull();

    /// One logic frame (see the frame order above).
    void Tick();
    /// Runs `frames` Ticks.
    void Run(int frames);

    // --- time -------------------------------------------------------------------------
    static constexpr float kFrameTime = 1.0f / 60.0f;
    static constexpr float kFixedDeltaTime = 1.0f / 50.0f;
    float deltaTime() const { return _deltaTime; }
    float unscaledDeltaTime() const { return kFrameTime; }
    double time() const { return _time; }
    double unscaledTime() const { return _unscaledTime; }
    float timeScale() const { return _timeScale; }
    void timeScale(float s) { _timeScale = s < 0 ? 0 : s; }
    int frameCount() const { return _frameCount; }
    /// How many times an object's layer has changed: caches of objects by layer compare it.
    uint64_t layerChangeCount() const { return _layerChanges; }
    int targetFrameRate() const { return _targetFrameRate; }
    void targetFrameRate(int fps) { _targetFrameRate = fps; }
    int fixedStepCount() const { return _fixedStepCount; }
    /// True while a fixed step runs (FixedUpdate, physics callbacks).
    bool inFixedStep() const { return _inFixedStep; }
    /// The seed the random generator started from.
    uint64_t seed() const { return _seed; }
    /// Starts the simulation's clock phase and chance afresh: the fixed steps from an empty
    /// accumulator (the next Tick's first step comes after 1/50 s of scaled time) and the
    /// random generator from `seed()`. What runs after it then depends on the scene's state
    /// and the input only, not on how many frames ran before. Allowed at any time; inside a
    /// Tick it takes effect from the next fixed-step pass.
    void RestartSimulationPhase();

    // --- objects ----------------------------------------------------------------------
    /// A new empty, active object in the current scene, under `parent` when given.
    SceneObject* CreateObject(std::string name, Transform* parent = nullptr);
    /// Builds a template's objects under `parent`. With resetLocalTransform the new root gets
    /// zero local position, identity rotation and unit scale; otherwise the template's local
    /// values are kept. Throws AssetError (naming file and JSON path) on a bad template;
    /// nothing of a failed instantiation stays in the scene.
    SceneObject* Instantiate(const Template& tmpl, Transform* parent = nullptr,
                             bool resetLocalTransform = false);
    /// Destroys at the end of the frame (children too). Calling it twice is harmless.
    void Destroy(SceneObject* object);
    /// Destroys one component at the end of the frame.
    void Destroy(Component* component);
    /// Keeps a root object (and its children) across scene loads.
    void DontDestroyOnLoad(SceneObject* object);
    /// Root objects in creation order (persistent ones included).
    const std::vector<SceneObject*>& rootObjects() const { return _roots; }
    /// Depth first in hierarchy order over every root.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto* r : _roots)
            if (!r->destroyed())
                if (auto* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto* r : _roots)
            if (!r->destroyed())
                for (auto* t : r->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
        return out;
    }
    /// First active object with the tag, hierarchy order; null when none.
    SceneObject* FindWithTag(std::string_view tag) const;
    /// First active object with the name, hierarchy order; null when none.
    SceneObject* Find(std::string_view name) const;
    int objectCount() const { return static_cast<int>(_objects.size()); }

    // --- scenes -----------------------------------------------------------------------
    /// Loads assets/Scenes/<name>.json at the end of this frame (or of the next Tick when
    /// called outside one). Every non-persistent object is destroyed first.
    void LoadScene(std::string_view name);
    /// Loads now (boot, tests). Throws AssetError on a bad scene file.
    void LoadSceneImmediately(std::string_view name);
    const std::string& activeSceneName() const { return _sceneName; }
    /// Validation mode: templates and scenes are built and configured (so every reference is
    /// checked) but no creation callback runs. For `inkfront validate`.
    void SetActivationSuppressed(bool on) { _activationSuppressed = on; }
    int sceneLoadCount() const { return _sceneLoads; }

    // --- services of the engine -------------------------------------------------------
    Resources& resources() { return _resources; }
    Prefs& prefs() { return *_prefs; }
    void ReplacePrefs(std::unique_ptr<Prefs> prefs) { _prefs = std::move(prefs); }
    Random& random() { return _random; }
    Application& application() { return _application; }
    MainThreadQueue& mainThread() { return _mainThread; }
    /// Phase timings of the frame, off unless a benchmark turns them on.
    FrameProfile& frameProfile() { return _frameProfile; }
    const ProjectSettings& projectSettings() const { return _projectSettings; }
    /// Layer number by name, -1 for an unknown name.
    int NameToLayer(std::string_view name) const;
    std::string LayerToName(int layer) const;

    /// Runs `callback` once after `seconds` of scaled (or real) time, in the timer slot.
    /// It is dropped when `owner` is destroyed first. Returns an id for CancelTimer.
    int ScheduleTimer(float seconds, std::function<void()> callback, Component* owner = nullptr,
                      bool scaled = true);
    void CancelTimer(int id);

    /// The module system of type T, created on first use (T must derive FrameSystem and be
    /// constructible from Engine&).
    template <class T>
    T& GetSystem() {
        auto key = std::type_index(typeid(T));
        auto it = _systemIndex.find(key);
        if (it != _systemIndex.end()) return static_cast<T&>(*_systems[it->second]);
        _systems.push_back(std::make_unique<T>(*this));
        _systemIndex.emplace(key, _systems.size() - 1);
        return static_cast<T&>(*_systems.back());
    }
    template <class T>
    T* FindSystem() const {
        auto it = _systemIndex.find(std::type_index(typeid(T)));
        return it == _systemIndex.end() ? nullptr : static_cast<T*>(_systems[it->second].get());
    }

    /// Runs `fn` guarded: an exception is logged at error level (type, message and the stack
    /// where it was thrown).
    template <class F>
    void Guard(F&& fn) {
        try {
            fn();
        } catch (...) {
            LogCaughtException();
        }
    }
    static void LogCaughtException();

  private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;
    friend struct TemplateBuilder;

    struct CoroutineEntry {
        Component* owner;
        Coroutine::Handle handle;
    };
    struct TimerEntry {
        int id;
        double due;
        bool scaled;
        Component* owner;
        std::function<void()> callback;
    };

    SceneObject* NewObject(std::string name);
    void RegisterComponent(Component* c);
    void SetRoot(SceneObject* o, bool isRoot);
    void RunAwakeAndEnable(SceneObject* root);
    void ActivateTree(SceneObject* o);
    void DeactivateTree(SceneObject* o);
    template <class F>
    void WalkChildren(SceneObject* o, F&& f);
    void CallEnable(Component* c);
    void CallDisable(Component* c);
    void FixedStep();
    void RunStarts();
    void JoinFrameLists(Component* c);
    void LeaveFrameLists(Component* c);
    void Awaken(Component* c);
    void CompactComponentLists();
    void ResumeCoroutines();
    void RunTimers();
    void EndOfFrame();
    void DestroyNow(SceneObject* o);
    void DestroyTreeCallbacks(SceneObject* o);
    void UnloadScene();
    void BuildScene(const nlohmann::json& scene, const std::string& file);
    void DiscardBuilt(const std::vector<SceneObject*>& built);
    void AddCoroutine(Component* owner, Coroutine coroutine);
    void StopCoroutines(Component* owner);
    void LoadProjectSettings();

    Engine* _previousCurrent;
    float _deltaTime = 0;
    double _time = 0, _unscaledTime = 0;
    double _fixedAccumulator = 0;
    uint64_t _seed = 1;
    float _timeScale = 1;
    int _frameCount = 0;
    int _fixedStepCount = 0;
    int _targetFrameRate = -1;
    bool _inTick = false;
    bool _inFixedStep = false;
    bool _activationSuppressed = false;

    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<SceneObject*> _roots;
    std::vector<Component*> _components;  // creation order
    CallbackList _waitingStart;           // awoken and enabled, not started yet; by Awake order
    CallbackList _updateList, _lateUpdateList, _fixedUpdateList;  // started and enabled
    uint64_t _componentCount = 0, _awakeCount = 0;
    uint64_t _layerChanges = 0;
    std::vector<Transform*> _childWalk;  // the stack of WalkChildren
    std::vector<SceneObject*> _pendingDestroy;
    std::vector<Component*> _pendingComponentDestroy;
    std::vector<CoroutineEntry> _coroutines;
    std::vector<TimerEntry> _timers;
    int _nextTimerId = 1;
    std::string _sceneName;
    std::string _pendingScene;
    bool _hasPendingScene = false;
    int _sceneLoads = 0;

    Resources _resources;
    std::unique_ptr<Prefs> _prefs;
    Random _random;
    Application _application;
    MainThreadQueue _mainThread;
    FrameProfile _frameProfile;
    ProjectSettings _projectSettings;
    std::vector<std::unique_ptr<FrameSystem>> _systems;
    std::unordered_map<std::type_index, size_t> _systemIndex;
};

// --- static façades over the current engine --------------------------------------------

namespace Time {
inline float deltaTime() {
    return Engine::Current().deltaTime();
}
inline float unscaledDeltaTime() {
    return Engine::Current().unscaledDeltaTime();
}
inline float time() {
    return static_cast<float>(Engine::Current().time());
}
inline float timeScale() {
    return Engine::Current().timeScale();
}
inline void timeScale(float s) {
    Engine::Current().timeScale(s);
}
inline int frameCount() {
    return Engine::Current().frameCount();
}
inline float fixedDeltaTime() {
    return Engine::kFixedDeltaTime;
}
}  // namespace Time

namespace Object {
inline SceneObject* Instantiate(const Template& t, Transform* parent = nullptr,
                                bool reset = false) {
    return Engine::Current().Instantiate(t, parent, reset);
}
inline void Destroy(SceneObject* o) {
    Engine::Current().Destroy(o);
}
inline void DontDestroyOnLoad(SceneObject* o) {
    Engine::Current().DontDestroyOnLoad(o);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Engine::Current().FindObjectOfType<T>(includeInactive);
}
}  // namespace Object

namespace SceneManager {
inline void LoadScene(std::string_view name) {
    Engine::Current().LoadScene(name);
}
inline const std::string& activeSceneName() {
    return Engine::Current().activeSceneName();
}
}  // namespace SceneManager

namespace PlayerPrefs {
inline int GetInt(std::string_view k, int d = 0) {
    return Engine::Current().prefs().GetInt(k, d);
}
inline float GetFloat(std::string_view k, float d = 0) {
    return Engine::Current().prefs().GetFloat(k, d);
}
inline std::string GetString(std::string_view k, std::string_view d = "") {
    return Engine::Current().prefs().GetString(k, d);
}
inline void SetInt(std::string_view k, int v) {
    Engine::Current().prefs().SetInt(k, v);
}
inline void SetFloat(std::string_view k, float v) {
    Engine::Current().prefs().SetFloat(k, v);
}
inline void SetString(std::string_view k, std::string_view v) {
    Engine::Current().prefs().SetString(k, v);
}
inline bool HasKey(std::string_view k) {
    return Engine::Current().prefs().HasKey(k);
}
inline void DeleteKey(std::string_view k) {
    Engine::Current().prefs().DeleteKey(k);
}
inline void DeleteAll() {
    Engine::Current().prefs().DeleteAll();
}
inline bool Save() {
    return Engine::Current().prefs().Save();
}
}  // namespace PlayerPrefs

namespace LayerMask {
inline int NameToLayer(std::string_view name) {
    return Engine::Current().NameToLayer(name);
}
}  // namespace LayerMask

}  // namespace engine
