/*
 * Checks how JSON text tables turn a key and a language into the text, font, materials and picture
 * of a label, and into texts drawn by code. The fixture writes two small tables to temporary
 * assets, and MakeLabel builds a layered label from a template made in memory. Tests then apply a
 * language, either by setting the device language and ticking a frame or by calling SetLocalize
 * directly, and read the layers back. The ShippedTextTablesTest cases use no temporary assets and
 * check the real tables.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/localization/localization_base.h"
#include "app/localization/localized_text.h"
#include "app/localization/set_localization_base.h"
#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/ui/ui.h"
#include "support/temp_assets.h"

namespace HyperCasualTemplate {
namespace {

using engine::Vector2;

constexpr float kShadow = 4;
// All four numbers differ from each other and from the offsets the other layers start with, so a
// swapped axis or corner, or a layer left alone, fails a comparison.
const Vector2 kMainMin{10, 20}, kMainMax{-30, -40};

class LocalizationTest : public ::testing::Test {
  protected:
    // The two "Hello" entries complement each other: English gives an outline material and a
    // picture, Japanese gives a font and the main and shadow materials. Each optional field is
    // therefore present in one language and missing in the other, which lets the tests see both a
    // replaced value and a kept one. "OnlyEnglish" also covers the short form, where the entry is
    // a plain string.
    LocalizationTest() {
        assets.Write("Texts/UI_English.json", R"({"language": "English", "texts": {
            "Hello": {"text": "Hello", "outlineMaterial": "Outline_EN", "image": "flag_en"},
            "OnlyEnglish": "Only in English"}})");
        assets.Write("Texts/UI_Japanese.json", R"({"language": "Japanese", "font": "IPAexGothic",
            "texts": {"Hello": {"text": "こんにちは", "mainMaterial": "Main_JA",
                                "castShadowMaterial": "Shadow_JA"}}})");
    }

    // The anchors span the whole parent, so the two offsets alone decide the layer's rectangle.
    // The text "editor" and the font "Base" occur in neither table; finding them later proves that
    // nothing was applied.
    static nlohmann::json Layer(const char* name, Vector2 min, Vector2 max, const char* material) {
        return {{"name", name},
                {"components",
                 {{{"type", "RectTransform"},
                   {"settings",
                    {{"anchorMin", {0, 0}},
                     {"anchorMax", {1, 1}},
                     {"offsetMin", {min.x, min.y}},
                     {"offsetMax", {max.x, max.y}}}}},
                  {{"type", "Text"},
                   {"settings", {{"text", "editor"}, {"font", "Base"}, {"material", material}}}}}}};
    }

    /// A label with all three layers and a picture; the outline and shadow layers start with
    /// their own offsets, which the first application replaces by the main layer's.
    SetLocalizationBase* MakeLabel(const std::string& key,
                                   nlohmann::json tableSettings = nlohmann::json::object()) {
        // Entries of tableSettings are merged over the key. Without a "tables" entry the component
        // uses its default tables, which are the two files written by the constructor.
        nlohmann::json localization = {{"key", key}};
        localization.update(tableSettings);
        nlohmann::json j = {
            {"name", "Label"},
            {"components",
             {{{"type", "Localization"}, {"settings", localization}},
              {{"type", "SetLocalization"},
               {"settings",
                {{"mainText", {{"ref", "Main"}, {"component", "Text"}}},
                 {"outlineText", {{"ref", "Outline"}, {"component", "Text"}}},
                 {"castShadowText", {{"ref", "Shadow"}, {"component", "Text"}}},
                 {"castShadowDistance", kShadow},
                 {"image", {{"ref", "Icon"}, {"component", "Image"}}}}}}}},
            {"children",
             {Layer("Main", kMainMin, kMainMax, "Main_Base"),
              Layer("Outline", {1, 1}, {-1, -1}, "Outline_Base"),
              Layer("Shadow", {2, 2}, {-2, -2}, "Shadow_Base"),
              {{"name", "Icon"},
               {"components", {{{"type", "Image"}, {"settings", {{"sprite", "none"}}}}}}}}}};
        engine::Template tmpl("Label", "memory/Label.json", j);
        // Each call replaces label, so after a second MakeLabel the helpers below read the new
        // label only. If Instantiate throws, label keeps its former value.
        label = eng.Instantiate(tmpl);
        return label->GetComponent<SetLocalizationBase>();
    }
    // The search starts at the current label's transform, not at the engine, because several
    // labels in one test share the same layer names.
    engine::Text* TextOf(const char* layer) const {
        return label->transform()->Find(layer)->gameObject()->GetComponent<engine::Text>();
    }
    engine::RectTransform* RectOf(const char* layer) const {
        return label->transform()->Find(layer)->gameObject()->GetComponent<engine::RectTransform>();
    }
    std::string Sprite() const {
        return label->transform()
            ->Find("Icon")
            ->gameObject()
            ->GetComponent<engine::Image>()
            ->sprite();
    }

    // Declared before eng, so the temporary assets exist when the engine is built and are removed
    // only after it is gone.
    testsupport::TempAssets assets;
    engine::Engine eng{engine::EngineOptions{}};
    engine::SceneObject* label = nullptr;
};

void ExpectVec(Vector2 actual, Vector2 expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
}

// No table is in French, so that lookup gives the same text as English, the default language. The
// size is asserted first: one entry for each of the two tables.
TEST_F(LocalizationTest, TableLooksUpTheLanguageThenTheDefault) {
    auto* set = MakeLabel("Hello");
    const LocalizationBase* table = set->localization();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->data().size(), 2u);
    EXPECT_EQ(table->GetLocalizationData("Japanese")->UIText().Text(), "こんにちは");
    EXPECT_EQ(table->GetLocalizationData("English")->UIText().Text(), "Hello");
    EXPECT_EQ(table->GetLocalizationData("French")->UIText().Text(), "Hello");
}

TEST_F(LocalizationTest, LabelFollowsTheDeviceLanguageAtItsFirstFrame) {
    // Has to be set before the tick below, because the label picks its language in its first
    // frame.
    eng.application().systemLanguage("Japanese");
    MakeLabel("Hello");
    EXPECT_EQ(TextOf("Main")->text(), "editor");  // nothing before the first frame
    eng.Tick();
    for (const char* layer : {"Main", "Outline", "Shadow"}) {
        EXPECT_EQ(TextOf(layer)->text(), "こんにちは") << layer;
        EXPECT_EQ(TextOf(layer)->font(), "IPAexGothic") << layer;
    }
    EXPECT_EQ(TextOf("Main")->fontMaterial(), "Main_JA");
    EXPECT_EQ(TextOf("Outline")->fontMaterial(), "Outline_Base");  // no outline material given
    EXPECT_EQ(TextOf("Shadow")->fontMaterial(), "Shadow_JA");
    EXPECT_EQ(Sprite(), "none");  // the Japanese asset has no picture
}

// The English entry is used here, and it names only an outline material and a picture. The font
// and the other two materials must therefore keep their template values.
TEST_F(LocalizationTest, FrenchDeviceGetsEnglishAndKeepsFontsWhereNoneIsGiven) {
    eng.application().systemLanguage("French");
    MakeLabel("Hello");
    eng.Tick();
    EXPECT_EQ(TextOf("Main")->text(), "Hello");
    EXPECT_EQ(TextOf("Main")->font(), "Base");
    EXPECT_EQ(TextOf("Main")->fontMaterial(), "Main_Base");
    EXPECT_EQ(TextOf("Outline")->fontMaterial(), "Outline_EN");
    EXPECT_EQ(TextOf("Shadow")->fontMaterial(), "Shadow_Base");
    EXPECT_EQ(Sprite(), "flag_en");
}

TEST_F(LocalizationTest, ShadowIsOffsetOnceHoweverOftenTheAssetIsApplied) {
    auto* set = MakeLabel("Hello");
    // The main layer's offsets are already captured when the label is instantiated, before a frame
    // runs or a language is applied.
    ExpectVec(set->initOffsetMin(), kMainMin);
    ExpectVec(set->initOffsetMax(), kMainMax);
    ExpectVec(set->offsetCastShadow(), {kShadow, -kShadow});
    // Applied twice to expose accumulation: a shadow offset added to the shadow's own last
    // position would reach {18, 12} for the minimum instead of {14, 16}.
    for (int i = 0; i < 2; ++i) set->SetLocalize("English");
    ExpectVec(RectOf("Main")->offsetMin(), kMainMin);
    ExpectVec(RectOf("Main")->offsetMax(), kMainMax);
    ExpectVec(RectOf("Outline")->offsetMin(), kMainMin);
    ExpectVec(RectOf("Outline")->offsetMax(), kMainMax);
    // The positive x and negative y move the shadow right and down: {10, 20} becomes {14, 16}, and
    // {-30, -40} becomes {-26, -44}. Both corners shift equally, so the size stays the same.
    ExpectVec(RectOf("Shadow")->offsetMin(), kMainMin + Vector2{kShadow, -kShadow});
    ExpectVec(RectOf("Shadow")->offsetMax(), kMainMax + Vector2{kShadow, -kShadow});
}

TEST_F(LocalizationTest, TableWithNeitherLanguageLeavesTheLabelUntouched) {
    // With the Japanese table alone, neither French nor the default English can be found.
    auto* set = MakeLabel("Hello", {{"tables", {"Texts/UI_Japanese.json"}}});
    set->SetLocalize("French");
    EXPECT_EQ(TextOf("Main")->text(), "editor");
    // Even the layout is left alone: the shadow still has the offset from its template, not the
    // main layer's.
    ExpectVec(RectOf("Shadow")->offsetMin(), {2, 2});
    // A key only the default language has: every other language falls back to it.
    auto* onlyEnglish = MakeLabel("OnlyEnglish");
    onlyEnglish->SetLocalize("Japanese");
    EXPECT_EQ(TextOf("Main")->text(), "Only in English");
}

// Both errors surface while the template is instantiated, before a frame runs. ADD_FAILURE is
// reached only if nothing was thrown, and an exception of another type fails the test as well.
TEST_F(LocalizationTest, UnknownKeyOrBadTableFailsWithThePath) {
    try {
        MakeLabel("Missing");
        ADD_FAILURE() << "accepted a key no table has";
    } catch (const engine::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("Missing"), std::string::npos) << e.what();
    }
    assets.Write("Texts/Bad.json", R"({"language": "English", "texts": {"Hello": 3}})");
    try {
        MakeLabel("Hello", {{"tables", {"Texts/Bad.json"}}});
        ADD_FAILURE() << "accepted a number as a text";
    } catch (const engine::AssetError& e) {
        // The message joins the file's path with the JSON pointer of the offending value, so a bad
        // entry can be found in a large table.
        EXPECT_NE(std::string(e.what()).find("Texts/Bad.json: /texts/Hello"), std::string::npos)
            << e.what();
    }
}

TEST_F(LocalizationTest, CodeDrawnTextsUseTheSameFallback) {
    eng.application().systemLanguage("Japanese");
    EXPECT_EQ(LocalizedText(eng, "Hello"), "こんにちは");
    EXPECT_EQ(LocalizedText(eng, "OnlyEnglish"), "Only in English");
    // A key that no table has comes back as the text itself, whereas a label with such a key
    // throws.
    EXPECT_EQ(LocalizedText(eng, "Nowhere"), "Nowhere");
}

TEST(ShippedTextTablesTest, BothLanguagesHaveEveryKey) {
    engine::Engine eng{engine::EngineOptions{}};
    auto& resources = eng.resources();
    const nlohmann::json& en = resources.LoadJson("Texts/UI_English.json");
    const nlohmann::json& ja = resources.LoadJson("Texts/UI_Japanese.json");
    EXPECT_EQ(en.at("language"), "English");
    EXPECT_EQ(ja.at("language"), "Japanese");
    // Goes through the pair in both directions, because a single pass over the English keys would
    // miss a key that exists only in Japanese.
    for (auto [from, to] : {std::pair{&en, &ja}, std::pair{&ja, &en}})
        for (auto& [key, value] : from->at("texts").items()) {
            EXPECT_TRUE(to->at("texts").contains(key)) << key;
            // Having the key is not enough: the entry must also parse into localization data.
            EXPECT_NE(LocalizationData::FromTable(*from, key, "table"), nullptr);
        }
    eng.application().systemLanguage("Japanese");
    EXPECT_EQ(LocalizedText(eng, "Options.Sound"), "サウンド");
    // German has no table, so this exercises the fallback on the shipped files.
    eng.application().systemLanguage("German");
    EXPECT_EQ(LocalizedText(eng, "Options.Sound"), "Sound");
}

}  // namespace
}  // namespace HyperCasualTemplate

namespace {

// Each row gives the word a text must contain under one wording and must lack under the other. For
// "Review.Body" in English, Touch needs "Tap" and no "Click", and Mouse the reverse. The search is
// case sensitive, hence "Tap" in one row and "see and tap" in another.
TEST(ShippedTextTablesTest, TextsThatNameThePointerSayFingerOnTouchAndMouseAtADesktop) {
    using HyperCasualTemplate::PointerWording;
    engine::Engine eng{engine::EngineOptions{}};
    const struct {
        const char* table;
        const char* key;
        const char* touch;
        const char* mouse;
    } rows[] = {
        {"Texts/UI_English.json", "Tutorial.Drag", "finger", "mouse"},
        {"Texts/UI_English.json", "Review.Body", "Tap", "Click"},
        {"Texts/UI_English.json", "Consent.About.Body", "see and tap", "see and click"},
        {"Texts/UI_Japanese.json", "Tutorial.Drag", "指", "マウス"},
        {"Texts/UI_Japanese.json", "Review.Body", "タップ", "クリック"},
        {"Texts/UI_Japanese.json", "Consent.About.Body", "タップ", "クリック"},
    };
    for (const auto& r : rows) {
        const nlohmann::json& table = eng.resources().LoadJson(r.table);
        for (PointerWording wording : {PointerWording::Touch, PointerWording::Mouse}) {
            HyperCasualTemplate::UsePointerWording(wording);
            // The text is built again after each switch of wording, from the same loaded table, so
            // a difference can come only from the wording.
            const std::string said =
                HyperCasualTemplate::LocalizationData::FromTable(table, r.key, r.table)
                    ->UIText()
                    .Text();
            const bool mouse = wording == PointerWording::Mouse;
            EXPECT_NE(said.find(mouse ? r.mouse : r.touch), std::string::npos) << said;
            EXPECT_EQ(said.find(mouse ? r.touch : r.mouse), std::string::npos) << said;
        }
    }
    // No engine is passed to this call, so the test states the final wording itself instead of
    // relying on the order of the loop above.
    HyperCasualTemplate::UsePointerWording(PointerWording::Mouse);
}

}  // namespace
