/*
 * Hides and shows scene objects according to one stored switch. The setter announces changes on a
 * stream shared by all instances, and each instance listens only while enabled. Start applies the
 * stored value, since the stream reports only changes.
 */
#include "app/debug/debug_capture_mode.h"

#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "engine/render/mesh_renderer.h"

namespace HyperCasualTemplate {

INKFRONT_REGISTER_COMPONENT(DebugCaptureMode);

bool DebugCaptureMode::CaptureMode() {
    return engine::PlayerPrefs::GetInt(kCaptureModeKey, 0) == 1;
}

void DebugCaptureMode::CaptureMode(bool value) {
    engine::PlayerPrefs::SetInt(kCaptureModeKey, value ? 1 : 0);
    engine::PlayerPrefs::Save();
    // Emitted after the store is written, so a subscriber that calls CaptureMode() already reads
    // the new value.
    CaptureModeEvent().OnNext(value);
}

engine::Subject<bool>& DebugCaptureMode::CaptureModeEvent() {
    // Created on first use, so setter and subscribers share one stream whichever comes first.
    static engine::Subject<bool> stream;
    return stream;
}

void DebugCaptureMode::Configure(engine::Settings& s) {
    for (engine::SceneObject* object : s.Objects("disableObjects")) AddDisableObject(object);
}

void DebugCaptureMode::AddDisableObject(engine::SceneObject* object) {
    _disableObjects.emplace_back(object);
}

void DebugCaptureMode::OnEnable() {
    _subscription = CaptureModeEvent().Subscribe([this](const bool& value) { SwitchProps(value); });
}

void DebugCaptureMode::OnDisable() {
    _subscription.Dispose();
}

void DebugCaptureMode::Start() {
    SwitchProps(CaptureMode());
}

void DebugCaptureMode::SwitchProps(bool value) {
    for (const engine::WatchedObject& watched : _disableObjects) {
        engine::SceneObject* object = watched.get();
        // The component's own object stays: hiding it would end the subscription that shows
        // the others again.
        if (!object || object == gameObject()) continue;
        // No earlier state is remembered: switching to false enables each renderer found and
        // activates the object, whatever they were before.
        for (auto* renderer : object->GetComponentsInChildren<engine::MeshRenderer>(true))
            renderer->enabled(!value);
        object->SetActive(!value);
    }
}

}  // namespace HyperCasualTemplate
