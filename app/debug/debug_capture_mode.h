/// Capture mode for clean screen recordings: while it is on, the listed scene objects are
/// hidden (their mesh renderers off, the objects inactive). The switch is kept in the
/// preferences store ("CaptureMode") and every change is announced on CaptureModeEvent.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/reactive/subject.h"
#include "engine/reactive/subscription.h"
#include "engine/reactive/watched_object.h"

namespace HyperCasualTemplate {

class DebugCaptureMode : public engine::Component {
    INKFRONT_COMPONENT(DebugCaptureMode)
  public:
    /// The preference key of the switch.
    static constexpr std::string_view kCaptureModeKey = "CaptureMode";

    /// True only when the preference "CaptureMode" is exactly 1. Needs a current engine.
    static bool CaptureMode();
    /// Stores 1 or 0, saves, then emits the value on CaptureModeEvent.
    static void CaptureMode(bool value);
    /// Emits each new capture-mode value. Exists from program start; main thread.
    static engine::Subject<bool>& CaptureModeEvent();

    /// Settings: "disableObjects" (object references).
    void Configure(engine::Settings& settings) override;

    /// Hides (true) or shows (false) every listed object except this component's own: its
    /// mesh renderers and those of its children are switched, then the object itself.
    void SwitchProps(bool value);

    /// Appends an object to hide in capture mode (for objects made in code).
    void AddDisableObject(engine::SceneObject* object);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    std::vector<engine::WatchedObject> _disableObjects;
    engine::Subscription _subscription;
};

}  // namespace HyperCasualTemplate
