/*
 * Maps type names to factories; `_index` stores positions in `_entries`, so entries must never be
 * moved or removed alone.
 */
#include "engine/core/registry.h"

#include "engine/core/object.h"

namespace engine {

// Built on first use, so registrars running during static initialisation find it ready in any
// order.
ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Register(std::string_view name, Factory factory) {
    if (auto it = _index.find(name); it != _index.end()) {
        // A repeated name keeps its position and takes the new factory.
        _entries[it->second].factory = std::move(factory);
        return;
    }
    _index.emplace(std::string(name), _entries.size());
    _entries.push_back({std::string(name), std::move(factory)});
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    auto it = _index.find(name);
    return it == _index.end() ? nullptr : _entries[it->second].factory();
}

bool ComponentRegistry::Has(std::string_view name) const {
    return _index.find(name) != _index.end();
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> out;
    for (auto& e : _entries) out.push_back(e.name);
    return out;
}

}  // namespace engine
