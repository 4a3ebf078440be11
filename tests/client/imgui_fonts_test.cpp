// The UI's fonts are read by the game, as regular files only: a FIFO or a folder where a font
// should be is never waited on and leaves that font out with one warning.
#include <gtest/gtest.h>
#include <imgui.h>
#include <sys/stat.h>

#include <filesystem>

#include "client/ui/imgui_layer.h"
#include "engine/core/log.h"
#include "support/temp_assets.h"

namespace inkfront::client {
namespace {

class ImGuiFontsTest : public ::testing::Test {
  protected:
    ImGuiFontsTest() { ImGui::CreateContext(); }
    ~ImGuiFontsTest() override { ImGui::DestroyContext(); }
    testsupport::TempDir dir;
};

TEST_F(ImGuiFontsTest, WhatIsNoRegularFileIsLeftOutWithOneWarning) {
    const std::filesystem::path fifo = dir.path() / "font.ttf";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::filesystem::path folder = dir.path() / "folder.ttf";
    std::filesystem::create_directories(folder);
    struct Case {
        std::filesystem::path file;
        const char* said;
    };
    for (const Case& c : {Case{fifo, "not a regular file"}, Case{folder, "not a regular file"},
                          Case{dir.path() / "absent.ttf", "missing"}}) {
        engine::LogCapture log;
        // ImGui's own loader would wait for the FIFO's writer, and stop the program on a folder.
        EXPECT_EQ(AddFontFile(c.file, 16, ImFontConfig{}, nullptr, "drawn without it"), nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << c.file;
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "font " + c.file.string() + ": " +
                                                                     c.said + "; drawn without it"),
                  1)
            << c.file;
    }
    EXPECT_EQ(ImGui::GetIO().Fonts->Fonts.Size, 0);
}

TEST_F(ImGuiFontsTest, ARegularFontFileIsAddedToTheAtlas) {
    const std::filesystem::path dejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    ASSERT_TRUE(std::filesystem::is_regular_file(dejaVu)) << "scripts/bootstrap installs it";
    engine::LogCapture log;
    ImFont* font = AddFontFile(dejaVu, 16, ImFontConfig{}, nullptr, "drawn without it");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
    EXPECT_NE(pixels, nullptr);
    EXPECT_NE(font->FindGlyphNoFallback('A'), nullptr);
}

}  // namespace
}  // namespace inkfront::client
