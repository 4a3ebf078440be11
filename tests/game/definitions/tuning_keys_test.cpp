// The tuning key table: every key is read by the tuning manager with the table's type and
// fallback, values outside the table's range fall back with a warning, and input text is
// refused unless it is a number of the key's type inside its range.
#include "game/definitions/tuning_keys.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/definitions/tuning_option_manager.h"

namespace HC {
namespace {

// Checks the key table from two sides: what the manager's getters return after values are stored
// in Prefs, and what ParseTuningValue makes of typed text. Most fixture tests store a value, clear
// the log, run Init, then compare a getter and the number of warnings. The log must be cleared
// before the manager reads the value, since the counts are exact and would include earlier
// warnings. Read() ties each key name to the getter that reports it, which lets one loop run over
// the whole table. The text test builds its own rows and needs no engine.
class TuningKeysTest : public ::testing::Test {
  protected:
    /// What the manager made of each key after Init, in the stored unit (costs times 100).
    std::map<std::string_view, std::function<double()>> Read() {
        // The lambdas copy this pointer and call the getter only when invoked, so a map built once
        // reports the values of whichever Init ran last.
        TuningOptionManager* t = tuning;
        return {
            {"SoliderMoveToCastle", [t] { return t->isOwnSoliderMoveToCastle(); }},
            {"CastleSpawnEnemyUnit", [t] { return t->canCastleSpawnEnemyUnit(); }},
            {"BurningGenerateCost", [t] { return t->burningGenerateCost() * 100.0; }},
            {"BurningMaxGenerateCount", [t] { return t->burningMaxGenerateCount(); }},
            {"SoliderHp", [t] { return t->soliderHp(); }},
            {"CanonAttack", [t] { return t->canonAttack(); }},
            {"CanonHp", [t] { return t->canonHp(); }},
            {"EnemyCannonInstallation", [t] { return t->enemyCanonInstallation(); }},
            {"MultipleColumnsSoliderGenerate", [t] { return t->multipleColumnsSoliderGenerate(); }},
            {"MaxBattleFieldCount", [t] { return t->soliderMaxBattleFieldCount(); }},
            {"SoliderGenerateCost", [t] { return t->soliderGenerateCost() * 100.0; }},
            {"EnemySoliderDelayOffenceSec", [t] { return t->delayOffenceEnemySoliderSec(); }},
        };
    }
    /// A value in range other than the fallback, as the key stores it.
    static float Other(const TuningKey& k) { return k.fallback == k.max ? k.min : k.max; }
    void Store(const TuningKey& k, float value, bool asOtherType = false) {
        // A float key stored as its own type and an integer key stored as the other type both go
        // through SetFloat; the two remaining combinations go through SetInt.
        if (k.isFloat() != asOtherType)
            prefs.SetFloat(k.key, value);
        else
            prefs.SetInt(k.key, static_cast<int>(value));
    }

