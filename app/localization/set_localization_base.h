/// A localised label: on the first frame it applies its table's asset for the device language
/// to up to three stacked text layers (main, outline, drop shadow) and a picture.
#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "engine/math/math.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace HyperCasualTemplate {

class LocalizationBase;

class SetLocalizationBase : public engine::Component {
  public:
    /// Settings: "localization" (a Localization; the one on this object when absent),
    /// "mainText" (a Text; the one on this object when absent), "outlineText",
    /// "castShadowText" (Text references, each optional),
    /// "castShadowDistance" (UI units), "image" (an Image reference, optional).
    void Configure(engine::Settings& settings) override;

    /// Puts each present text layer's rectangle back at local position zero.
    virtual void ResetPos();
    /// ResetPos, then gives each present text layer the offsets `min` and `max`.
    virtual void SetOffsets(engine::Vector2 min, engine::Vector2 max);
    /// Applies the table's asset for `language` (or its default language); with none, changes
    /// nothing. The shadow layer ends up offset by exactly one castShadowDistance right and down
    /// from the main layer's remembered layout, however often this runs.
    virtual void SetLocalize(std::string_view language);

    engine::Vector2 initOffsetMin() const { return _initOffsetMin; }
    engine::Vector2 initOffsetMax() const { return _initOffsetMax; }
    engine::Vector2 offsetCastShadow() const { return _offsetCastShadow; }
    float castShadowDistance() const { return _castShadowDistance; }
    LocalizationBase* localization() const { return _localization; }

  protected:
    /// Creation step: remembers the main layer's offsets and the shadow offset.
    void Awake() override;
    /// Start step: applies the device language.
    void Start() override;

  private:
    static engine::RectTransform* RectOf(engine::Text* text);

    LocalizationBase* _localization = nullptr;
    engine::Text* _mainText = nullptr;
    engine::Text* _outlineText = nullptr;
    engine::Text* _castShadowText = nullptr;
    float _castShadowDistance = 0;
    engine::Image* _image = nullptr;
    engine::Vector2 _initOffsetMin{};
    engine::Vector2 _initOffsetMax{};
    engine::Vector2 _offsetCastShadow{};
};

class SetLocalization final : public SetLocalizationBase {
    INKFRONT_COMPONENT(SetLocalization)
};

}  // namespace HyperCasualTemplate
