/// Scene objects, transforms and components: the scene graph every part of the game stands on.
///
/// Objects are owned by the Engine (see engine.h); everything else holds plain pointers, valid
/// until the object is destroyed (at the end of the frame in which Destroy was called) or its
/// scene is replaced. Components are owned by their object.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/math/math.h"

namespace engine {

class Engine;
class SceneObject;
class Component;
class Settings;
class Collider2D;
struct Collision2D;
class Coroutine;

/// Position, rotation and scale relative to a parent. Part of its SceneObject (not a component).
class Transform {
  public:
    explicit Transform(SceneObject* owner) : _object(owner) {}
    SceneObject* gameObject() const { return _object; }

    Transform* parent() const { return _parent; }
    /// Re-parents. With worldPositionStays the world pose is kept, else the local values are kept.
    /// A null parent makes the object a root of its scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const { return _children.at(index); }
    const std::vector<Transform*>& children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Finds a descendant by a path of child names ("Model/Hand"); null when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;

    Vector3 localPosition() const { return _localPosition; }
    void localPosition(Vector3 v) {
        _localPosition = v;
        Invalidate();
    }
    Quaternion localRotation() const { return _localRotation; }
    void localRotation(Quaternion q) {
        _localRotation = q;
        Invalidate();
    }
    Vector3 localScale() const { return _localScale; }
    void localScale(Vector3 v) {
        _localScale = v;
        Invalidate();
    }
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    void localEulerAngles(Vector3 e) { localRotation(Quaternion::Euler(e)); }

    Vector3 position() const {
        Refresh();
        return _worldPosition;
    }
    void position(Vector3 world);
    Quaternion rotation() const {
        Refresh();
        return _worldRotation;
    }
    void rotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void eulerAngles(Vector3 e) { rotation(Quaternion::Euler(e)); }
    /// Product of the scales up the chain (rotation ignored).
    Vector3 lossyScale() const {
        Refresh();
        return _worldScale;
    }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return rotation().inverse() * world; }
    /// Turns the forward toward a world point, up as close to `worldUp` as allowed.
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());
    /// Moves by a world-space offset.
    void Translate(Vector3 worldOffset) { position(position() + worldOffset); }

  private:
    friend class SceneObject;
    friend class Engine;
    friend struct TemplateBuilder;
    SceneObject* _object;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    /// Marks this transform and its descendants for recomputing their world pose.
    void Invalidate();
    /// Invalidate, also when this transform is dirty already but its subtree may not be.
    void InvalidateSubtree() {
        _dirty = false;
        Invalidate();
    }
    void Refresh() const {
        if (_dirty) Recompute();
    }
    void Recompute() const;

    Vector3 _localPosition{};
    Quaternion _localRotation{};
    Vector3 _localScale{1, 1, 1};
    // The world pose, computed on demand. A dirty transform's descendants are all dirty.
    mutable bool _dirty = true;
    mutable Vector3 _worldPosition{};
    mutable Quaternion _worldRotation{};
    mutable Vector3 _worldScale{1, 1, 1};
};

/// Base of every component. Override the callbacks you need; the engine calls them on the main
/// thread in the frame order of engine.h. An exception escaping a callback is caught by the
/// engine and logged; the frame goes on.
class Component {
  public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The registry name of the class (its C++ class name, as the design spells it).
    virtual std::string_view TypeName() const = 0;

    SceneObject* gameObject() const { return _object; }
    Transform* transform() const;
    Engine& engine() const;

    bool enabled() const { return _enabled; }
    /// Enabling an active object's component calls OnEnable; disabling calls OnDisable.
    void enabled(bool value);
    bool isActiveAndEnabled() const;  // inline below SceneObject

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    /// Runs a coroutine owned by this component; it stops when the component is destroyed or its
    /// object becomes inactive.
    void StartCoroutine(Coroutine coroutine);
    void StopAllCoroutines();

    /// Reads the component's settings from its template (after every object of the template
    /// exists, so references resolve). Throws AssetError through Settings on a bad value.
    virtual void Configure(Settings& settings);

    // Physics callbacks, delivered after a fixed step (never inside Box2D's step).
    virtual void OnTriggerEnter2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D* other) { (void)other; }
    virtual void OnCollisionStay2D(const Collision2D& collision) { (void)collision; }

    /// An animation event by operation name. Return true when this component handled it.
    virtual bool OnAnimationEvent(std::string_view operation) {
        (void)operation;
        return false;
    }

    /// The frame callbacks of `frameCallbacks`, as bits.
    enum FrameCallback : unsigned { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4 };
    /// Which of Update, LateUpdate and FixedUpdate the class overrides; the engine calls only
    /// those. INKFRONT_COMPONENT answers it; a class without it gets all three.
    virtual unsigned frameCallbacks() const { return kUpdate | kLateUpdate | kFixedUpdate; }
    /// Whether the class overrides OnCollisionStay2D: the physics world leaves out the touching
    /// pairs that nobody hears. INKFRONT_COMPONENT answers it; a class without it hears.
    virtual bool hearsCollisionStay() const { return true; }
    /// The layers of the other side (bit n for layer n) whose touching OnCollisionStay2D acts on:
    /// the physics world leaves out a pair when no hearer on either side listens for the other's
    /// layer, as the step left the layers. Every layer unless the class narrows it.
    virtual uint32_t collisionStayLayers() const { return ~uint32_t{0}; }

  protected:
    Component() = default;
    /// The bits of the callbacks whose pointer types `U`, `L` and `F` are not Component's own.
    template <class U, class L, class F>
    static constexpr unsigned OverriddenCallbacks() {
        using Own = void (Component::*)();
        return (std::is_same_v<U, Own> ? 0u : kUpdate) |
               (std::is_same_v<L, Own> ? 0u : kLateUpdate) |
               (std::is_same_v<F, Own> ? 0u : kFixedUpdate);
    }
    template <class S>
    static constexpr bool OverridesCollisionStay() {
        return !std::is_same_v<S, void (Component::*)(const Collision2D&)>;
    }
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class SceneObject;
    friend class Engine;
    friend struct TemplateBuilder;
    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;  // OnEnable ran without a matching OnDisable
    bool _destroyed = false;
    uint64_t _creationOrder = 0;  // the engine's sequence numbers: frame callbacks run in
    uint64_t _awakeOrder = 0;     // creation order, Start in the order of Awake
};

