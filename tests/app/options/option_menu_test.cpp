/*
 * Drives the shipped options menu as a player would, by clicking objects by name, and checks the
 * panel, the stored settings, vibration, muted audio sources and opened links. OptionsScene holds
 * the engine and the instantiated menu; a test usually sets the language or stored values, ticks a
 * frame so that components start, opens the panel and then clicks. Data takes no engine but works
 * on the preferences of the live one, so an engine must exist before a setting is read or changed.
 */
#include "app/options/option_menu.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/data/data.h"
#include "app/options/app_settings.h"
#include "app/options/toggle_sound.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/ui/ui.h"
#include "support/temp_assets.h"

namespace HyperCasualTemplate {
namespace {

/// The shipped options template in an engine whose preferences live in `prefsFile` (memory
/// when empty), after its first frame.
class OptionsScene {
  public:
    // Runs no frame itself, which leaves a test room to set the language and stored values before
    // its first Tick.
    explicit OptionsScene(std::filesystem::path prefsFile = {})
        : eng(engine::EngineOptions{.prefsFile = std::move(prefsFile)}) {
        // Answers true without starting anything, so following a link in a test opens no browser.
        eng.application().SetUrlLauncher([](const std::vector<std::string>&) { return true; });
        root = eng.Instantiate(*eng.resources().Load("Prefabs/UI/Options"));
        menu = root->GetComponent<OptionMenu>();
    }
    // Covers both ways a ToggleSound gets its menu: set by reference here, or left unset so that
    // it finds the menu in the scene.
    ToggleSound* AddSource(const std::string& name, bool followMenuByReference) {
        auto* object = eng.CreateObject(name);
        object->AddComponent<engine::AudioSource>();
        auto* toggle = object->AddComponent<ToggleSound>();
        if (followMenuByReference) toggle->optionMenu(menu);
        return toggle;
    }
    void Click(const char* name) { engine::EventSystem::ClickByName(eng, name); }
    engine::Toggle* ToggleNamed(const char* name) const {
        return eng.Find(name)->GetComponent<engine::Toggle>();
    }
    engine::CanvasGroup* Panel() const {
        return eng.Find("OptionsPanel")->GetComponent<engine::CanvasGroup>();
    }

    engine::Engine eng;
    // Both pointers refer to objects that live in eng and are valid only as long as it is.
    engine::SceneObject* root = nullptr;
    OptionMenu* menu = nullptr;
};

TEST(OptionMenuTest, StartsHiddenAndOpensAndClosesFromItsButtons) {
    OptionsScene scene;
    ASSERT_NE(scene.menu, nullptr);
    scene.eng.Tick();
    EXPECT_FALSE(scene.menu->IsShow());
    EXPECT_FLOAT_EQ(scene.Panel()->alpha(), 0);
    EXPECT_FALSE(scene.Panel()->blocksRaycasts());
    // The hidden panel takes no pointer.
    EXPECT_THROW(scene.Click("OptionsCloseButton"), engine::GameError);

    std::vector<bool> shown;
    auto watch =
        scene.menu->IsShowObservable().Subscribe([&](const bool& v) { shown.push_back(v); });
    scene.Click("OptionsButton");
    EXPECT_TRUE(scene.menu->IsShow());
    EXPECT_FLOAT_EQ(scene.Panel()->alpha(), 1);
    EXPECT_TRUE(scene.Panel()->blocksRaycasts());
    scene.Click("OptionsCloseButton");
    EXPECT_FALSE(scene.menu->IsShow());
    // Subscribing delivers the current value at once, which accounts for the leading false;
    // opening and closing add the other two.
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false}));
}

TEST(OptionMenuTest, SwitchesShowTheStoredSettingsInTheDeviceLanguage) {
    OptionsScene scene;
    scene.eng.application().systemLanguage("Japanese");
    // Stored before the first tick, because the switches take their state from the settings when
    // they start.
    Data::IsSoundOn(false);
    scene.eng.Tick();
    EXPECT_FALSE(scene.ToggleNamed("OptionsSoundToggle")->isOn());
    // Nothing was stored for vibration, so this shows its default, which is on.
    EXPECT_TRUE(scene.ToggleNamed("OptionsVibrationToggle")->isOn());
    EXPECT_EQ(scene.eng.Find("OptionsSoundToggleLabel")->GetComponent<engine::Text>()->text(),
              "サウンド");
    EXPECT_EQ(scene.eng.Find("Main")->GetComponent<engine::Text>()->text(), "設定");
}

