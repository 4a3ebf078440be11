/// A group over a UI subtree: alpha, input blocking and interactability for everything below.
#pragma once

#include "engine/core/object.h"

namespace engine {

/// Settings apply to the group's object and all its children. A group that is disabled (or on
/// an inactive object) has no effect. With ignoreParentGroups the groups above it are ignored.
class CanvasGroup final : public Component {
    INKFRONT_COMPONENT(CanvasGroup)
  public:
    /// Settings: "alpha", "interactable", "blocksRaycasts", "ignoreParentGroups".
    void Configure(Settings& settings) override;

    /// Opacity multiplied into every graphic below, clamped to 0..1.
    float alpha() const { return _alpha; }
    void alpha(float value);
    /// False makes every selectable below non-interactable.
    bool interactable() const { return _interactable; }
    void interactable(bool value) { _interactable = value; }
    /// False lets the pointer pass through every graphic below.
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void blocksRaycasts(bool value) { _blocksRaycasts = value; }
    /// True: the groups above are not looked at.
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void ignoreParentGroups(bool value) { _ignoreParentGroups = value; }

  private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

/// What the groups above (and on) an object allow.
struct GroupState {
    /// Product of the alphas.
    float alpha = 1;
    /// Every group allows interaction.
    bool interactable = true;
    /// Every group lets graphics take the pointer.
    bool blocksRaycasts = true;

    /// The state below `object` given the state above it (the walk of the event system).
    GroupState Below(const SceneObject* object) const;
    /// The state at `object`, walking its parents.
    static GroupState At(const SceneObject* object);
};

}  // namespace engine