    // Members are built in declaration order: the engine has to exist before the manager is
    // created in it and before its prefs are bound, and it is destroyed after them.
    engine::Engine eng{engine::EngineOptions{}};
    TuningOptionManager* tuning = eng.CreateObject("Tuning")->AddComponent<TuningOptionManager>();
    engine::Prefs& prefs = eng.prefs();
    engine::LogCapture log;
};

TEST_F(TuningKeysTest, EveryKeyIsReadWithTheTablesTypeAndFallback) {
    auto read = Read();
    std::set<std::string_view> seen;
    for (const TuningKey& k : TuningKeys()) {
        SCOPED_TRACE(std::string(k.key));
        // Stops the test here because operator[] on a missing key would insert an empty function,
        // and calling that throws.
        ASSERT_TRUE(read.count(k.key));
        seen.insert(k.key);
        // Compares addresses, which is why the loop takes each entry by reference. If two entries
        // shared a key, the lookup could return only one of them and the other would fail.
        EXPECT_EQ(FindTuningKey(k.key), &k);
        EXPECT_TRUE(k.InRange(k.fallback));
        // The table gives both panel bounds or neither: panelMax is dereferenced on the strength
        // of panelMin alone.
        if (k.panelMin) {
            EXPECT_TRUE(k.InRange(*k.panelMin) && k.InRange(*k.panelMax));
        }

        // Keys act on each other, so each starts from empty prefs: a
        // MultipleColumnsSoliderGenerate left at 1 would triple the count read for
        // MaxBattleFieldCount.
        prefs.DeleteAll();
        tuning->Init();
        // The tolerance covers costs, which are multiplied back by 100: 0.05f * 100.0 is slightly
        // more than 5.
        EXPECT_NEAR(read[k.key](), k.fallback, 1e-4);
        // Stored as the other type, the value is not seen, and a warning says so.
        Store(k, Other(k), true);
        log.Clear();
        tuning->Init();
        EXPECT_NEAR(read[k.key](), k.fallback, 1e-4);
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, std::string(k.key)), 1);
        // Text is refused as well, even when it spells a number: the stored type decides, not
        // whether the value could be converted.
        prefs.SetString(k.key, "3");
        log.Clear();
        tuning->Init();
        EXPECT_NEAR(read[k.key](), k.fallback, 1e-4);
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, std::string(k.key)), 1);
        // Stored as the table says, it is.
        Store(k, Other(k));
        tuning->Init();
        EXPECT_NEAR(read[k.key](), Other(k), 1e-3);
    }
    // Every table key was found in the map above, so equal sizes mean the reverse too: no getter
    // listed in Read() lacks a table entry.
    EXPECT_EQ(seen.size(), read.size());
    EXPECT_EQ(FindTuningKey("Stage"), nullptr);
}

TEST_F(TuningKeysTest, StoredValuesOutOfRangeFallBackWithOneWarning) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Row {
        std::string_view key;
        float stored;
    };
    // 16 is one below the smallest soldier count the text test accepts. The nan rows matter
    // because every ordered comparison with nan is false, so a check that only asks "below min or
    // above max" would let it through.
    for (Row r : {Row{"MaxBattleFieldCount", 2147483647.0f}, Row{"MaxBattleFieldCount", 0},
                  Row{"MaxBattleFieldCount", 16}, Row{"BurningMaxGenerateCount", 2147483647.0f},
                  Row{"SoliderGenerateCost", -5}, Row{"SoliderHp", nan}, Row{"SoliderHp", -200},
                  Row{"CanonHp", inf}, Row{"EnemySoliderDelayOffenceSec", 1e30f},
                  Row{"EnemySoliderDelayOffenceSec", nan}, Row{"BurningGenerateCost", 101}}) {
        SCOPED_TRACE(std::string(r.key) + " " + std::to_string(r.stored));
        // The lookup is dereferenced unchecked, so each row's key has to be in the table.
        const TuningKey& k = *FindTuningKey(r.key);
        prefs.DeleteAll();
        Store(k, r.stored);
        log.Clear();
        tuning->Init();
        EXPECT_NEAR(Read()[r.key](), k.fallback, 1e-4);
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, std::string(r.key)), 1);
    }
    // Three columns of the largest count stay small; nan seconds give no delay.
    prefs.SetInt("MaxBattleFieldCount", 500);
    prefs.SetInt("MultipleColumnsSoliderGenerate", 1);
    prefs.SetFloat("EnemySoliderDelayOffenceSec", nan);
    tuning->Init();
    // The stored 500 is in range by itself, and the columns switch then multiplies it: 500 * 3 =
    // 1500.
    EXPECT_EQ(tuning->soliderMaxBattleFieldCount(), 1500);
    EXPECT_EQ(tuning->delaySoloderOffenceFramePerSec(), 0);
}

