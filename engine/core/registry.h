/// The component registry: type name -> factory. Components register themselves with
/// INKFRONT_REGISTER_COMPONENT(Type) in their .cpp file.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

class ComponentRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    static ComponentRegistry& Instance();
    void Register(std::string_view name, Factory factory);
    /// Null for an unknown name.
    std::unique_ptr<Component> Create(std::string_view name) const;
    bool Has(std::string_view name) const;
    std::vector<std::string> Names() const;

  private:
    struct Entry {
        std::string name;
        Factory factory;
    };
    std::vector<Entry> _entries;
    /// Entry index by name: every component a template builds is created by name.
    std::map<std::string, size_t, std::less<>> _index;
};

namespace detail {
struct ComponentRegistrar {
    ComponentRegistrar(std::string_view name, ComponentRegistry::Factory factory) {
        ComponentRegistry::Instance().Register(name, std::move(factory));
    }
};
}  // namespace detail

#define INKFRONT_REGISTER_CAT2(a, b) a##b
#define INKFRONT_REGISTER_CAT(a, b) INKFRONT_REGISTER_CAT2(a, b)
/// Registers a component type under its kTypeName (at static initialisation).
#define INKFRONT_REGISTER_COMPONENT(Type)                                                       \
    static ::engine::detail::ComponentRegistrar INKFRONT_REGISTER_CAT(s_registrar_, __LINE__) { \
        Type::kTypeName, [] { return std::unique_ptr<::engine::Component>(new Type()); }        \
    }

}  // namespace engine
