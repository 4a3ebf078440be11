/*
 * Checks the play count records as JSON text and as a stored preference. Unusable text reads as no
 * records with a warning, and the next store replaces it.
 */
#include "services/analytics/play_data.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/prefs.h"

using namespace ThirdParty;

namespace {

TEST(PlayDataTest, RoundTripsThroughItsJsonForm) {
    PlayData data;
    data.details = {{1, 1}, {2, 0}};
    // The exact text matters, since it is the stored form: compact, with Level before PlayCount.
    EXPECT_EQ(data.ToJson(),
              R"({"details":[{"Level":1,"PlayCount":1},{"Level":2,"PlayCount":0}]})");
    EXPECT_EQ(PlayData::FromJson(data.ToJson()).details, data.details);
    // Find returns a pointer, null for a level without a record.
    ASSERT_NE(data.Find(2), nullptr);
    EXPECT_EQ(data.Find(3), nullptr);
}

TEST(PlayDataTest, TextThatIsNotTheRecordShapeReadsAsNoRecords) {
    for (const char* text :
         {"not json", "[]", R"({"rows": []})", R"({"details": {}})",
          R"({"details": [{"Level": "one", "PlayCount": 1}]})", R"({"details": [{"Level": 1}]})",
          R"({"details": [{"Level": 1, "PlayCount": 99999999999}]})"}) {
        SCOPED_TRACE(text);
        // A fresh capture for each text keeps the count at one warning. The last text has a count
        // too large for 32 bits.
        engine::LogCapture log;
        EXPECT_TRUE(PlayData::FromJson(text).details.empty());
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "VUD.PlayData"), 1);
    }
    engine::LogCapture log;
    EXPECT_TRUE(PlayData::FromJson("").details.empty());  // nothing stored yet: no warning
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST(PlayDataTest, ABrokenStoredTextIsReplacedAtTheNextStore) {
    engine::Prefs prefs;
    prefs.SetString(kPlayDataKey, "{broken");
    // Loading damaged text succeeds with an empty record, so callers can simply add to it.
    PlayData data = LoadPlayData(prefs);
    EXPECT_TRUE(data.details.empty());
    data.details.push_back({4, 1});
    StorePlayData(prefs, data);
    EXPECT_EQ(prefs.GetString(kPlayDataKey), R"({"details":[{"Level":4,"PlayCount":1}]})");
}

}  // namespace
