/// A slider: a value between a minimum and a maximum, set by pressing and dragging along it.
#pragma once

#include "engine/reactive/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;

/// Horizontal, minimum at the left. The fill rectangle (when set) spans from the left to the
/// value; the handle rectangle (when set) stands at the value (both by their x anchors).
class Slider : public Selectable, public IDragHandler {
    INKFRONT_COMPONENT(Slider)
  public:
    /// Settings: those of Selectable, "minValue", "maxValue", "wholeNumbers", "value",
    /// "fillRect", "handleRect" (references to RectTransforms).
    void Configure(Settings& settings) override;

    /// Lower end of the range; raising it above the maximum raises the maximum too.
    float minValue() const { return _min; }
    void minValue(float value);
    /// Upper end of the range; lowering it below the minimum lowers the minimum too.
    float maxValue() const { return _max; }
    void maxValue(float value);
    /// Values are rounded to whole numbers.
    bool wholeNumbers() const { return _wholeNumbers; }
    void wholeNumbers(bool value);

    /// The value, within the range.
    float value() const { return _value; }
    /// Clamps (and rounds when wholeNumbers); the listeners are told when it changed.
    void value(float v);
    /// Sets the value (constrained) without telling the listeners.
    void SetValueWithoutNotify(float v);
    /// The value as 0..1 of the range (0 for an empty range).
    float normalizedValue() const;
    void normalizedValue(float t);
    /// Listeners of a change, with the new value, in the order added.
    Event<float>& onValueChanged() { return _onValueChanged; }

    /// The fill, stretched from the left to the value; may be null.
    RectTransform* fillRect() const { return _fillRect; }
    void fillRect(RectTransform* value);
    /// The handle, placed at the value; may be null.
    RectTransform* handleRect() const { return _handleRect; }
    void handleRect(RectTransform* value);

    /// Sets the value from where the pointer went down.
    void OnPointerDown(PointerEventData& eventData) override;
    /// Follows the pointer while pressed.
    void OnDrag(PointerEventData& eventData) override;

  private:
    float Constrained(float v) const;
    void SetFromPointer(const PointerEventData& eventData);
    void UpdateVisuals();
    Event<float> _onValueChanged;
    RectTransform* _fillRect = nullptr;
    RectTransform* _handleRect = nullptr;
    float _min = 0, _max = 1, _value = 0;
    bool _wholeNumbers = false;
};

}  // namespace engine
