/// The eight scene roots of the battle scene, as wired in the scene; read by Main at start.
#pragma once

#include "engine/core/object.h"
#include "game/frame/view_root_holder.h"

namespace HC {

/// Sits on Main's object. Settings: "beginUIRoot", "playUIRoot", "resultUIRoot", "stageRoot",
/// "actorRoot", "effectRoot", "drawRoot", "cameraRoot" (each a reference to the root component
/// of that class). A reference to a component of another class fails the scene load.
class RootInitializer : public engine::Component {
    INKFRONT_COMPONENT(RootInitializer)
  public:
    void Configure(engine::Settings& settings) override;

    /// The roots as set on the component (null where a setting is absent).
    const ViewRoots& roots() const { return _roots; }

  private:
    ViewRoots _roots;
};

}  // namespace HC