TEST_F(TuningKeysTest, AStoredStageThatIsNoStagePlaysStageOne) {
    // 12 is one past the last stage accepted below, 11. The smallest int is written as a
    // subtraction because 2147483648 does not fit an int literal.
    for (int stored : {0, -3, 12, -2147483647 - 1, 2147483647}) {
        prefs.SetInt("Stage", stored);
        log.Clear();
        // No Init runs between the store and this call, so stageNum has to look at the prefs
        // itself. The creative level below is read after an Init.
        EXPECT_EQ(tuning->stageNum(), 1) << stored;
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "Stage"), 1) << stored;
    }
    prefs.SetInt("Stage", 11);
    EXPECT_EQ(tuning->stageNum(), 11);
    for (int stored : {0, 5, -1}) {
        prefs.SetInt("CreativeStage", stored);
        log.Clear();
        tuning->Init();
        EXPECT_EQ(tuning->creativeStageLevel(), 1) << stored;
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "CreativeStage"), 1) << stored;
    }
    prefs.SetInt("CreativeStage", 4);
    tuning->Init();
    EXPECT_EQ(tuning->creativeStageLevel(), 4);
}

TEST(TuningValueTextTest, AcceptsOnlyNumbersOfTheKeysTypeInRange) {
    struct Row {
        std::string_view key, text;
        bool accepted;
        double value;
    };
    // The value column counts only for accepted rows. An integer key refuses a fraction (5.5) and
    // a number too large for an int (99999999999) instead of rounding or wrapping it.
    const Row rows[] = {
        {"SoliderHp", "250", true, 250},
        {"SoliderHp", "150.5", true, 150.5},
        {"SoliderHp", "abc", false, 0},
        {"SoliderHp", "nan", false, 0},
        {"SoliderHp", "inf", false, 0},
        {"SoliderHp", "-200", false, 0},
        {"SoliderHp", "0", false, 0},
        {"SoliderHp", "", false, 0},
        {"SoliderHp", "20x", false, 0},
        {"SoliderGenerateCost", "7", true, 7},
        {"SoliderGenerateCost", "5.5", false, 0},
        {"SoliderGenerateCost", "99999999999", false, 0},
        {"MaxBattleFieldCount", "100000", false, 0},
        {"MaxBattleFieldCount", "500", true, 500},
        {"MaxBattleFieldCount", "17", true, 17},  // fewer soldiers run out of effects
        {"MaxBattleFieldCount", "16", false, 0},
        {"BurningMaxGenerateCount", "2147483647", false, 0},
        {"EnemySoliderDelayOffenceSec", "1e30", false, 0},
        {"EnemySoliderDelayOffenceSec", "0.25", true, 0.25},
        {"SoliderMoveToCastle", "1", true, 1},
        {"SoliderMoveToCastle", "2", false, 0},
        // Just past a bound as written, though the nearest float is the bound itself.
        {"SoliderHp", "0.99999999", false, 0},
        {"CanonHp", "100000.001", false, 0},
        {"EnemySoliderDelayOffenceSec", "600.00001", false, 0},
        {"EnemySoliderDelayOffenceSec", "-0.000000001", false, 0},
        {"SoliderHp", "1", true, 1},
        {"CanonHp", "100000", true, 100000},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.key) + "=" + std::string(r.text));
        const TuningKey& k = *FindTuningKey(r.key);
        if (!r.accepted) {
            // Caught by hand because the message is examined too. An exception of another type
            // leaves the test body and fails the test.
            try {
                ParseTuningValue(k, r.text);
                ADD_FAILURE() << "accepted";
            } catch (const std::invalid_argument& e) {
                // One line that names the key and what it got.
                const std::string what = e.what();
                EXPECT_EQ(what.find('\n'), std::string::npos);
                EXPECT_NE(what.find(std::string(r.key)), std::string::npos) << what;
                // The quotes tie the match to the echoed input; a bare 0 could be found inside
                // some other number in the message.
                EXPECT_NE(what.find("\"" + std::string(r.text) + "\""), std::string::npos) << what;
            }
            continue;
        }
        auto v = ParseTuningValue(k, r.text);
        // The variant must hold the key's own type, since 250 given as the wrong alternative would
        // still pass the numeric comparison below.
        ASSERT_EQ(std::holds_alternative<float>(v), k.isFloat());
        EXPECT_NEAR(std::visit([](auto x) { return static_cast<double>(x); }, v), r.value, 1e-6);
    }
}

}  // namespace
}  // namespace HC
