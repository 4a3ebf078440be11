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

struct GameDefine {
    /// States of the global machine; each is served by the controller named `<state>Controller`.
    HC_NESTED_ENUM(GlobalState, Begin, Play, Result);
    /// Triggers of the global machine.
    HC_NESTED_ENUM(GlobalStateTrigger, ReadyToPlay, FinishPlaying, FinishToReady);

    static constexpr int FramePerSec = 60;
    static constexpr int FixedFramePerSec = 50;
    /// Number of regular stages; the stage number wraps after it.
    static constexpr int MaxStageLevel = 11;
    static constexpr std::string_view ControllerPrefixName = "";
    static constexpr std::string_view ControllerSuffixName = "Controller";
    /// The battle scene, loaded again after each result.
    static constexpr std::string_view MainScene = "Main";

    /// Resource paths of object templates; `{0}` is a decimal stage number (see FormatPath).
    struct TemplateFilePath {
        static constexpr std::string_view Path = "Prefabs/";
        static constexpr std::string_view Stage = "Prefabs/Stages/Stage_{0}";
        static constexpr std::string_view CreativeStage = "Prefabs/CreativeStages/CreativeStage_{0}";
        /// The path with `{0}` replaced by `number` in decimal, without leading zeros.
        static std::string FormatPath(std::string_view pattern, int number);
    };

    /// Keys of the preferences store.
    struct PrefsKey {
        static constexpr std::string_view StageKey = "Stage";
        static constexpr std::string_view CreativeStageKey = "CreativeStage";
        static constexpr std::string_view ClearStageLevel = "ClearStageLevel";
        static constexpr std::string_view SelectCreativeStage = "SelectCreativeStage";
        static constexpr std::string_view CastleSpawnEnemyUnit = "CastleSpawnEnemyUnit";
        static constexpr std::string_view SoliderMoveToCastleKey = "SoliderMoveToCastle";
        static constexpr std::string_view BurningGenerateCost = "BurningGenerateCost";
        static constexpr std::string_view BurningMaxGenerateCount = "BurningMaxGenerateCount";
        static constexpr std::string_view SoliderHp = "SoliderHp";
        static constexpr std::string_view CanonHp = "CanonHp";
        static constexpr std::string_view CanonAttack = "CanonAttack";
        // The constant keeps its historic spelling; the stored key is spelled correctly.
        static constexpr std::string_view SoliderGenearteCost = "SoliderGenerateCost";
        static constexpr std::string_view MultipleColumnsSoliderGenerate =
            "MultipleColumnsSoliderGenerate";
        static constexpr std::string_view MaxBattleFieldCount = "MaxBattleFieldCount";
        static constexpr std::string_view EnemyCannonInstallation = "EnemyCannonInstallation";
        static constexpr std::string_view EnemySoliderDelayOffenceSec =
            "EnemySoliderDelayOffenceSec";
    };

    /// The drawn line and the draw gauge.
    struct Draw {
        static constexpr float LimitDrawGaugeValue = 100.0f;
        static constexpr float DrawLineCost = 0.1f;
        static constexpr float MaxWidthDrawArea = 100.0f;
        static constexpr float MaxHightDrawArea = 100.0f;
        static constexpr float OffSetLineLength = 0.05f;
        static constexpr float DrawLineWidth = 0.15f;
    };

    struct Unit {
        /// Pooled enemy units made per unit kind at stage set-up.
        static constexpr int PoolCount = 5;
    };

    struct Castle {
        static constexpr float DefaultHp = 2000.0f;
        /// Base interval in seconds between enemy unit spawns.
        static constexpr float EnemyUnitSpawnFramePerSec = 3.5f;
        /// Hit points at or below which a castle turns Damaged.
        static constexpr float LessHpDamaged = 800.0f;
    };

    struct Tent {
        static constexpr float DefaultHp = 1000.0f;
    };

    struct Canon {
        static constexpr float GenerateDrawLineLength = 1.0f;
        static constexpr float DefaultCanonHp = 300.0f;
        static constexpr float DefaultCanonAttack = 80.0f;
        static constexpr int MaxGenerateCount = 5;
        static constexpr float BulletFowardMoveSpeed = 10.0f;
        static constexpr float CanonAttackRange = 0.9f;
        static constexpr float BulletAttackRange = 0.3f;
        static constexpr float WaitAttackFramePerSec = 2.5f;
        static constexpr float GenerateCost = 0.2f;
        /// Enemy cannons made in advance at stage set-up.
        static constexpr int MaxPoolEnemyCount = 30;
    };

