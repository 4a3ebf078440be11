// A screen-space canvas on a 1080 x 1920 screen and helpers to put elements on it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/ui.h"

namespace uitest {

class UiFixture : public ::testing::Test {
  protected:
    /// An element at `center` of `size` (canvas units, anchors at the bottom left).
    engine::SceneObject* Element(const std::string& name, engine::Transform* parent,
                                 engine::Vector2 center, engine::Vector2 size) {
        auto* o = eng.CreateObject(name, parent);
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->anchorMin({0, 0});
        rt->anchorMax({0, 0});
        rt->sizeDelta(size);
        rt->anchoredPosition(center);
        return o;
    }
    /// An element with an image, raycast target.
    engine::SceneObject* Panel(const std::string& name, engine::Transform* parent,
                               engine::Vector2 center, engine::Vector2 size) {
        auto* o = Element(name, parent, center, size);
        o->AddComponent<engine::Image>();
        return o;
    }
    /// A button with an image that counts its clicks in `clicks`.
    engine::Button* MakeButton(const std::string& name, engine::Transform* parent,
                               engine::Vector2 center, engine::Vector2 size, int* clicks) {
        auto* o = Panel(name, parent, center, size);
        auto* b = o->AddComponent<engine::Button>();
        if (clicks) b->onClick().AddListener([clicks] { ++*clicks; });
        return b;
    }
    /// Press at `p` this frame, release the next.
    void Tap(engine::Vector2 p) {
        pointer.Tap(p);
        eng.Run(2);
    }

    engine::Engine eng{engine::EngineOptions{.loadProjectSettings = false}};
    engine::ScriptedPointer& pointer =
        eng.GetSystem<engine::InputSystem>().UseBackend<engine::ScriptedPointer>();
    engine::SceneObject* canvasObject = eng.CreateObject("Canvas");
    engine::Canvas* canvas = canvasObject->AddComponent<engine::Canvas>();
    engine::EventSystem& events = eng.GetSystem<engine::EventSystem>();
};

}  // namespace uitest
