/// The options a debug panel lists for testers: actions (fetch the remote configuration, the
/// ad service's mediation test screen, reset the game, restart the stage) and values (the
/// configuration store's mode and its keys, the banner, capture mode, and the battle's tuning
/// overrides and stage choice in the preferences store, read by the next level).
///
/// A front end lists Options() grouped by category and ordered by sort number, reads each value
/// with `get`, writes with `set` (values are clamped to the range and snapped to the step) and
/// runs actions with `invoke`. Everything runs on the main thread with a current engine; every
/// write saves the preferences store at once.
#pragma once

#include <string_view>
#include <vector>

#include "app/debug/debug_option.h"
#include "engine/reactive/event.h"
#include "services/config/config_data.h"

namespace HyperCasualTemplate {

class DebugOptions {
  public:
    static constexpr std::string_view GeneralCategory = "General";
    static constexpr std::string_view RemoteConfigCategory = "RemoteConfig";

    DebugOptions();
    DebugOptions(const DebugOptions&) = delete;
    DebugOptions& operator=(const DebugOptions&) = delete;

    /// The instance the panel lists, made on first use; lives for the program.
    static DebugOptions& Current();

    /// Every option: RemoteConfig first, then General, each by sort number.
    const std::vector<DebugOption>& Options() const { return _options; }
    /// The option called `name`; null when there is none.
    const DebugOption* Find(std::string_view name) const;

    // --- RemoteConfig ----------------------------------------------------------------------
    /// Asks the service manager for a fetch; nothing when no manager is registered.
    void FetchRemoteData();
    ThirdParty::ConfigMode configMode() const;
    /// Sets the store's mode (re-reading the local values for Local), announces every
    /// configuration key as changed, then refreshes the panel.
    void configMode(ThirdParty::ConfigMode mode);

    // --- General ---------------------------------------------------------------------------
    /// The ad service's mediation test screen ("ThirdPartyManager is not found." without one).
    void MediationDebugger();
    /// Deletes every preference, then loads the scene "Main".
    void DeleteAll();
    /// The banner switch of the service manager; false, and writes ignored, without one.
    bool ToggleBannerAd() const;
    void ToggleBannerAd(bool value);
    bool CaptureMode() const;
    void CaptureMode(bool value);
    /// Loads the scene "Main": a level starts with the values now stored.
    void ReloadScene();
    /// "Stage" (1 to GameDefine::MaxStageLevel); a set stores the stage through HC::SelectStage.
    int SelectStage() const;
    void SelectStage(int value);
    bool OwnSolidersMoveToCastle() const;
    void OwnSolidersMoveToCastle(bool value);
    bool CastleSpawnEnemyUnit() const;
    void CastleSpawnEnemyUnit(bool value);
    float BurningGenerateCost() const;
    void BurningGenerateCost(float value);
    int BurningMaxGenerateCount() const;
    void BurningMaxGenerateCount(int value);
    float SoliderHP() const;
    void SoliderHP(float value);
    int SoliderDrawCost() const;
    void SoliderDrawCost(int value);
    bool SoliderMultipleColumnsGenerate() const;
    void SoliderMultipleColumnsGenerate(bool value);
    int SoliderMaxBattleFieldCount() const;
    void SoliderMaxBattleFieldCount(int value);
    /// "CreativeStage" (1 to GameDefine::MaxCreativeStageLevel); a set stores it through
    /// HC::SelectCreativeStage.
    int CreativeStageSelect() const;
    void CreativeStageSelect(int value);
    float CanonHP() const;
    void CanonHP(float value);
    float CanonAttack() const;
    void CanonAttack(float value);
    bool EnemyCannonInstallation() const;
    void EnemyCannonInstallation(bool value);
    float DelayOffenceEnemySoliders() const;
    void DelayOffenceEnemySoliders(float value);

    /// Logs "Refresh Option Panel".
    void refresh();
    /// Raises DebugOptionsPropertyChanged and PropertyChanged for `name`.
    void OnPropertyChanged(std::string_view name);
    /// The options' own change event: the sender and the property name.
    engine::Event<DebugOptions*, std::string_view>& DebugOptionsPropertyChanged() {
        return _debugOptionsPropertyChanged;
    }
    /// The standard change notification: the property name.
    engine::Event<std::string_view>& PropertyChanged() { return _propertyChanged; }

  private:
    void BuildOptions();

    std::vector<DebugOption> _options;
    engine::Event<DebugOptions*, std::string_view> _debugOptionsPropertyChanged;
    engine::Event<std::string_view> _propertyChanged;
};

}  // namespace HyperCasualTemplate
