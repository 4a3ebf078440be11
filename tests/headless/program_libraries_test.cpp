// The `inkfront` program starts without the window stack: the client (SDL2, OpenGL, the mixer)
// is loaded only by the commands that open a window, never linked.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

/// The shared libraries the dynamic loader maps for the program at its start, one a line.
std::string StartLibraries(const std::filesystem::path& program) {
    // The loader lists them and exits instead of running the program.
    const std::string command = "LD_TRACE_LOADED_OBJECTS=1 '" + program.string() + "' 2>&1";
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
        ::pclose(pipe);
    }
    return out;
}

TEST(ProgramLibrariesTest, TheHeadlessLayersLoadAtStartAndTheWindowStackDoesNot) {
    const std::filesystem::path program = INKFRONT_PROGRAM;
    ASSERT_TRUE(std::filesystem::exists(program)) << program;
    const std::string libraries = StartLibraries(program);
    EXPECT_NE(libraries.find("libinkfront_headless.so"), std::string::npos) << libraries;
    for (const char* windowed : {"libinkfront_client", "libSDL2", "libepoxy", "libGL"})
        EXPECT_EQ(libraries.find(windowed), std::string::npos) << windowed << " in\n" << libraries;
}

}  // namespace
