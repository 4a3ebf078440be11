// Test entry point: quiet engine log on stderr unless INKFRONT_TEST_LOG is set, and a data
// folder of the test program's own, so that no test writes into the user's.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("INKFRONT_TEST_LOG")) engine::Log::SetStderr(false);
    std::string dataDir =
        (std::filesystem::temp_directory_path() / "inkfront-test-XXXXXX").string();
    if (!::mkdtemp(dataDir.data())) return 1;
    ::setenv("INKFRONT_DATA_DIR", dataDir.c_str(), 1);
    const int result = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    return result;
}
