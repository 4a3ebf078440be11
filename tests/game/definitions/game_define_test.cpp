/*
 * Pins down the shared names and constants of the game: enumerations that print and parse as their
 * member names, resource paths, preference keys and layer numbers. The enumeration, path and key
 * tests work on constants alone. The layer tests first create an engine, because the layer
 * functions take no argument and look their names up in it.
 */
#include "game/definitions/game_define.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace HC {
namespace {

TEST(EnumNamesTest, NamesAndValuesFollowDeclarationOrder) {
    // Declaring the table constexpr makes the build fail if it can no longer be computed at
    // compile time.
    constexpr auto names = EnumNames<MarchType>();
    ASSERT_EQ(names.size(), 6u);
    EXPECT_EQ(names[0], "StraightMarch");
    EXPECT_EQ(names[5], "TargetMarch");
    constexpr auto values = EnumValues<MarchType>();
    EXPECT_EQ(values[4], MarchType::StopMarch);
    // The underlying value equals the index in the table, so inserting a member in the middle
    // shifts both.
    EXPECT_EQ(static_cast<int>(MarchType::TargetMarch), 5);
}

TEST(EnumNamesTest, EveryEnumerationPrintsItsMemberNames) {
    struct Case {
        std::string printed;
        std::string expected;
    };
    // The expected texts repeat the declared spelling exactly, "Norma" included; renaming a member
    // changes what is printed.
    const Case cases[] = {
        {EnumName(GameDefine::GlobalState::Result), "Result"},
        {EnumName(GameDefine::GlobalStateTrigger::FinishToReady), "FinishToReady"},
        {EnumName(ActorType::Burning), "Burning"},
        {EnumName(ArmyType::Enemy), "Enemy"},
        {EnumName(UnitSide::TentDefence), "TentDefence"},
        {EnumName(UnitAttackType::AmbushAttack), "AmbushAttack"},
        {EnumName(CastleState::Norma), "Norma"},
        {EnumName(TentState::Destroyed), "Destroyed"},
        {EnumName(EffectType::DeathEffect), "DeathEffect"},
        {EnumName(ScrenSwipeState::Left), "Left"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.printed, c.expected);
}

// An enumeration declared inside a struct, to show that the name lookup also works outside
// namespace scope.
struct LocalStateHolder {
    HC_NESTED_ENUM(State, Init, End);
};

TEST(EnumNamesTest, NestedEnumerationFindsItsTable) {
    EXPECT_EQ(EnumName(LocalStateHolder::State::End), "End");
    EXPECT_EQ(EnumCount<LocalStateHolder::State>(), 2u);
}

TEST(EnumNamesTest, UnnamedValuePrintsItsNumberAndNamesParseBack) {
    // A value with no member prints as its number instead of failing.
    EXPECT_EQ(EnumName(static_cast<ArmyType>(7)), "7");
    EXPECT_EQ(EnumFromName<ActorType>("Tent"), ActorType::Tent);
    // Parsing is case-sensitive, and an unknown name gives an empty optional.
    EXPECT_FALSE(EnumFromName<ActorType>("tent").has_value());
}

TEST(GameDefineTest, ControllerNamesMapOntoGlobalStates) {
    const std::string suffix(GameDefine::ControllerSuffixName);
    for (std::string name : {"BeginController", "PlayController", "ResultController"}) {
        std::string stripped =
            name.substr(GameDefine::ControllerPrefixName.size(), name.size() - suffix.size());
        // What is left of the controller name must be exactly a GlobalState member, so renaming
        // either side breaks the mapping.
        EXPECT_TRUE(EnumFromName<GameDefine::GlobalState>(stripped).has_value()) << name;
    }
}

TEST(GameDefineTest, StagePathsCarryTheDecimalNumber) {
    namespace P = GameDefine::TemplateFilePath;
    EXPECT_EQ(P::FormatPath(P::Stage, 3), "Prefabs/Stages/Stage_3");
    // Two digits, to show that the whole number is written out and not a single character.
    EXPECT_EQ(P::FormatPath(P::Stage, 11), "Prefabs/Stages/Stage_11");
    EXPECT_EQ(P::FormatPath(P::CreativeStage, 2), "Prefabs/CreativeStages/CreativeStage_2");
}

TEST(GameDefineTest, KeyTextsKeepTheirStoredSpelling) {
    // Identifier and text are spelled differently. The text is what values are stored under, so
    // correcting it would orphan those already saved.
    EXPECT_EQ(GameDefine::PrefsKey::SoliderGenearteCost, "SoliderGenerateCost");
    EXPECT_EQ(GameDefine::PrefsKey::SoliderMoveToCastleKey, "SoliderMoveToCastle");
    EXPECT_EQ(GameDefine::SoliderAnimationTrigger::Running, "Run");
    // The frame count is derived from the seconds and the frame rate, so these must change
    // together.
    EXPECT_EQ(GameDefine::Raft::DepartureWatiFrame,
              engine::Mathf::RoundHalfAwayFromZero(GameDefine::Raft::DepartureWatiSec *
                                                   GameDefine::FramePerSec));
}

TEST(GameDefineTest, ProjectLayerTableHasEveryBattleLayer) {
    // Default options load the project settings, which is where the battle layers come from.
    engine::Engine eng{engine::EngineOptions{}};
    namespace L = GameDefine::Layer;
    const std::pair<int, std::string_view> layers[] = {
        {L::Castle(), L::CastleLayerName},
        {L::Tent(), L::TentLayerName},
        {L::Ground(), L::GroundLayerName},
        {L::DrawLineArea(), L::DrawLineAreaLayerName},
        {L::GetInEntrance(), L::GetInEntranceLayerName},
        {L::GetInPlace(), L::GetInPlaceLayerName},
        {L::MultipulFloor(), L::MultipulFloorLayerName},
    };
    for (auto [number, name] : layers) {
        // A layer number has to lie between 0 and 31; an unknown name would show up here as -1.
        EXPECT_GE(number, 0) << name;
        EXPECT_LT(number, 32) << name;
        EXPECT_EQ(eng.LayerToName(number), name);
    }
}

TEST(GameDefineTest, UnknownLayerNameGivesMinusOne) {
    engine::EngineOptions options;
    options.loadProjectSettings = false;  // only "Default": none of the battle's layers
    engine::Engine eng{options};
    // A number remembered from an earlier engine would fail here, as the lookup has to use the
    // current one.
    EXPECT_EQ(GameDefine::Layer::Castle(), -1);
    EXPECT_EQ(GameDefine::Layer::MultipulFloor(), -1);
}

}  // namespace
}  // namespace HC
