/*
 * Keeps one constrained value and mirrors it into the x anchors of the fill and handle. Pointer
 * input becomes a fraction of the slider's screen rectangle, then a value in the range, and goes
 * through the notifying setter. Configuration and range changes use the silent setter, which
 * refits the value and redraws without calling listeners.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "engine/math/math.h"
#include "engine/ui/rect_transform.h"

namespace engine {

INKFRONT_REGISTER_COMPONENT(Slider);

void Slider::Configure(Settings& s) {
    Selectable::Configure(s);
    float lo = s.Float("minValue", _min), hi = s.Float("maxValue", _max);
    if (hi < lo) s.Fail("maxValue", "must not be below minValue");
    _min = lo;
    _max = hi;
    _wholeNumbers = s.Bool("wholeNumbers", _wholeNumbers);
    if (s.Has("fillRect")) _fillRect = s.Ref<RectTransform>("fillRect");
    if (s.Has("handleRect")) _handleRect = s.Ref<RectTransform>("handleRect");
    // Comes last because it clamps against the range and rounding set above. It runs even without
    // a "value" key, so the present value is refitted too.
    SetValueWithoutNotify(s.Float("value", _value));
}

float Slider::Constrained(float v) const {
    v = Mathf::Clamp(v, _min, _max);
    return _wholeNumbers ? std::round(v) : v;
}

void Slider::minValue(float value) {
    _min = value;
    if (_max < _min) _max = _min;
    SetValueWithoutNotify(_value);
}

void Slider::maxValue(float value) {
    _max = value;
    if (_min > _max) _min = _max;
    SetValueWithoutNotify(_value);
}

void Slider::wholeNumbers(bool value) {
    _wholeNumbers = value;
    SetValueWithoutNotify(_value);
}

void Slider::value(float v) {
    float c = Constrained(v);
    // Compares after constraining, so dragging beyond an end or within the same whole step does
    // not notify again.
    if (c == _value) return;
    SetValueWithoutNotify(c);
    _onValueChanged.Invoke(_value);
}

void Slider::SetValueWithoutNotify(float v) {
    _value = Constrained(v);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    return _max > _min ? (_value - _min) / (_max - _min) : 0.0f;
}

void Slider::normalizedValue(float t) {
    value(_min + (_max - _min) * Mathf::Clamp01(t));
}

void Slider::fillRect(RectTransform* value) {
    _fillRect = value;
    UpdateVisuals();
}

void Slider::handleRect(RectTransform* value) {
    _handleRect = value;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    if (_fillRect) {
        // Only the x anchors move; the y anchors keep what the layout gave them.
        _fillRect->anchorMin({0, _fillRect->anchorMin().y});
        _fillRect->anchorMax({t, _fillRect->anchorMax().y});
    }
    if (_handleRect) {
        _handleRect->anchorMin({t, _handleRect->anchorMin().y});
        _handleRect->anchorMax({t, _handleRect->anchorMax().y});
    }
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    if (!IsInteractable()) return;
    Rect r = ScreenRectOf(gameObject());
    if (r.width <= 0) return;
    // With a rectangle from x 100, 200 wide, a pointer at 150 gives 0.25; in a range of 0 to 10
    // that is 2.5, or 3 with whole numbers. Positions outside clamp to the ends.
    normalizedValue((eventData.position.x - r.x) / r.width);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    SetFromPointer(eventData);
}

}  // namespace engine