    /// Fire.
    struct Burning {
        static constexpr float GenerateCost = 10.0f;
        static constexpr float GenerateDrawLineLength = 1.0f;
        static constexpr float AttackRange = 1.0f;
        static constexpr float DefaultHp = 10000.0f;
        static constexpr float DefaultAttack = 5.0f;
        static constexpr int MaxGenerateCount = 5;
        static constexpr int OnFireFramePerSec = 420;
    };

    /// Soldiers; the soldier kinds are the plain integers InfantryType, ArcherType, CavalryType.
    struct Solider {
        static constexpr int MaxColum = 3;
        static constexpr int MaxRayCount = 15;
        static constexpr float GenerateYOffset = 0.25f;
        static constexpr float GenerateDrawLineLength = 0.2f;
        static constexpr int InfantryType = 0;
        static constexpr int ArcherType = 1;
        static constexpr int CavalryType = 2;
        static constexpr int DefaultMaxBattleFieldCount = 50;
        static constexpr float GroundRayDistance = 0.25f;
        static constexpr float DefaultHp = 200.0f;
        static constexpr int DefaultGenerateCost = 5;
        static constexpr float DefaultInfantryAttack = 25.0f;
        static constexpr float DefaultCavalryAttack = 25.0f;
        static constexpr float DefaultArcherAttack = 25.0f;
        static constexpr float InfantryAttackableRange = 0.55f;
        static constexpr float CavalrtAttackableRange = 0.8f;
        static constexpr float ArcherAttackableRange = 0.9f;
        static constexpr float SoliderMoveSpeed = 1.0f;
        static constexpr float ArcherScale = 0.15f;
        static constexpr float CavalryScale = 0.125f;
        static constexpr float InfantryScale = 0.15f;
    };

    /// River crossing.
    struct Raft {
        static constexpr int UpperLimitCount = 10;
        static constexpr float DepartureWatiSec = 1.5f;
        /// Distance a raft moves per frame.
        static constexpr float MoveSpeedFramePerSec = 0.0054166666f;
        /// DepartureWatiSec at 60 frames a second, rounded half away from zero.
        static constexpr int DepartureWatiFrame = 90;
    };

    /// The soldier-kind advantage rule.
    struct Trilemma {
        static constexpr int Draw = 0;
        static constexpr int Lose = 1;
        static constexpr int Win = 2;
        static constexpr float TrilemmaLoseCoefficient = 0.8f;
        static constexpr float TrilemmaWinCoefficient = 1.2f;
    };

    struct SoliderAnimationTrigger {
        static constexpr std::string_view Running = "Run";
        static constexpr std::string_view Idle = "Idle";
        static constexpr std::string_view Victory = "Victory";
        static constexpr std::string_view Defeat = "Defeat";
        static constexpr std::string_view Attack = "Attack";
    };

    struct CanonAnimationTrigger {
        static constexpr std::string_view Idle = "Idle";
        static constexpr std::string_view Attack = "Attack";
        static constexpr std::string_view Defeat = "Defeat";
        static constexpr std::string_view Victory = "Victory";
    };

    /// Scene object tags.
    struct Tag {
        static constexpr std::string_view GrassFieldTag = "GrassField";
        static constexpr std::string_view RiverFieldTag = "RiverField";
        static constexpr std::string_view ForestFieldTag = "ForestField";
        static constexpr std::string_view WastelandFieldTag = "WastelandField";
        static constexpr std::string_view Own = "Own";
        static constexpr std::string_view Enemy = "Enemy";
        static constexpr std::string_view Raft = "Raft";
        static constexpr std::string_view Bridge = "Bridge";
    };

    /// Layer names and their numbers (0 to 31, not masks; -1 for a name the engine's layer
    /// table lacks). The numbers come from the current engine's table, so every engine (each
    /// test makes its own) sees its own numbering.
    struct Layer {
        static constexpr std::string_view CastleLayerName = "Castle";
        static constexpr std::string_view TentLayerName = "Tent";
        static constexpr std::string_view GroundLayerName = "Ground";
        static constexpr std::string_view DrawLineAreaLayerName = "DrawLineArea";
        static constexpr std::string_view GetInEntranceLayerName = "GetInEntrance";
        static constexpr std::string_view GetInPlaceLayerName = "GetInPlace";
        static constexpr std::string_view MultipulFloorLayerName = "MultipulFloor";

        static int Castle();
        static int Tent();
        static int Ground();
        static int DrawLineArea();
        static int GetInEntrance();
        static int GetInPlace();
        static int MultipulFloor();
    };
};

}  // namespace HC