/// Declares a component's registry name; put it first in the class body.
#define INKFRONT_COMPONENT(Name)                                                         \
  public:                                                                                \
    static constexpr std::string_view kTypeName = #Name;                                 \
    std::string_view TypeName() const override {                                         \
        return kTypeName;                                                                \
    }                                                                                    \
    unsigned frameCallbacks() const override {                                           \
        return OverriddenCallbacks<decltype(&Name::Update), decltype(&Name::LateUpdate), \
                                   decltype(&Name::FixedUpdate)>();                      \
    }                                                                                    \
    bool hearsCollisionStay() const override {                                           \
        return OverridesCollisionStay<decltype(&Name::OnCollisionStay2D)>();             \
    }

/// dynamic_cast<T*>(c). For a final component type the name it was declared with answers first:
/// a cast that fails across the layers' libraries compares type names at every base, and a
/// lookup fails on most of an object's components.
template <class T>
T* CastComponent(Component* c) {
    if constexpr (std::is_final_v<T> && requires { T::kTypeName; })
        return c->TypeName() == T::kTypeName && typeid(*c) == typeid(T) ? static_cast<T*>(c)
                                                                        : nullptr;
    else
        return dynamic_cast<T*>(c);
}

class SceneObject {
  public:
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    Engine& engine() const { return *_engine; }
    Transform* transform() { return &_transform; }
    const Transform* transform() const { return &_transform; }

    const std::string& name() const { return _name; }
    void name(std::string value) { _name = std::move(value); }
    const std::string& tag() const { return _tag; }
    void tag(std::string value) { _tag = std::move(value); }
    bool CompareTag(std::string_view t) const { return _tag == t; }
    int layer() const { return _layer; }
    void layer(int value);

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    /// Activation calls OnEnable (and Awake the first time) of the subtree's enabled components;
    /// deactivation calls OnDisable.
    void SetActive(bool value);

    /// Adds a component; Awake and OnEnable run at once when the object is active.
    template <class T>
    T* AddComponent() {
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        AttachComponent(std::move(owned), true);
        return raw;
    }
    /// Adds a component by registry name; null for an unknown name.
    Component* AddComponent(std::string_view typeName);

    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (!c->_destroyed)
                if (auto* t = CastComponent<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (!c->_destroyed)
                if (auto* t = CastComponent<T>(c.get())) out.push_back(t);
        return out;
    }
    /// Depth first in hierarchy order, this object first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : _transform._children)
            if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    /// Same into `out` (cleared first), for callers that reuse one list.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        out.clear();
        CollectInChildren(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o;
             o = o->_transform._parent ? o->_transform._parent->_object : nullptr)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    /// Whether a component here overrides OnCollisionStay2D.
    bool hearsCollisionStay() const { return _collisionStayHearers != 0; }
    /// Which components override OnCollisionStay2D: bit i for component i, the last bit for
    /// any from kLastHearerBit on. The physics world calls only those.
    uint64_t collisionStayHearers() const { return _collisionStayHearers; }
    static constexpr size_t kLastHearerBit = 63;
    /// Whether a component here hears the touching of a collider on `layer` (see
    /// Component::collisionStayLayers; a layer beyond the bits is heard by every hearer).
    bool hearsCollisionStayFrom(int layer) const {
        if (layer < 0 || layer >= 32) return hearsCollisionStay();
        return (_collisionStayLayers >> layer) & 1;
    }

    /// True once Destroy was called (the object goes at the end of the frame).
    bool destroyed() const { return _destroyRequested; }
    bool persistent() const { return _persistent; }

  private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    friend struct TemplateBuilder;
    SceneObject(Engine* engine, std::string name);
    void AttachComponent(std::unique_ptr<Component> component, bool runCallbacks);
    /// Recomputes activeInHierarchy for this object and its subtree.
    void RefreshActiveInHierarchy();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : _components)
            if (!c->_destroyed)
                if (auto* t = CastComponent<T>(c.get())) out.push_back(t);
        for (auto* child : _transform._children)
            child->gameObject()->CollectInChildren(out, includeInactive);
    }

    Engine* _engine;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;  // kept up to date on activation and re-parenting
    bool _destroyRequested = false;
    bool _persistent = false;
    size_t _slot = 0;  // index in the engine's object list
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    void RecountCollisionStayHearers();
    uint64_t _collisionStayHearers = 0;  // collisionStayHearers()
    uint32_t _collisionStayLayers = 0;   // the hearers' collisionStayLayers, together
};

inline bool Component::isActiveAndEnabled() const {
    return _enabled && !_destroyed && _object->_activeInHierarchy;
}

template <class T>
T* Component::GetComponent() const {
    return _object->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _object->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _object->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return _object->GetComponentInParent<T>();
}

}  // namespace engine
