// The analytics record on disk: one JSON object a line, with the event's name, its typed
// parameters in order and the time; nothing while collection is off.
#include "services/platform/desktop_analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "support/temp_assets.h"

using namespace ThirdParty;

namespace {

// Gives each test a temporary directory and a recorder that writes into it. Members are built in
// the order they are declared, so dir must stay before file, and file before analytics; they are
// torn down in reverse, so the recorder goes before its directory.
class DesktopAnalyticsTest : public ::testing::Test {
  protected:
    /// The file's lines (the last one ended by a newline, as every line must be).
    std::vector<std::string> Lines() const {
        std::ifstream in(file, std::ios::binary);
        // A file that could not be opened yields no characters, so a missing file and an empty one
        // both end in the early return below, which also keeps back() off an empty string.
        std::string all((std::istreambuf_iterator<char>(in)), {});
        std::vector<std::string> lines;
        if (all.empty()) return lines;
        EXPECT_EQ(all.back(), '\n');
        // Cuts the text at each newline: "a\nb\n" gives "a" and "b", and start ends at 4, the size
        // of the text.
        for (size_t start = 0, end; start < all.size(); start = end + 1) {
            end = all.find('\n', start);
            lines.push_back(all.substr(start, end - start));
        }
        return lines;
    }

    testsupport::TempDir dir;
    // The "record" directory is not created here, so lines can appear only if the recorder makes
    // it.
    std::filesystem::path file = dir.path() / "record" / "analytics.jsonl";
    DesktopAnalytics analytics{file};
};

TEST_F(DesktopAnalyticsTest, EachEventIsOneObjectLineWithTypedParametersInOrder) {
    // The values are spelled as int64_t and std::string so that each parameter holds exactly the
    // type whose name is expected in the record.
    analytics.LogEvent("level_end", {{"level_name", std::string("3")},
                                     {"level_number", int64_t{3}},
                                     {"play_count", int64_t{2}},
                                     {"is_clear", int64_t{1}},
                                     {"ratio", 0.25}});
    // A text with a line break inside still takes one line.
    analytics.LogEvent("dad_play_interstitial", {{"ad_type", std::string("retry\nplay")}});
    analytics.LogEvent("level_start", {});

    const std::vector<std::string> lines = Lines();
    // Fatal on failure, because the checks below index the first three events.
    ASSERT_EQ(lines.size(), 3u);
    std::vector<nlohmann::json> events;
    for (const std::string& line : lines) {
        nlohmann::json event = nlohmann::json::parse(line);
        ASSERT_TRUE(event.is_object()) << line;
        EXPECT_EQ(event.size(), 3u) << line;  // event, parameters, time
        // A missing time reads as "" and fails the match. A fitting one looks like
        // 2024-03-14T12:00:00.123Z, with exactly three digits of milliseconds.
        EXPECT_TRUE(std::regex_match(event.value("time", ""),
                                     std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")))
            << line;
        events.push_back(std::move(event));
    }
    EXPECT_EQ(events[0]["event"], "level_end");
    EXPECT_EQ(events[0]["parameters"], nlohmann::json::parse(R"([
        {"name": "level_name", "type": "string", "value": "3"},
        {"name": "level_number", "type": "integer", "value": 3},
        {"name": "play_count", "type": "integer", "value": 2},
        {"name": "is_clear", "type": "integer", "value": 1},
        {"name": "ratio", "type": "floating", "value": 0.25}])"));
    // The JSON library treats 3 and 3.0 as equal, so the comparison above cannot tell an integer
    // from a float; these two lines can.
    EXPECT_TRUE(events[0]["parameters"][1]["value"].is_number_integer());
    EXPECT_TRUE(events[0]["parameters"][4]["value"].is_number_float());
    EXPECT_EQ(events[1]["parameters"][0]["value"], "retry\nplay");
    EXPECT_EQ(events[2]["event"], "level_start");
    EXPECT_EQ(events[2]["parameters"], nlohmann::json::array());
}

TEST_F(DesktopAnalyticsTest, NothingIsWrittenWhileCollectionIsOff) {
    analytics.SetAnalyticsCollectionEnabled(false);
    analytics.LogEvent("level_start", {{"level_number", int64_t{1}}});
    EXPECT_FALSE(analytics.collectionEnabled());
    // Not even an empty file may be left behind.
    EXPECT_FALSE(std::filesystem::exists(file));

    analytics.SetAnalyticsCollectionEnabled(true);
    analytics.LogEvent("level_start", {{"level_number", int64_t{2}}});
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    // The single line holds 2, so the event refused earlier was dropped, not kept back and written
    // once collection came on.
    EXPECT_EQ(nlohmann::json::parse(lines[0])["parameters"][0]["value"], 2);
}

}  // namespace