TEST(OptionMenuTest, EachSwitchSaysOnOrOffInWordsAndFollowsAClick) {
    for (const char* language : {"English", "Japanese"}) {
        const bool english = std::string(language) == "English";
        const std::string on = english ? "On" : "オン", off = english ? "Off" : "オフ";
        OptionsScene scene;
        scene.eng.application().systemLanguage(language);
        // Opposite starting values let one click on each switch cover both directions: sound goes
        // from off to on, vibration from on to off.
        Data::IsSoundOn(false);
        Data::IsVibrationOn(true);
        scene.eng.Tick();
        auto state = [&](const char* name) {
            return scene.eng.Find(name)->GetComponent<engine::Text>()->text();
        };
        // The words are already right while the panel is still hidden.
        EXPECT_EQ(state("OptionsSoundToggleState"), off) << language;
        EXPECT_EQ(state("OptionsVibrationToggleState"), on) << language;
        scene.Click("OptionsButton");
        scene.Click("OptionsSoundToggle");
        scene.Click("OptionsVibrationToggle");
        EXPECT_EQ(state("OptionsSoundToggleState"), on) << language;
        EXPECT_EQ(state("OptionsVibrationToggleState"), off) << language;
    }
}

// The sample depends on the stored value as well as the new one: only the change from false to
// true vibrates, and setting true again gives 0. Calling OnVibrationChange directly allows such
// repeats, which a click on a switch cannot produce.
TEST(OptionMenuTest, VibratesAsASampleOnlyWhenSwitchingOn) {
    struct Case {
        bool stored, set;
        int vibrations;
    };
    for (Case c :
         {Case{false, true, 1}, Case{true, true, 0}, Case{true, false, 0}, Case{false, false, 0}}) {
        OptionsScene scene;
        Data::IsVibrationOn(c.stored);
        scene.menu->OnVibrationChange(c.set);
        EXPECT_EQ(scene.eng.application().vibrationCount(), c.vibrations) << c.stored << c.set;
        EXPECT_EQ(Data::IsVibrationOn(), c.set);
        // The default of -1 tells a missing preference apart from a stored 0.
        EXPECT_EQ(scene.eng.prefs().GetInt("IsVibrationOn", -1), c.set ? 1 : 0);
    }
    // The same through the switch: off, then on again.
    OptionsScene scene;
    scene.eng.Tick();
    // The panel has to be open first, since a hidden one refuses clicks with a GameError.
    // Vibration starts on by default, so the first click below switches it off.
    scene.Click("OptionsButton");
    scene.Click("OptionsVibrationToggle");
    EXPECT_EQ(scene.eng.application().vibrationCount(), 0);
    scene.Click("OptionsVibrationToggle");
    EXPECT_EQ(scene.eng.application().vibrationCount(), 1);
}

TEST(OptionMenuTest, SoundOffMutesEveryFollowedSourceAndIsRemembered) {
    testsupport::TempDir dir;
    const auto prefs = dir.path() / "prefs.json";
    {
        // The inner block ends the first engine before another one opens the same preferences
        // file, as a restart of the game would.
        OptionsScene scene(prefs);
        ToggleSound* byReference = scene.AddSource("Music", true);
        ToggleSound* found = scene.AddSource("Effects", false);
        scene.eng.Tick();
        EXPECT_FALSE(byReference->following());  // a frame after its own start
        // Following begins only in the second frame, so the checks on the sources need this extra
        // tick.
        scene.eng.Tick();
        ASSERT_TRUE(byReference->following());
        ASSERT_TRUE(found->following());
        EXPECT_EQ(found->optionMenu(), scene.menu);
        EXPECT_FALSE(byReference->audioSource()->mute());

        scene.Click("OptionsButton");
        scene.Click("OptionsSoundToggle");
        EXPECT_TRUE(byReference->audioSource()->mute());
        EXPECT_TRUE(found->audioSource()->mute());
        scene.Click("OptionsSoundToggle");
        EXPECT_FALSE(byReference->audioSource()->mute());
        EXPECT_FALSE(found->audioSource()->mute());
        // The third click leaves sound off, and that is the state the restarted scene must find.
        scene.Click("OptionsSoundToggle");
    }
    OptionsScene restarted(prefs);
    EXPECT_FALSE(Data::IsSoundOn());
    ToggleSound* later = restarted.AddSource("Music", true);
    restarted.eng.Tick();
    // One frame is enough here: the stored setting mutes the source before it starts to follow the
    // menu in the second frame.
    EXPECT_TRUE(later->audioSource()->mute());
    EXPECT_FALSE(restarted.ToggleNamed("OptionsSoundToggle")->isOn());
}

