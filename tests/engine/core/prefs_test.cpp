#include "engine/core/prefs.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "support/temp_assets.h"

using namespace engine;

namespace {

TEST(PrefsTest, TypedValuesDefaultsAndDeletion) {
    testsupport::TempDir dir;
    auto file = dir.path() / "prefs.json";
    {
        Prefs p(file);
        EXPECT_EQ(p.GetInt("Stage", 1), 1);
        p.SetInt("Stage", 4);
        p.SetFloat("Volume", 0.5f);
        p.SetString("Name", "ink \"front\"");
        EXPECT_EQ(p.GetFloat("Stage", -1.0f), -1.0f);  // a value of another type reads as absent
        ASSERT_TRUE(p.Save());
    }
    Prefs q(file);
    EXPECT_EQ(q.GetInt("Stage"), 4);
    EXPECT_FLOAT_EQ(q.GetFloat("Volume"), 0.5f);
    EXPECT_EQ(q.GetString("Name"), "ink \"front\"");
    q.DeleteKey("Stage");
    EXPECT_FALSE(q.HasKey("Stage"));
    q.DeleteAll();
    EXPECT_FALSE(q.HasKey("Name"));
}

TEST(PrefsTest, CrashBetweenWriteAndRenameKeepsTheOldFile) {
    testsupport::TempDir dir;
    auto file = dir.path() / "prefs.json";
    {
        Prefs p(file);
        p.SetInt("ClearStageLevel", 7);
        ASSERT_TRUE(p.Save());
    }
    {
        Prefs p(file);
        p.SetInt("ClearStageLevel", 8);
        p.SetBeforeRenameHook([] { throw std::runtime_error("simulated crash"); });
        EXPECT_THROW(p.Save(), std::runtime_error);
    }
    LogCapture log;
    Prefs after(file);
    EXPECT_EQ(after.GetInt("ClearStageLevel"), 7);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST(PrefsTest, CorruptFileGivesDefaultsAWarningAndABackup) {
    testsupport::TempDir dir;
    auto file = dir.path() / "prefs.json";
    // The last two: a number beyond a double, a float beyond a float.
    for (const char* text : {"{\"Stage\": {\"i\": 3", "[1, 2]", "{\"Stage\": 3}", "4e444",
                             "{\"Stage\": {\"f\": 1e39}}"}) {
        std::ofstream(file) << text;
        LogCapture log;
        Prefs p(file);
        EXPECT_EQ(p.GetInt("Stage", 1), 1) << text;
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << text;
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.json.corrupt-1"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.json.corrupt-3"));
}

TEST(PrefsTest, MemoryOnlyStoreSavesNothing) {
    Prefs p;
    p.SetInt("a", 1);
    EXPECT_TRUE(p.Save());
    EXPECT_FALSE(p.file().has_value());
}

}  // namespace
