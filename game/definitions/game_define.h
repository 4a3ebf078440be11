/// The game's fixed numbers, names and keys, grouped by subject, and the global enumerations.
///
/// Floats are single precision. Times whose names end in `FramePerSec` or `Sec` are seconds;
/// the using code turns them into frames (60 a second, 50 fixed steps a second) with
/// engine::Mathf::RoundHalfAwayFromZero.
#pragma once

#include <string>
#include <string_view>

#include "game/definitions/enum_names.h"
#include "game/definitions/game_enums.h"

namespace HC {

namespace GameDefine {
/// States of the global machine; each is served by the controller named `<state>Controller`.
HC_ENUM(GlobalState, Begin, Play, Result);
/// Triggers of the global machine.
HC_ENUM(GlobalStateTrigger, ReadyToPlay, FinishPlaying, FinishToReady);

inline constexpr int FramePerSec = 60;
inline constexpr int FixedFramePerSec = 50;
/// Number of regular stages; the stage number wraps after it.
inline constexpr int MaxStageLevel = 11;
/// Number of creative stages (the showcase recordings).
inline constexpr int MaxCreativeStageLevel = 4;
inline constexpr std::string_view ControllerPrefixName = "";
inline constexpr std::string_view ControllerSuffixName = "Controller";
/// The battle scene, loaded again after each result.
inline constexpr std::string_view MainScene = "Main";

/// Resource paths of object templates; `{0}` is a decimal stage number (see FormatPath).
namespace TemplateFilePath {
inline constexpr std::string_view Path = "Prefabs/";
inline constexpr std::string_view Stage = "Prefabs/Stages/Stage_{0}";
inline constexpr std::string_view CreativeStage = "Prefabs/CreativeStages/CreativeStage_{0}";
/// The path with `{0}` replaced by `number` in decimal, without leading zeros.
std::string FormatPath(std::string_view pattern, int number);
}  // namespace TemplateFilePath

/// Keys of the preferences store.
namespace PrefsKey {
inline constexpr std::string_view StageKey = "Stage";
inline constexpr std::string_view CreativeStageKey = "CreativeStage";
inline constexpr std::string_view ClearStageLevel = "ClearStageLevel";
inline constexpr std::string_view SelectCreativeStage = "SelectCreativeStage";
inline constexpr std::string_view CastleSpawnEnemyUnit = "CastleSpawnEnemyUnit";
inline constexpr std::string_view SoliderMoveToCastleKey = "SoliderMoveToCastle";
inline constexpr std::string_view BurningGenerateCost = "BurningGenerateCost";
inline constexpr std::string_view BurningMaxGenerateCount = "BurningMaxGenerateCount";
inline constexpr std::string_view SoliderHp = "SoliderHp";
inline constexpr std::string_view CanonHp = "CanonHp";
inline constexpr std::string_view CanonAttack = "CanonAttack";
// The constant keeps its historic spelling; the stored key is spelled correctly.
inline constexpr std::string_view SoliderGenearteCost = "SoliderGenerateCost";
inline constexpr std::string_view MultipleColumnsSoliderGenerate = "MultipleColumnsSoliderGenerate";
inline constexpr std::string_view MaxBattleFieldCount = "MaxBattleFieldCount";
inline constexpr std::string_view EnemyCannonInstallation = "EnemyCannonInstallation";
inline constexpr std::string_view EnemySoliderDelayOffenceSec = "EnemySoliderDelayOffenceSec";
}  // namespace PrefsKey

/// The drawn line and the draw gauge.
namespace Draw {
inline constexpr float LimitDrawGaugeValue = 100.0f;
inline constexpr float DrawLineCost = 0.1f;
inline constexpr float MaxWidthDrawArea = 100.0f;
inline constexpr float MaxHightDrawArea = 100.0f;
inline constexpr float OffSetLineLength = 0.05f;
inline constexpr float DrawLineWidth = 0.15f;
}  // namespace Draw

namespace Unit {
/// Pooled enemy units made per unit kind at stage set-up.
inline constexpr int PoolCount = 5;
}  // namespace Unit

namespace Castle {
inline constexpr float DefaultHp = 2000.0f;
/// Base interval in seconds between enemy unit spawns.
inline constexpr float EnemyUnitSpawnFramePerSec = 3.5f;
/// Hit points at or below which a castle turns Damaged.
inline constexpr float LessHpDamaged = 800.0f;
}  // namespace Castle

namespace Tent {
inline constexpr float DefaultHp = 1000.0f;
}  // namespace Tent

namespace Canon {
inline constexpr float GenerateDrawLineLength = 1.0f;
inline constexpr float DefaultCanonHp = 300.0f;
inline constexpr float DefaultCanonAttack = 80.0f;
inline constexpr int MaxGenerateCount = 5;
inline constexpr float BulletFowardMoveSpeed = 10.0f;
inline constexpr float CanonAttackRange = 0.9f;
inline constexpr float BulletAttackRange = 0.3f;
inline constexpr float WaitAttackFramePerSec = 2.5f;
inline constexpr float GenerateCost = 0.2f;
/// Enemy cannons made in advance at stage set-up.
inline constexpr int MaxPoolEnemyCount = 30;
}  // namespace Canon

/// Fire.
namespace Burning {
inline constexpr float GenerateCost = 10.0f;
inline constexpr float GenerateDrawLineLength = 1.0f;
inline constexpr float AttackRange = 1.0f;
inline constexpr float DefaultHp = 10000.0f;
inline constexpr float DefaultAttack = 5.0f;
inline constexpr int MaxGenerateCount = 5;
inline constexpr int OnFireFramePerSec = 420;
}  // namespace Burning

/// Soldiers; the soldier kinds are the plain integers InfantryType, ArcherType, CavalryType.
namespace Solider {
inline constexpr int MaxColum = 3;
inline constexpr int MaxRayCount = 15;
inline constexpr float GenerateYOffset = 0.25f;
inline constexpr float GenerateDrawLineLength = 0.2f;
inline constexpr int InfantryType = 0;
inline constexpr int ArcherType = 1;
inline constexpr int CavalryType = 2;
inline constexpr int DefaultMaxBattleFieldCount = 50;
inline constexpr float GroundRayDistance = 0.25f;
inline constexpr float DefaultHp = 200.0f;
inline constexpr int DefaultGenerateCost = 5;
inline constexpr float DefaultInfantryAttack = 25.0f;
inline constexpr float DefaultCavalryAttack = 25.0f;
inline constexpr float DefaultArcherAttack = 25.0f;
inline constexpr float InfantryAttackableRange = 0.55f;
inline constexpr float CavalrtAttackableRange = 0.8f;
inline constexpr float ArcherAttackableRange = 0.9f;
inline constexpr float SoliderMoveSpeed = 1.0f;
inline constexpr float ArcherScale = 0.15f;
inline constexpr float CavalryScale = 0.125f;
inline constexpr float InfantryScale = 0.15f;
}  // namespace Solider

/// River crossing.
namespace Raft {
inline constexpr int UpperLimitCount = 10;
inline constexpr float DepartureWatiSec = 1.5f;
/// Distance a raft moves per frame.
inline constexpr float MoveSpeedFramePerSec = 0.0054166666f;
/// DepartureWatiSec at 60 frames a second, rounded half away from zero.
inline constexpr int DepartureWatiFrame = 90;
}  // namespace Raft

/// The soldier-kind advantage rule.
namespace Trilemma {
inline constexpr int Draw = 0;
inline constexpr int Lose = 1;
inline constexpr int Win = 2;
inline constexpr float TrilemmaLoseCoefficient = 0.8f;
inline constexpr float TrilemmaWinCoefficient = 1.2f;
}  // namespace Trilemma

namespace SoliderAnimationTrigger {
inline constexpr std::string_view Running = "Run";
inline constexpr std::string_view Idle = "Idle";
inline constexpr std::string_view Victory = "Victory";
inline constexpr std::string_view Defeat = "Defeat";
inline constexpr std::string_view Attack = "Attack";
}  // namespace SoliderAnimationTrigger

namespace CanonAnimationTrigger {
inline constexpr std::string_view Idle = "Idle";
inline constexpr std::string_view Attack = "Attack";
inline constexpr std::string_view Defeat = "Defeat";
inline constexpr std::string_view Victory = "Victory";
}  // namespace CanonAnimationTrigger

/// Scene object tags.
namespace Tag {
inline constexpr std::string_view GrassFieldTag = "GrassField";
inline constexpr std::string_view RiverFieldTag = "RiverField";
inline constexpr std::string_view ForestFieldTag = "ForestField";
inline constexpr std::string_view WastelandFieldTag = "WastelandField";
inline constexpr std::string_view Own = "Own";
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view Raft = "Raft";
inline constexpr std::string_view Bridge = "Bridge";
}  // namespace Tag

/// Layer names and their numbers (0 to 31, not masks; -1 for a name the engine's layer
/// table lacks). The numbers come from the current engine's table, so every engine (each
/// test makes its own) sees its own numbering.
namespace Layer {
inline constexpr std::string_view CastleLayerName = "Castle";
inline constexpr std::string_view TentLayerName = "Tent";
inline constexpr std::string_view GroundLayerName = "Ground";
inline constexpr std::string_view DrawLineAreaLayerName = "DrawLineArea";
inline constexpr std::string_view GetInEntranceLayerName = "GetInEntrance";
inline constexpr std::string_view GetInPlaceLayerName = "GetInPlace";
inline constexpr std::string_view MultipulFloorLayerName = "MultipulFloor";

int Castle();
int Tent();
int Ground();
int DrawLineArea();
int GetInEntrance();
int GetInPlace();
int MultipulFloor();
}  // namespace Layer
}  // namespace GameDefine

}  // namespace HC
