/*
 * Puts one language's text, font, materials and sprite onto a label made of up to three stacked
 * text layers and an image. Configure resolves the references, Awake records the main layer's
 * offsets, and Start passes the system language to SetLocalize. SetLocalize lays the layers out
 * from the recorded offsets, so Awake has to run before it.
 */
#include "app/localization/set_localization_base.h"

#include <array>

#include "app/localization/localization_base.h"
#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace HyperCasualTemplate {

INKFRONT_REGISTER_COMPONENT(SetLocalization);

void SetLocalizationBase::Configure(engine::Settings& s) {
    _localization = s.Has("localization") ? s.Ref<LocalizationBase>("localization")
                                          : GetComponent<LocalizationBase>();
    _mainText = s.Has("mainText") ? s.Ref<engine::Text>("mainText") : GetComponent<engine::Text>();
    _outlineText = s.Ref<engine::Text>("outlineText");
    _castShadowText = s.Ref<engine::Text>("castShadowText");
    _castShadowDistance = s.Float("castShadowDistance", _castShadowDistance);
    _image = s.Ref<engine::Image>("image");
}

engine::RectTransform* SetLocalizationBase::RectOf(engine::Text* text) {
    return text ? text->GetComponent<engine::RectTransform>() : nullptr;
}

void SetLocalizationBase::Awake() {
    // Without a main text or its rectangle the recorded offsets stay zero, and SetLocalize then
    // lays out the other layers with zero offsets.
    if (auto* rect = RectOf(_mainText)) {
        _initOffsetMin = rect->offsetMin();
        _initOffsetMax = rect->offsetMax();
    }
    // Right is positive x and down is negative y: a distance of 4 gives (4, -4).
    _offsetCastShadow = {_castShadowDistance, -_castShadowDistance};
}

void SetLocalizationBase::Start() {
    SetLocalize(engine().application().systemLanguage());
}

void SetLocalizationBase::ResetPos() {
    for (engine::Text* layer : {_mainText, _outlineText, _castShadowText})
        if (auto* rect = RectOf(layer)) rect->transform()->localPosition({0, 0, 0});
}

void SetLocalizationBase::SetOffsets(engine::Vector2 min, engine::Vector2 max) {
    ResetPos();
    for (engine::Text* layer : {_mainText, _outlineText, _castShadowText}) {
        if (auto* rect = RectOf(layer)) {
            rect->offsetMin(min);
            rect->offsetMax(max);
        }
    }
}

void SetLocalizationBase::SetLocalize(std::string_view language) {
    const LocalizationDataBase* data =
        _localization ? _localization->GetLocalizationData(language) : nullptr;
    if (!data) return;
    // Starting from the recorded offsets keeps the shadow shift below from adding up: with a
    // distance of 4, a second call ends at (4, -4) again, not at (8, -8).
    SetOffsets(_initOffsetMin, _initOffsetMax);

    const LocalizationDataBase::LocalizationUIText& uiText = data->UIText();
    const std::array<std::pair<engine::Text*, const std::string*>, 3> layers = {{
        {_mainText, &uiText.MainMaterial()},
        {_outlineText, &uiText.OutlineMaterial()},
        {_castShadowText, &uiText.CastShadowMaterial()},
    }};
    for (auto [layer, material] : layers) {
        if (!layer) continue;
        layer->text(uiText.Text());
        // An empty font or material name leaves the layer's current one in place, while the text
        // is written even when it is empty.
        if (!uiText.Font().empty()) layer->font(uiText.Font());
        if (!material->empty()) layer->fontMaterial(*material);
    }
    if (auto* shadow = RectOf(_castShadowText)) {
        // Both corners move by the same amount, so the shadow keeps its size.
        shadow->offsetMin(shadow->offsetMin() + _offsetCastShadow);
        shadow->offsetMax(shadow->offsetMax() + _offsetCastShadow);
    }
    if (_image && !data->UIImage().empty()) _image->sprite(data->UIImage());
}

}  // namespace HyperCasualTemplate
