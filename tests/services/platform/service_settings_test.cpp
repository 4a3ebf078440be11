/*
 * Checks LoadServiceSettings on a JSON asset written to a temporary root. A wrong value must raise
 * an AssetError that names the file, the path to the value and what was expected there; right
 * values must arrive in the settings. Messages are compared whole, so their wording and the ranges
 * they print cannot change without changing this table.
 */
#include "services/platform/service_settings.h"

#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "support/temp_assets.h"

namespace ThirdParty {
namespace {

TEST(ServiceSettingsTest, BadValuesNameTheFileAndPath) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Several values sit just outside their range: 0 where the least is 1, and 4294967296 where
    // the most is 4294967295. 9223372036854775808 does not fit an int64_t and must still get the
    // ordinary range message. Positions in a list count from 0, so "/ads/tips/1" is the second
    // tip.
    const Case cases[] = {
        {R"({"remoteConfig": {"connectTimeoutSeconds": 1e39}})",
         "/remoteConfig/connectTimeoutSeconds: expected a number from 0.001 to 600"},
        {R"({"remoteConfig": {"maxResponseBytes": 0}})",
         "/remoteConfig/maxResponseBytes: expected a whole number from 1 to 16777216"},
        {R"({"remoteConfig": {"maxResponseBytes": 9223372036854775808}})",
         "/remoteConfig/maxResponseBytes: expected a whole number from 1 to 16777216"},
        {R"({"ads": {"seed": 4294967296}})",
         "/ads/seed: expected a whole number from 0 to 4294967295"},
        {R"({"ads": {"fillRate": -0.1}})", "/ads/fillRate: expected a number from 0 to 1"},
        {R"({"ads": {"tips": ["a", 2]}})", "/ads/tips/1: expected a string"},
        {R"({"ads": []})", "/ads: expected an object"},
        {R"({"notifications": {"desktopNotifier": 1}})",
         "/notifications/desktopNotifier: expected a string"},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so one case's file is gone before the next is written.
        testsupport::TempAssets assets;
        assets.Write(kServiceSettingsAsset, c.json);
        engine::Resources resources;
        try {
            LoadServiceSettings(resources);
            // Reached only when loading did not throw; without it an accepted bad value would pass
            // unnoticed.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const engine::AssetError& e) {
            EXPECT_EQ(std::string(e.what()),
                      (assets.root() / kServiceSettingsAsset).string() + ": " + c.message);
        }
    }
}

TEST(ServiceSettingsTest, GoodValuesAreRead) {
    testsupport::TempAssets assets;
    assets.Write(kServiceSettingsAsset, R"({"remoteConfig": {"maxResponseBytes": 4096},
        "ads": {"seed": 4294967295, "fillRate": 0.5, "tips": ["a", "b"]}})");
    engine::Resources resources;
    const ServiceSettings s = LoadServiceSettings(resources);
    EXPECT_EQ(s.remoteConfig.maxResponseBytes, 4096);
    // The largest seed allowed, and too large for a signed 32-bit integer; one more is refused in
    // the table above.
    EXPECT_EQ(s.ads.seed, 4294967295u);
    EXPECT_FLOAT_EQ(s.ads.fillRate, 0.5f);
    EXPECT_EQ(s.ads.tips, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace ThirdParty
