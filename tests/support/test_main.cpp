// Test entry point: quiet engine log on stderr unless INKFRONT_TEST_LOG is set.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("INKFRONT_TEST_LOG")) engine::Log::SetStderr(false);
    return RUN_ALL_TESTS();
}
