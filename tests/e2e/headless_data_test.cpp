// A headless run writes nothing of the player's: without a named data folder, what the
// services record goes to a temporary folder of the process's own.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "headless/level_runner.h"
#include "support/scoped_env.h"
#include "support/temp_assets.h"

using namespace inkfront::headless;

namespace {

TEST(HeadlessDataTest, ALevelWithoutADataFolderLeavesHomeUntouched) {
    testsupport::TempDir home;
    testsupport::ScopedUnsetEnv env({"INKFRONT_DATA_DIR", "XDG_DATA_HOME", "HOME"});
    ::setenv("HOME", home.path().c_str(), 1);

    LevelOptions options;
    options.maxFrames = 120;
    IdlePolicy idle;
    LevelResult r = RunLevel(options, idle);
    EXPECT_EQ(r.result, "timeout");
    const char* used = std::getenv("INKFRONT_DATA_DIR");
    ASSERT_NE(used, nullptr);
    const std::filesystem::path folder = used;
    EXPECT_NE(folder.filename().string().rfind("inkfront-headless-", 0), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(folder / "analytics.jsonl"));  // recorded, but there
    EXPECT_TRUE(std::filesystem::is_empty(home.path()));
}

}  // namespace
