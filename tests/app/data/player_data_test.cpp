/*
 * Checks how player values map onto the engine's preferences, usually by writing on one side and
 * reading on the other, so that key names and stored forms are pinned too. Data works with
 * DataType keys, while StaticValues adds the language choice, the play records and values of its
 * own. Neither takes an engine argument, so an engine has to exist before the first call; the
 * fixture builds a new one for each test. The last test uses a preferences file to see when writes
 * reach the disk.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/data/data.h"
#include "app/data/gdpr_check_state.h"
#include "app/data/static_values.h"
#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "services/analytics/send_event.h"
#include "support/temp_assets.h"

using namespace HyperCasualTemplate;

namespace {

// The assets are declared before the engine, so they are in place when it is built and outlive it.
// No preferences file is named, so a test starts with nothing stored.
class PlayerDataTest : public ::testing::Test {
  protected:
    testsupport::TempAssets assets;
    engine::Engine eng{engine::EngineOptions{}};
};

TEST_F(PlayerDataTest, AFreshInstallReadsEveryDefault) {
    eng.application().systemLanguage("Japanese");
    EXPECT_TRUE(Data::IsSoundOn());
    EXPECT_TRUE(Data::IsVibrationOn());
    EXPECT_EQ(Data::Seed(), "0");
    EXPECT_EQ(Data::CurrentLevel(), 1);
    EXPECT_FALSE(Data::GetValue<bool>(DataType::GdprAnalyticsSupport));
    EXPECT_FALSE(Data::GetValue<bool>(DataType::GdprAdvertising));
    EXPECT_EQ(static_cast<GdprCheckState>(Data::GetValue<int>(DataType::GdprCheckState)),
              GdprCheckState::NotRead);
    EXPECT_EQ(StaticValues::CurrentLanguage(), SystemLanguage::Japanese);  // the device's
    EXPECT_TRUE(StaticValues::PlayData().details.empty());
    EXPECT_EQ(StaticValues::Seed(), "0");
    EXPECT_EQ(StaticValues::CurrentLevel(), 1);
    EXPECT_EQ(StaticValues::ThirdPartyManager(), nullptr);
    // No key has panel data of its own, so each one answers with the shared defaults, 100 and an
    // empty name.
    for (DataType key : kAllDataTypes) {
        EXPECT_EQ(ThirdParty::GetSortPriority(key), 100) << DataTypeName(key);
        EXPECT_EQ(ThirdParty::GetDisplayName(key), "") << DataTypeName(key);
    }
}

TEST_F(PlayerDataTest, ValuesAreStoredByTheirKind) {
    Data::IsSoundOn(false);
    // Switches are stored as 0 or 1, so the fallback -1 can only come from a missing key.
    EXPECT_EQ(eng.prefs().GetInt("IsSoundOn", -1), 0);
    EXPECT_FALSE(Data::IsSoundOn());
    Data::SetValue(DataType::CurrentLevel, int64_t{7});
    EXPECT_EQ(eng.prefs().GetInt("CurrentLevel"), 7);
    Data::SetValue(DataType::Seed, std::string("abc"));
    EXPECT_EQ(eng.prefs().GetString("Seed"), "abc");
    Data::SetValue(DataType::GdprAdvertising, true);
    EXPECT_EQ(eng.prefs().GetInt("GdprAdvertising"), 1);
    eng.prefs().SetInt("GdprCheckState", 2);
    EXPECT_EQ(static_cast<GdprCheckState>(Data::GetValue<int>(DataType::GdprCheckState)),
              GdprCheckState::Agree);
    try {
        // A default-built BoxedValue holds none of the kinds that can be stored, so the write
        // throws instead of storing something empty.
        Data::SetValue(DataType::Seed, ThirdParty::BoxedValue{});
        FAIL() << "expected a GameError";
    } catch (const engine::GameError& e) {
        EXPECT_STREQ(e.what(), "The type of the value is an unsupported type.");
    }
}

TEST_F(PlayerDataTest, AStoredLanguageWinsOverTheDevices) {
    eng.application().systemLanguage("Japanese");
    // 10 is the stored number for English; Japanese is written as 22 below.
    eng.prefs().SetInt("CurrentLanguage", 10);
    EXPECT_EQ(StaticValues::CurrentLanguage(), SystemLanguage::English);
    // The notifier reads the same choice through the services' own helper.
    EXPECT_EQ(ThirdParty::CurrentLanguage(eng), SystemLanguage::English);
    // The services keep their own constant for this key. If the two names drifted apart, the
    // notifier would miss the player's choice.
    EXPECT_EQ(std::string(ThirdParty::kCurrentLanguageKey),
              std::string(DataTypeName(DataType::CurrentLanguage)));
    StaticValues::CurrentLanguage(SystemLanguage::Japanese);
    EXPECT_EQ(eng.prefs().GetInt("CurrentLanguage"), 22);
}

TEST_F(PlayerDataTest, PlayRecordsHaveTheirJsonForm) {
    PlayData data = StaticValues::PlayData();
    data.details.push_back({1, 1});
    // The getter returns a copy, so a changed record counts only once it is handed back whole.
    StaticValues::PlayData(data);
    EXPECT_EQ(eng.prefs().GetString("VUD.PlayData"), R"({"details":[{"Level":1,"PlayCount":1}]})");
    PlayData copy = StaticValues::PlayData();
    copy.details[0].PlayCount = 9;  // a fresh copy: the store is unchanged
    EXPECT_EQ(StaticValues::PlayData().details[0].PlayCount, 1);
}

TEST_F(PlayerDataTest, ABrokenPlayRecordTextReadsAsNoneAndIsReplaced) {
    // This is valid JSON of the wrong shape, with text where the list belongs, so parsing alone
    // would not catch it.
    eng.prefs().SetString("VUD.PlayData", R"({"details": "lost"})");
    engine::LogCapture log;
    PlayData data = StaticValues::PlayData();
    EXPECT_TRUE(data.details.empty());
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "VUD.PlayData"), 1);
    data.details.push_back({2, 0});
    StaticValues::PlayData(data);
    EXPECT_EQ(eng.prefs().GetString("VUD.PlayData"), R"({"details":[{"Level":2,"PlayCount":0}]})");
}

TEST(PlayerDataSaveTest, DataSavesAtOnceWhileSeedAndCurrentLevelWait) {
    testsupport::TempAssets assets;
    testsupport::TempDir dir;
    engine::EngineOptions options;
    options.prefsFile = dir.path() / "prefs.json";
    engine::Engine eng{options};
    // Reads the file afresh on each call; a file that does not exist yet gives empty text.
    auto fileText = [&] {
        std::ifstream in(options.prefsFile);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    };
    StaticValues::Seed("s-1");
    StaticValues::CurrentLevel(4);
    // Both setters above changed only the values in memory. This level has the key current_level,
    // apart from the CurrentLevel key that Data uses.
    EXPECT_EQ(fileText().find("current_level"), std::string::npos);
    // This setter saves at once, and a save writes the whole store, so the waiting values reach
    // the file with it.
    Data::IsVibrationOn(false);
    std::string saved = fileText();
    EXPECT_NE(saved.find("IsVibrationOn"), std::string::npos);
    EXPECT_NE(saved.find("current_level"), std::string::npos);  // went with the next save
}

}  // namespace