TEST(OptionMenuTest, LinksOpenThePagesOfTheAppSettings) {
    OptionsScene scene;
    scene.eng.Tick();
    scene.Click("OptionsButton");
    scene.Click("OptionsPrivacyButton");
    scene.Click("OptionsTermsButton");
    // The expected addresses are read from the same settings the menu uses, so the test holds
    // whichever pages are shipped. The assertion below rules out a pass with an empty privacy
    // address.
    const AppSettings settings = LoadAppSettings(scene.eng);
    ASSERT_FALSE(settings.privacyPolicyUrl.empty());
    EXPECT_EQ(scene.eng.application().openedUrls(),
              (std::vector<std::string>{settings.privacyPolicyUrl, settings.termsUrl}));
}

TEST(OptionMenuTest, WithoutPagesSetTheLinksOpenNothing) {
    testsupport::TempAssets assets;
    assets.Write("Settings/App.json", R"({"privacyPolicyUrl": "", "termsUrl": ""})");
    engine::Engine eng{engine::EngineOptions{}};
    // The handlers are called directly on a bare component, so neither the template nor a frame is
    // needed.
    auto* menu = eng.CreateObject("Menu")->AddComponent<OptionMenu>();
    menu->OpenAppPrivacy();
    menu->OpenAppTerms();
    EXPECT_TRUE(eng.application().openedUrls().empty());
    assets.Write("Settings/App.json", R"({"termsUrl": 5})");
    // Drops the settings loaded earlier; without it the rewritten file would not be read and the
    // wrong type would go unnoticed.
    eng.resources().UnloadUnusedAssets();
    try {
        menu->OpenAppTerms();
        ADD_FAILURE() << "accepted a number as an address";
    } catch (const engine::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("Settings/App.json: /termsUrl"), std::string::npos);
    }
}

// The scene grows to the roots Holder, with the child Inner, and Later. Walking it from the top
// gives the expected menu at each step, with a parent coming before its children.
TEST(OptionMenuTest, FirstInSceneIsTheFirstLiveMenuInHierarchyOrder) {
    engine::Engine eng{engine::EngineOptions{}};
    EXPECT_EQ(OptionMenu::FirstInScene(eng), nullptr);
    engine::SceneObject* holder = eng.CreateObject("Holder");
    engine::SceneObject* inner = eng.CreateObject("Inner", holder->transform());
    auto* innerMenu = inner->AddComponent<OptionMenu>();
    inner->SetActive(false);
    EXPECT_EQ(OptionMenu::FirstInScene(eng), innerMenu);  // inactive ones count

    // Hierarchy order decides, not creation order: a menu on a later root comes after; one
    // added last to the parent comes before its child.
    auto* later = eng.CreateObject("Later")->AddComponent<OptionMenu>();
    EXPECT_EQ(OptionMenu::FirstInScene(eng), innerMenu);
    auto* onHolder = holder->AddComponent<OptionMenu>();
    EXPECT_EQ(OptionMenu::FirstInScene(eng), onHolder);

    // Destroying Holder takes Inner along, so both of their menus stop counting at once and Later
    // is next in order.
    eng.Destroy(holder);  // gone at the end of the frame, no longer counted from now
    EXPECT_EQ(OptionMenu::FirstInScene(eng), later);
    eng.Tick();
    EXPECT_EQ(OptionMenu::FirstInScene(eng), later);
    eng.Destroy(later->gameObject());
    eng.Tick();
    EXPECT_EQ(OptionMenu::FirstInScene(eng), nullptr);
}

TEST(ToggleSoundTest, ASourceThatPlaysOnAwakeStaysSilentWhenSoundIsOff) {
    engine::Engine eng{engine::EngineOptions{}};
    Data::IsSoundOn(false);
    // ToggleSound is listed before the AudioSource it mutes, so the result must not depend on the
    // source being created first.
    nlohmann::json j = nlohmann::json::parse(R"({"name": "Jingle", "components": [
        {"type": "ToggleSound"},
        {"type": "AudioSource", "settings": {"clip": "jingle", "playOnAwake": true}}]})");
    engine::SceneObject* jingle = eng.Instantiate(engine::Template("Jingle", "memory/J.json", j));
    // The cast is unchecked and relies on an engine with these options using the null backend,
    // which counts plays by clip name.
    auto& backend =
        static_cast<engine::NullAudioBackend&>(eng.GetSystem<engine::AudioSystem>().backend());
    // No frame has run yet: the source must already be muted when Instantiate wakes it, or the
    // clip would have been counted.
    EXPECT_EQ(backend.PlayCount("jingle"), 0);
    EXPECT_TRUE(jingle->GetComponent<engine::AudioSource>()->mute());
}

}  // namespace
}  // namespace HyperCasualTemplate
