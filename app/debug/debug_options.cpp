/*
 * Builds the list of debug options and carries out what each one does. Each entry pairs panel data
 * with type-erased functions that convert a DebugValue and call a typed member of DebugOptions or
 * the configuration store. Preference-backed options are described once by PrefOption constants,
 * which supply the panel data as well as the key, limits and fallback used by the read and write
 * helpers. Their writes are clamped, snapped and saved at once. Configuration options take their
 * kind from the key's default value and write local overrides. Switching the configuration mode
 * also notifies listeners about each configuration key.
 */
#include "app/debug/debug_options.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "app/data/static_values.h"
#include "app/debug/debug_capture_mode.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/math/math.h"
#include "game/definitions/game_define.h"
#include "game/definitions/tuning_keys.h"
#include "game/flow/stage_choice.h"
#include "services/config/default_value_attribute.h"

namespace HyperCasualTemplate {

namespace {

namespace Key = HC::GameDefine::PrefsKey;

/// A value option kept in the preferences store: its panel data and the value read when the
/// key was never written. The tuning options take all but their name and sort number from the
/// tuning key table, and are read as the battle reads them.
struct PrefOption {
    std::string_view name;
    int sort;
    DebugOptionKind kind;
    std::string_view key;
    // Kept as a float for every kind; ReadInt casts it back for options without a tuning entry.
    float fallback;
    std::optional<float> min, max, step;
    std::string_view displayName;
    // Null for the two stage options, which are read by key and fallback. ReadBool and ReadFloat
    // dereference it unchecked, so a new switch or float option needs a tuning entry.
    const HC::TuningKey* tuning = nullptr;
};

constexpr PrefOption kSelectStage{"SelectStage",
                                  5,
                                  DebugOptionKind::Int,
                                  Key::StageKey,
                                  1,
                                  1,
                                  HC::GameDefine::MaxStageLevel,
                                  1,
                                  "ステージレベル選択"};
constexpr PrefOption kCreativeStageSelect{"CreativeStageSelect",
                                          14,
                                          DebugOptionKind::Int,
                                          Key::CreativeStageKey,
                                          1,
                                          1,
                                          HC::GameDefine::MaxCreativeStageLevel,
                                          1,
                                          "動画広告用のステージ選択"};

// The key must be in the tuning table, as the lookup result is dereferenced at once. The entry's
// address is kept for later reads, so the table must live as long as the option.
PrefOption Tuning(std::string_view name, int sort, std::string_view key) {
    const HC::TuningKey& t = *HC::FindTuningKey(key);
    const DebugOptionKind kind = t.type == HC::TuningType::Switch ? DebugOptionKind::Bool
                                 : t.type == HC::TuningType::Int  ? DebugOptionKind::Int
                                                                  : DebugOptionKind::Float;
    return {name, sort, kind, t.key, t.fallback, t.panelMin, t.panelMax, t.step, t.label, &t};
}

// These constants are filled by a function call during static initialisation, so the tuning table
// has to be usable by then. The first argument is the name Find looks up; the preference key may
// be spelled differently, as here.
const PrefOption kOwnSolidersMoveToCastle =
    Tuning("OwnSolidersMoveToCastle", 6, Key::SoliderMoveToCastleKey);
const PrefOption kCastleSpawnEnemyUnit =
    Tuning("CastleSpawnEnemyUnit", 7, Key::CastleSpawnEnemyUnit);
const PrefOption kBurningGenerateCost = Tuning("BurningGenerateCost", 8, Key::BurningGenerateCost);
const PrefOption kBurningMaxGenerateCount =
    Tuning("BurningMaxGenerateCount", 9, Key::BurningMaxGenerateCount);
const PrefOption kSoliderHP = Tuning("SoliderHP", 10, Key::SoliderHp);
const PrefOption kSoliderDrawCost = Tuning("SoliderDrawCost", 11, Key::SoliderGenearteCost);
const PrefOption kSoliderMultipleColumnsGenerate =
    Tuning("SoliderMultipleColumnsGenerate", 12, Key::MultipleColumnsSoliderGenerate);
const PrefOption kSoliderMaxBattleFieldCount =
    Tuning("SoliderMaxBattleFieldCount", 13, Key::MaxBattleFieldCount);
const PrefOption kCanonHP = Tuning("CanonHP", 15, Key::CanonHp);
const PrefOption kCanonAttack = Tuning("CanonAttack", 16, Key::CanonAttack);
const PrefOption kEnemyCannonInstallation =
    Tuning("EnemyCannonInstallation", 17, Key::EnemyCannonInstallation);
const PrefOption kDelayOffenceEnemySoliders =
    Tuning("DelayOffenceEnemySoliders", 18, Key::EnemySoliderDelayOffenceSec);

engine::Prefs& Prefs() {
    return engine::Engine::Current().prefs();
}

bool ReadBool(const PrefOption& o) {
    return HC::ReadTuningInt(Prefs(), *o.tuning) != 0;
}
void WriteBool(const PrefOption& o, bool value) {
    // A switch is stored as integer 1 or 0, and ReadBool takes any nonzero number as on.
    Prefs().SetInt(o.key, value ? 1 : 0);
    Prefs().Save();
}
// The shared limiter works on floats, so the result is rounded back; a plain cast would turn
// 2.9999 into 2. For SelectStage, with minimum 1 and step 1, a value of 0 becomes 1.
int ClampInt(const PrefOption& o, int value) {
    return static_cast<int>(
        std::lround(ClampToRangeAndStep(static_cast<float>(value), o.min, o.max, o.step)));
}
int ReadInt(const PrefOption& o) {
    // Tuning options go through the tuning reader, so the panel shows the number the battle gets.
    // Only the stage options reach the direct read below.
    if (o.tuning) return HC::ReadTuningInt(Prefs(), *o.tuning);
    return Prefs().GetInt(o.key, static_cast<int>(o.fallback));
}
void WriteInt(const PrefOption& o, int value) {
    Prefs().SetInt(o.key, ClampInt(o, value));
    Prefs().Save();
}
float ReadFloat(const PrefOption& o) {
    return HC::ReadTuningFloat(Prefs(), *o.tuning);
}
void WriteFloat(const PrefOption& o, float value) {
    // The limited value is what gets stored, so reading the option back can give another number
    // than the one passed in.
    Prefs().SetFloat(o.key, ClampToRangeAndStep(value, o.min, o.max, o.step));
    Prefs().Save();
}

// Brings each kind of panel value to one number. Text is parsed from its start, so "12abc" gives
// 12, while text without a leading number gives nan, which the callers have to deal with.
float AsNumber(const DebugValue& value) {
    if (auto* b = std::get_if<bool>(&value)) return *b ? 1.0f : 0.0f;
    if (auto* i = std::get_if<int32_t>(&value)) return static_cast<float>(*i);
    if (auto* f = std::get_if<float>(&value)) return *f;
    const std::string& text = std::get<std::string>(value);
    char* end = nullptr;
    float parsed = std::strtof(text.c_str(), &end);
    // strtof leaves the end pointer at the start when it parsed nothing, which tells "abc" apart
    // from a real "0".
    return end == text.c_str() ? NAN : parsed;
}
int AsInt(const DebugValue& value) {
    float number = AsNumber(value);
    // Saturates: a typed 1e30 is the largest int, not whatever a cast makes of it; nan is 0.
    return engine::Mathf::RoundHalfAwayFromZero(number);
}
bool AsBool(const DebugValue& value) {
    // Text counts as true only in these three spellings, so the text "2" is false although the
    // number 2 is true.
    if (auto* s = std::get_if<std::string>(&value))
        return *s == "true" || *s == "True" || *s == "1";
    return AsNumber(value) != 0;
}
std::string AsText(const DebugValue& value) {
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    // The capitalised words are among the spellings AsBool accepts, so a switch value survives the
    // way through text.
    if (auto* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
    if (auto* i = std::get_if<int32_t>(&value)) return std::to_string(*i);
    return ThirdParty::ToText(ThirdParty::BoxedValue{std::get<float>(value)});
}

// Fills in the panel data only; get and set stay empty until BoolOption, IntOption or FloatOption
// adds them.
DebugOption Describe(const PrefOption& o) {
    DebugOption option;
    option.category = DebugOptions::GeneralCategory;
    option.sortNumber = o.sort;
    option.name = o.name;
    option.displayName = o.displayName;
    option.kind = o.kind;
    option.min = o.min;
    option.max = o.max;
    option.step = o.step;
    option.storageKey = o.key;
    return option;
}

DebugOption Action(std::string_view category, int sort, std::string_view name,
                   std::string_view displayName, std::function<void()> invoke) {
    DebugOption option;
    option.category = category;
    option.sortNumber = sort;
    option.name = name;
    option.displayName = displayName;
    option.kind = DebugOptionKind::Action;
    option.invoke = std::move(invoke);
    return option;
}

/// A switch read and written through typed members of DebugOptions.
template <class Get, class Set>
DebugOption BoolOption(DebugOption option, Get get, Set set) {
    // The accessors are copied into the functions, so they may be temporaries at the call. What
    // they capture, here the DebugOptions object, must outlive the option.
    option.get = [get] { return DebugValue{get()}; };
    option.set = [set](const DebugValue& v) { set(AsBool(v)); };
    return option;
}
template <class Get, class Set>
DebugOption IntOption(DebugOption option, Get get, Set set) {
    // Both directions use int32_t, the alternative that DebugValue holds for whole numbers and
    // choices.
    option.get = [get] { return DebugValue{int32_t{get()}}; };
    option.set = [set](const DebugValue& v) { set(AsInt(v)); };
    return option;
}
template <class Get, class Set>
DebugOption FloatOption(DebugOption option, Get get, Set set) {
    option.get = [get] { return DebugValue{get()}; };
    // The minimum is copied because the option itself is returned and gone when the setter runs.
    // Text such as "abc" or "inf" is not a finite number and becomes the minimum, or 0 without
    // one, before it reaches the typed setter.
    option.set = [set, min = option.min](const DebugValue& v) {
        float number = AsNumber(v);
        set(std::isfinite(number) ? number : min.value_or(0));
    };
    return option;
}

/// A configuration key: its value in force, and its local override for writes.
DebugOption ConfigOption(ThirdParty::Config config) {
    using namespace ThirdParty;
    DebugOption option;
    option.category = DebugOptions::RemoteConfigCategory;
    option.sortNumber = GetSortPriority(config);
    option.name = ConfigName(config);
    option.displayName = GetDisplayName(config);
    // A key without a display name of its own is listed under its key name, so no row is blank.
    if (option.displayName.empty()) option.displayName = option.name;
    option.storageKey = option.name;
    // The default decides the kind of the option. The number setters also keep a copy, so that an
    // override is stored in the same width as the default.
    const BoxedValue defaultValue = GetDefaultValue(config);
    switch (KindOf(defaultValue)) {
        case ValueKind::Boolean:
            option.kind = DebugOptionKind::Bool;
            option.get = [config] { return DebugValue{ConfigData::GetValue<bool>(config)}; };
            option.set = [config](const DebugValue& v) {
                ConfigData::SetLocalValue(config, AsBool(v));
            };
            break;
        case ValueKind::Int32:
        case ValueKind::Int64:
            option.kind = DebugOptionKind::Int;
            option.get = [config] { return DebugValue{ConfigData::GetValue<int32_t>(config)}; };
            option.set = [config, defaultValue](const DebugValue& v) {
                // The panel works with 32 bits, so reads come as int32_t. A write is widened again
                // for a 64-bit key, which keeps the override in the kind of its default.
                if (KindOf(defaultValue) == ValueKind::Int64)
                    ConfigData::SetLocalValue(config, int64_t{AsInt(v)});
                else
                    ConfigData::SetLocalValue(config, int32_t{AsInt(v)});
            };
            break;
        case ValueKind::Single:
        case ValueKind::Double:
            option.kind = DebugOptionKind::Float;
            option.get = [config] { return DebugValue{ConfigData::GetValue<float>(config)}; };
            option.set = [config, defaultValue](const DebugValue& v) {
                // The same rule for fractions: edited as float, stored as double when the default
                // is a double.
                if (KindOf(defaultValue) == ValueKind::Double)
                    ConfigData::SetLocalValue(config, static_cast<double>(AsNumber(v)));
                else
                    ConfigData::SetLocalValue(config, AsNumber(v));
            };
            break;
        case ValueKind::String:
        // A key whose default has no value is edited as text too, so it still gets a working
        // getter and setter.
        case ValueKind::None:
            option.kind = DebugOptionKind::Text;
            option.get = [config] { return DebugValue{ConfigData::GetValue<std::string>(config)}; };
            option.set = [config](const DebugValue& v) {
                ConfigData::SetLocalValue(config, AsText(v));
            };
            break;
    }
    return option;
}

}  // namespace

// The list is built once here, and its functions capture this object, so an option must not be
// used after the object is gone.
DebugOptions::DebugOptions() {
    BuildOptions();
}

DebugOptions& DebugOptions::Current() {
    // Created at the first call. Building copies the PrefOption constants above, so that call must
    // not come before they are initialised.
    static DebugOptions current;
    return current;
}

// Searches both categories in list order and returns the first match, or null. The pointer leads
// into _options and holds only as long as that list is unchanged.
const DebugOption* DebugOptions::Find(std::string_view name) const {
    for (const DebugOption& option : _options)
        if (option.name == name) return &option;
    return nullptr;
}

void DebugOptions::BuildOptions() {
    // --- RemoteConfig --------------------------------------------------------------------
    _options.push_back(Action(RemoteConfigCategory, 0, "FetchRemoteData", "Fetch Remote Data",
                              [this] { FetchRemoteData(); }));
    DebugOption mode;
    mode.category = RemoteConfigCategory;
    mode.sortNumber = 1;
    mode.name = mode.displayName = "configMode";
    mode.kind = DebugOptionKind::Choice;
    mode.storageKey = "ConfigData.Mode";
    // The order must follow the numbers of ConfigMode, because the getter returns the mode's
    // number as the index into this list.
    mode.choices = {"Remote", "Local"};
    mode.get = [this] { return DebugValue{static_cast<int32_t>(configMode())}; };
    // Only the exact index of Local selects it; any other value falls back to Remote.
    mode.set = [this](const DebugValue& v) {
        configMode(AsInt(v) == static_cast<int>(ThirdParty::ConfigMode::Local)
                       ? ThirdParty::ConfigMode::Local
                       : ThirdParty::ConfigMode::Remote);
    };
    _options.push_back(std::move(mode));
    // Each configuration key gets a row without further work here, its sort number coming from the
    // key itself.
    for (ThirdParty::Config config : ThirdParty::kAllConfigs)
        _options.push_back(ConfigOption(config));

    // --- General -------------------------------------------------------------------------
    _options.push_back(Action(GeneralCategory, 0, "MediationDebugger", "MediationDebugger",
                              [this] { MediationDebugger(); }));
    _options.push_back(
        Action(GeneralCategory, 1, "DeleteAll", "Reset Game", [this] { DeleteAll(); }));
    DebugOption banner;
    banner.category = GeneralCategory;
    banner.sortNumber = 2;
    banner.name = "ToggleBannerAd";
    banner.displayName = "Toggle Banner Ad";
    banner.kind = DebugOptionKind::Bool;
    banner.storageKey = "ThirdPartyManager.IsShowBanner";
    // The setter lambda takes a bool and the getter none, which picks the matching overload of the
    // member they share.
    _options.push_back(BoolOption(
        std::move(banner), [this] { return ToggleBannerAd(); },
        [this](bool v) { ToggleBannerAd(v); }));
    DebugOption capture;
    capture.category = GeneralCategory;
    capture.sortNumber = 3;
    capture.name = capture.displayName = "CaptureMode";
    capture.kind = DebugOptionKind::Bool;
    capture.storageKey = DebugCaptureMode::kCaptureModeKey;
    _options.push_back(BoolOption(
        std::move(capture), [this] { return CaptureMode(); }, [this](bool v) { CaptureMode(v); }));
    _options.push_back(Action(GeneralCategory, 4, "ReloadScene",
                              "設定した項目を読み込みステージ開始", [this] { ReloadScene(); }));

// Kind is pasted into the helper's name and Property names both the getter and the setter. For
// example, Int with SelectStage gives an IntOption that calls SelectStage() and SelectStage(v).
// Kind must match the kind in the definition, or the panel would be told one type and handed
// another.
#define INKFRONT_PREF_OPTION(Kind, Definition, Property) \
    _options.push_back(Kind##Option(                     \
        Describe(Definition), [this] { return Property(); }, [this](auto v) { Property(v); }))
    INKFRONT_PREF_OPTION(Int, kSelectStage, SelectStage);
    INKFRONT_PREF_OPTION(Bool, kOwnSolidersMoveToCastle, OwnSolidersMoveToCastle);
    INKFRONT_PREF_OPTION(Bool, kCastleSpawnEnemyUnit, CastleSpawnEnemyUnit);
    INKFRONT_PREF_OPTION(Float, kBurningGenerateCost, BurningGenerateCost);
    INKFRONT_PREF_OPTION(Int, kBurningMaxGenerateCount, BurningMaxGenerateCount);
    INKFRONT_PREF_OPTION(Float, kSoliderHP, SoliderHP);
    INKFRONT_PREF_OPTION(Int, kSoliderDrawCost, SoliderDrawCost);
    INKFRONT_PREF_OPTION(Bool, kSoliderMultipleColumnsGenerate, SoliderMultipleColumnsGenerate);
    INKFRONT_PREF_OPTION(Int, kSoliderMaxBattleFieldCount, SoliderMaxBattleFieldCount);
    INKFRONT_PREF_OPTION(Int, kCreativeStageSelect, CreativeStageSelect);
    INKFRONT_PREF_OPTION(Float, kCanonHP, CanonHP);
    INKFRONT_PREF_OPTION(Float, kCanonAttack, CanonAttack);
    INKFRONT_PREF_OPTION(Bool, kEnemyCannonInstallation, EnemyCannonInstallation);
    INKFRONT_PREF_OPTION(Float, kDelayOffenceEnemySoliders, DelayOffenceEnemySoliders);
#undef INKFRONT_PREF_OPTION
}

// --- RemoteConfig --------------------------------------------------------------------------

void DebugOptions::FetchRemoteData() {
    // Without a registered service manager the request is dropped silently.
    if (auto* manager = StaticValues::ThirdPartyManager()) manager->FetchRemoteConfig();
}

ThirdParty::ConfigMode DebugOptions::configMode() const {
    return ThirdParty::ConfigData::Mode();
}

void DebugOptions::configMode(ThirdParty::ConfigMode mode) {
    ThirdParty::ConfigData::Mode(mode);
    // The overrides are read afresh before anyone is told, so a listener that reads a key in its
    // notification gets the value of the new mode.
    if (mode == ThirdParty::ConfigMode::Local) ThirdParty::ConfigData::ReloadLocalValues();
    for (const std::string& key : ThirdParty::ConfigData::GetConfigKeys()) OnPropertyChanged(key);
    refresh();
}

// --- General -------------------------------------------------------------------------------

void DebugOptions::MediationDebugger() {
    auto* manager = StaticValues::ThirdPartyManager();
    if (!manager) {
        engine::Log::Info("ThirdPartyManager is not found.");
        return;
    }
    manager->ShowMediationDebugger();
}

void DebugOptions::DeleteAll() {
    engine::Engine& engine = engine::Engine::Current();
    // Clears the whole preferences store, and with it the player data: the level, the sound
    // setting and the consent answers, not just the debug values.
    engine.prefs().DeleteAll();
    engine.prefs().Save();
    // The store of the service object outlives the scene: its overrides go with the file.
    ThirdParty::ConfigData::ReloadLocalValues();
    // Loaded last, so the new scene starts from the emptied preferences and the reloaded
    // overrides.
    engine.LoadScene(HC::GameDefine::MainScene);
}

bool DebugOptions::ToggleBannerAd() const {
    auto* manager = StaticValues::ThirdPartyManager();
    // Reads as off both when the banner is hidden and when there is no manager to ask.
    return manager && manager->IsShowBanner();
}

void DebugOptions::ToggleBannerAd(bool value) {
    if (auto* manager = StaticValues::ThirdPartyManager()) manager->IsShowBanner(value);
}

bool DebugOptions::CaptureMode() const {
    return DebugCaptureMode::CaptureMode();
}

void DebugOptions::CaptureMode(bool value) {
    // The switch belongs to DebugCaptureMode, which stores and saves it and then tells its
    // listeners, so nothing is saved here.
    DebugCaptureMode::CaptureMode(value);
}

void DebugOptions::ReloadScene() {
    // Leaves the preferences alone, unlike DeleteAll, so values set in the panel are still there
    // for the reloaded scene.
    engine::Engine::Current().LoadScene(HC::GameDefine::MainScene);
}

int DebugOptions::SelectStage() const {
    return ReadInt(kSelectStage);
}

void DebugOptions::SelectStage(int value) {
    // The stage choice goes through the game's own function instead of WriteInt. The limits are
    // therefore applied before the call, and the save follows separately.
    HC::SelectStage(Prefs(), ClampInt(kSelectStage, value));
    Prefs().Save();
}

int DebugOptions::CreativeStageSelect() const {
    return ReadInt(kCreativeStageSelect);
}

void DebugOptions::CreativeStageSelect(int value) {
    // Takes the same path as SelectStage, with the upper limit of the creative stages.
    HC::SelectCreativeStage(Prefs(), ClampInt(kCreativeStageSelect, value));
    Prefs().Save();
}

bool DebugOptions::OwnSolidersMoveToCastle() const {
    return ReadBool(kOwnSolidersMoveToCastle);
}
void DebugOptions::OwnSolidersMoveToCastle(bool value) {
    // This and the other tuning members below only bind a definition to the helper of its type;
    // limits, storage and saving are handled there.
    WriteBool(kOwnSolidersMoveToCastle, value);
}
bool DebugOptions::CastleSpawnEnemyUnit() const {
    return ReadBool(kCastleSpawnEnemyUnit);
}
void DebugOptions::CastleSpawnEnemyUnit(bool value) {
    WriteBool(kCastleSpawnEnemyUnit, value);
}
float DebugOptions::BurningGenerateCost() const {
    return ReadFloat(kBurningGenerateCost);
}
void DebugOptions::BurningGenerateCost(float value) {
    // Passes through the range and step of the tuning entry, so the panel and a direct caller are
    // limited alike.
    WriteFloat(kBurningGenerateCost, value);
}
int DebugOptions::BurningMaxGenerateCount() const {
    return ReadInt(kBurningMaxGenerateCount);
}
void DebugOptions::BurningMaxGenerateCount(int value) {
    WriteInt(kBurningMaxGenerateCount, value);
}
float DebugOptions::SoliderHP() const {
    return ReadFloat(kSoliderHP);
}
void DebugOptions::SoliderHP(float value) {
    WriteFloat(kSoliderHP, value);
}
int DebugOptions::SoliderDrawCost() const {
    return ReadInt(kSoliderDrawCost);
}
void DebugOptions::SoliderDrawCost(int value) {
    // Stored under the key SoliderGenearteCost, whose spelling differs from the option name.
    // Renaming the member changes nothing in the store, but another key would lose sight of saved
    // values.
    WriteInt(kSoliderDrawCost, value);
}
bool DebugOptions::SoliderMultipleColumnsGenerate() const {
    return ReadBool(kSoliderMultipleColumnsGenerate);
}
void DebugOptions::SoliderMultipleColumnsGenerate(bool value) {
    WriteBool(kSoliderMultipleColumnsGenerate, value);
}
int DebugOptions::SoliderMaxBattleFieldCount() const {
    return ReadInt(kSoliderMaxBattleFieldCount);
}
void DebugOptions::SoliderMaxBattleFieldCount(int value) {
    // Rounded to a whole number after limiting, as in each of the integer setters.
    WriteInt(kSoliderMaxBattleFieldCount, value);
}
float DebugOptions::CanonHP() const {
    return ReadFloat(kCanonHP);
}
void DebugOptions::CanonHP(float value) {
    WriteFloat(kCanonHP, value);
}
float DebugOptions::CanonAttack() const {
    return ReadFloat(kCanonAttack);
}
void DebugOptions::CanonAttack(float value) {
    WriteFloat(kCanonAttack, value);
}
bool DebugOptions::EnemyCannonInstallation() const {
    return ReadBool(kEnemyCannonInstallation);
}
void DebugOptions::EnemyCannonInstallation(bool value) {
    WriteBool(kEnemyCannonInstallation, value);
}
float DebugOptions::DelayOffenceEnemySoliders() const {
    // Read through the tuning entry, which also covers the case that the key was never written.
    return ReadFloat(kDelayOffenceEnemySoliders);
}
void DebugOptions::DelayOffenceEnemySoliders(float value) {
    WriteFloat(kDelayOffenceEnemySoliders, value);
}

// --- notifications -------------------------------------------------------------------------

void DebugOptions::refresh() {
    engine::Log::Info("Refresh Option Panel");
}

// Raises two signals in turn, the first with this object as sender and the second with the name
// alone. The name is a view of the caller's string, so a listener that wants to keep it has to
// copy it.
void DebugOptions::OnPropertyChanged(std::string_view name) {
    _debugOptionsPropertyChanged.Invoke(this, name);
    _propertyChanged.Invoke(name);
}

}  // namespace HyperCasualTemplate
