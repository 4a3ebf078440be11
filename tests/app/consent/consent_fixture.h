// The shipped consent and review templates in an engine with a configuration store.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/ui.h"
#include "services/config/config_data.h"

namespace HyperCasualTemplate::testing {

class DialogScene {
  public:
    explicit DialogScene(std::filesystem::path prefsFile = {})
        : eng(engine::EngineOptions{.prefsFile = std::move(prefsFile)}) {
        eng.application().SetUrlLauncher([](const std::vector<std::string>&) { return true; });
        eng.CreateObject("Services")->AddComponent<ThirdParty::ConfigData>();
    }
    /// Instantiates the template at `path`, with `edit` applied to its JSON first.
    template <class Edit>
    engine::SceneObject* Load(const std::string& path, Edit edit) {
        nlohmann::json json = eng.resources().Load(path)->json();
        edit(json);
        engine::Template tmpl(path, "memory/" + path + ".json", std::move(json));
        return eng.Instantiate(tmpl);
    }
    engine::SceneObject* Load(const std::string& path) {
        return Load(path, [](nlohmann::json&) {});
    }
    void Click(const std::string& name) { engine::EventSystem::ClickByName(eng, name); }
    template <class T>
    T* Named(const std::string& name) const {
        engine::SceneObject* object = eng.Find(name);
        return object ? object->GetComponent<T>() : nullptr;
    }

    engine::Engine eng;
};

}  // namespace HyperCasualTemplate::testing
