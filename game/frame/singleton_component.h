/// One instance of a component per scene, reached through `instance()`.
#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace HC {

/// The namespace-qualified name of a type ("HC::TuningOptionManager").
std::string FullTypeName(const std::type_info& type);

/// `T` derives SingletonComponent<T> and is placed once in the scene. The stored instance is
/// dropped when that component goes, so nothing keeps it past its scene. A `T` that overrides
/// Awake calls SingletonComponent<T>::Awake first.
template <class T>
class SingletonComponent : public engine::Component {
  public:
    /// The stored instance, searched for in the scene while empty (first active one in
    /// hierarchy order); a failed search is logged as a warning. May be null.
    static T* instance() {
        if (!_instance) {
            Store(engine::Engine::Current().FindObjectOfType<T>());
            if (!_instance) engine::Log::Warning(FullTypeName(typeid(T)) + "is nothing");
        }
        return _instance;
    }
    static bool IsInstanceEmpty() { return _instance == nullptr; }

  protected:
    void Awake() override {
        if (_instance) return;
        Store(engine().template FindObjectOfType<T>());
        if (!_instance) engine::Log::Error(FullTypeName(typeid(T)) + "is nothing");
    }
    ~SingletonComponent() override {
        // Compared through the base: the derived part is already gone here.
        if (_instanceBase == this) Store(nullptr);
    }

  private:
    static void Store(T* value) {
        _instance = value;
        _instanceBase = value;
    }
    static inline T* _instance = nullptr;
    static inline const SingletonComponent* _instanceBase = nullptr;
};

}  // namespace HC
