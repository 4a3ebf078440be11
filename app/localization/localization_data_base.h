/// One language's version of a localised label: its text, with an optional font and optional
/// materials for the three stacked text layers, and an optional picture. Read from a text table
/// (assets/Texts/UI_<Language>.json) by key.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace HyperCasualTemplate {

/// What the player points with, for the texts that name it ("drag your finger" on a touch
/// screen, "drag with the mouse" at a desktop).
enum class PointerWording { Touch, Mouse };
/// Chooses the wording of the labels read from now on (a mouse until said otherwise; the
/// desktop client says touch when the machine has a touch screen). Main thread only.
void UsePointerWording(PointerWording wording);
PointerWording pointerWording();

class LocalizationDataBase {
  public:
    /// The text part. Empty font or material names mean "not given": the layer keeps its own.
    class LocalizationUIText {
      public:
        LocalizationUIText() = default;
        LocalizationUIText(std::string text, std::string font, std::string mainMaterial,
                           std::string outlineMaterial, std::string castShadowMaterial)
            : _text(std::move(text)),
              _font(std::move(font)),
              _mainMaterial(std::move(mainMaterial)),
              _outlineMaterial(std::move(outlineMaterial)),
              _castShadowMaterial(std::move(castShadowMaterial)) {}
        virtual ~LocalizationUIText() = default;

        /// The label's text; an empty text clears the layers.
        virtual const std::string& Text() const { return _text; }
        virtual const std::string& Font() const { return _font; }
        virtual const std::string& MainMaterial() const { return _mainMaterial; }
        virtual const std::string& OutlineMaterial() const { return _outlineMaterial; }
        virtual const std::string& CastShadowMaterial() const { return _castShadowMaterial; }

      private:
        std::string _text;
        std::string _font;
        std::string _mainMaterial;
        std::string _outlineMaterial;
        std::string _castShadowMaterial;
    };

    /// The language every asset has unless it names another.
    static constexpr std::string_view kDefaultLanguage = "English";

    LocalizationDataBase(std::string language, LocalizationUIText uiText, std::string uiImage)
        : _language(std::move(language)),
          _uiText(std::move(uiText)),
          _uiImage(std::move(uiImage)) {}
    virtual ~LocalizationDataBase() = default;

    /// The engine's system-language name of this asset ("English", "Japanese", …).
    virtual const std::string& Language() const { return _language; }
    virtual const LocalizationUIText& UIText() const { return _uiText; }
    /// Sprite name of the picture; empty when none.
    virtual const std::string& UIImage() const { return _uiImage; }

  private:
    std::string _language;
    LocalizationUIText _uiText;
    std::string _uiImage;
};

/// The asset the tables hold.
class LocalizationData final : public LocalizationDataBase {
  public:
    using LocalizationDataBase::LocalizationDataBase;

    /// The entry `key` of a text table; null when the table has no such entry. A table is
    /// {"language": L, "font": F (optional, for every entry), "texts": {key: entry}}, where an
    /// entry is a text or an object with "text", "mouse" (the text for a mouse, when "text"
    /// names a touch; pointerWording() chooses), "font", "mainMaterial", "outlineMaterial",
    /// "castShadowMaterial" and "image". Throws AssetError naming `file` and the JSON path of a
    /// value of the wrong kind.
    static std::unique_ptr<LocalizationData> FromTable(const nlohmann::json& table,
                                                       std::string_view key,
                                                       const std::string& file);
};

}  // namespace HyperCasualTemplate
