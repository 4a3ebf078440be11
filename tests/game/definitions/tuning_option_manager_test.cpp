/*
 * Checks how the tuning manager turns stored preferences into the values the game uses:
 * percentages into fractions, seconds into frames, integers into flags. Tests store under the
 * literal key text, call Init and read the getters. The stage number is the exception, as it is
 * read from the preferences at each call. The engine is declared before the manager and
 * preferences, which are taken from it.
 */
#include "game/definitions/tuning_option_manager.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/definitions/game_define.h"

namespace HC {
namespace {

class TuningOptionManagerTest : public ::testing::Test {
  protected:
    engine::Engine eng{engine::EngineOptions{}};
    TuningOptionManager* tuning = eng.CreateObject("Tuning")->AddComponent<TuningOptionManager>();
    engine::Prefs& prefs = eng.prefs();
};

TEST_F(TuningOptionManagerTest, NothingStoredGivesTheDefaults) {
    // Code that runs before the manager is initialised must already get a usable limit.
    EXPECT_EQ(tuning->burningMaxGenerateCount(), 5);  // also before the first Init
    tuning->Init();
    EXPECT_FLOAT_EQ(tuning->soliderGenerateCost(), 0.05f);
    EXPECT_FLOAT_EQ(tuning->burningGenerateCost(), 0.1f);
    EXPECT_EQ(tuning->burningMaxGenerateCount(), 5);
    EXPECT_FLOAT_EQ(tuning->soliderHp(), 200.0f);
    EXPECT_FLOAT_EQ(tuning->canonHp(), 300.0f);
    EXPECT_FLOAT_EQ(tuning->canonAttack(), 80.0f);
    EXPECT_EQ(tuning->soliderMaxBattleFieldCount(), 50);
    EXPECT_FALSE(tuning->isOwnSoliderMoveToCastle());
    EXPECT_FALSE(tuning->canCastleSpawnEnemyUnit());
    EXPECT_FALSE(tuning->enemyCanonInstallation());
    EXPECT_FALSE(tuning->multipleColumnsSoliderGenerate());
    EXPECT_FALSE(tuning->selectCreativeStage());
    EXPECT_EQ(tuning->creativeStageLevel(), 1);
    EXPECT_EQ(tuning->delaySoloderOffenceFramePerSec(), 0);
    EXPECT_EQ(tuning->stageNum(), 1);
}

TEST_F(TuningOptionManagerTest, StoredValuesAreConverted) {
    // Costs are stored as percentages whether the key is an int or a float: 7 becomes 0.07, and
    // 25.0 becomes 0.25.
    prefs.SetInt("SoliderGenerateCost", 7);
    prefs.SetFloat("BurningGenerateCost", 25.0f);
    prefs.SetInt("SoliderMoveToCastle", 2);
    prefs.SetInt("CastleSpawnEnemyUnit", 1);
    prefs.SetInt("EnemyCannonInstallation", 1);
    prefs.SetInt("SelectCreativeStage", 1);
    prefs.SetInt("CreativeStage", 4);
    prefs.SetFloat("SoliderHp", 150.0f);
    tuning->Init();
    EXPECT_FLOAT_EQ(tuning->soliderGenerateCost(), 0.07f);
    EXPECT_FLOAT_EQ(tuning->burningGenerateCost(), 0.25f);
    EXPECT_TRUE(tuning->isOwnSoliderMoveToCastle());
    EXPECT_TRUE(tuning->canCastleSpawnEnemyUnit());
    EXPECT_TRUE(tuning->enemyCanonInstallation());
    EXPECT_TRUE(tuning->selectCreativeStage());
    EXPECT_EQ(tuning->creativeStageLevel(), 4);
    EXPECT_FLOAT_EQ(tuning->soliderHp(), 150.0f);
}

TEST_F(TuningOptionManagerTest, MultipleColumnsTripleTheFieldCount) {
    prefs.SetInt("MaxBattleFieldCount", 20);
    tuning->Init();
    EXPECT_EQ(tuning->soliderMaxBattleFieldCount(), 20);
    // The second Init starts again from the stored 20, so the result is 3 * 20 = 60.
    prefs.SetInt("MultipleColumnsSoliderGenerate", 1);
    tuning->Init();
    EXPECT_EQ(tuning->soliderMaxBattleFieldCount(), 60);
}

TEST_F(TuningOptionManagerTest, OffenceDelayRoundsHalvesAwayFromZero) {
    // At 50 frames a second, 0.25 seconds is 12.5 frames and must give 13; rounding halves to even
    // would give 12. These seconds are exact in binary, so the half is a true half.
    const std::pair<float, int> cases[] = {{0.5f, 25}, {0.25f, 13}, {1.5f, 75}, {0.0f, 0}};
    for (auto [seconds, frames] : cases) {
        prefs.SetFloat("EnemySoliderDelayOffenceSec", seconds);
        tuning->Init();
        EXPECT_EQ(tuning->delaySoloderOffenceFramePerSec(), frames) << seconds;
    }
}

TEST_F(TuningOptionManagerTest, StageNumberIsReadAtEveryAccess) {
    prefs.SetInt("Stage", 3);
    EXPECT_EQ(tuning->stageNum(), 3);
    // No Init follows, so a cached stage number would still be 3.
    prefs.SetInt("Stage", 8);
    EXPECT_EQ(tuning->stageNum(), 8);
}

TEST_F(TuningOptionManagerTest, InstanceIsTheSceneComponentAndGoesWithIt) {
    EXPECT_EQ(TuningOptionManager::instance(), tuning);
    eng.Destroy(tuning->gameObject());
    // The object is given a frame to go away. The tuning pointer must not be used after this, so
    // the check goes through the static function.
    eng.Tick();
    EXPECT_TRUE(TuningOptionManager::IsInstanceEmpty());
}

}  // namespace
}  // namespace HC
