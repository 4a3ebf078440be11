#include "engine/core/registry.h"

#include <algorithm>

#include "engine/core/object.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Register(std::string_view name, Factory factory) {
    for (auto& e : _entries)
        if (e.name == name) {
            e.factory = std::move(factory);
            return;
        }
    _entries.push_back({std::string(name), std::move(factory)});
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    for (auto& e : _entries)
        if (e.name == name) return e.factory();
    return nullptr;
}

bool ComponentRegistry::Has(std::string_view name) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](auto& e) { return e.name == name; });
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> out;
    for (auto& e : _entries) out.push_back(e.name);
    return out;
}

}  // namespace engine
