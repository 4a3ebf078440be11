// The debug panel's font has a glyph for every character of every name the panel shows: the
// Japanese names of the options are the code's, not the assets', and showed as "?".
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>  // ImTextCharFromUtf8

#include <cstdlib>
#include <string>

#include "app/debug/debug_options.h"
#include "client_fixture.h"

namespace {

using namespace clienttest;

TEST(DebugPanelFont, EveryCharacterOfEveryOptionNameHasAGlyph) {
    UseHeadlessDevices();
    testsupport::TempDir data;
    setenv("INKFRONT_DATA_DIR", data.path().c_str(), 1);
    inkfront::client::ClientOptions options;
    options.window.width = 270;
    options.window.height = 480;
    options.frames = 1;
    {
        inkfront::client::GameClient client(options);
        client.ScriptedFrame();
        ImFont* font = ImGui::GetIO().FontDefault;
        ASSERT_NE(font, nullptr);
        int japanese = 0;
        for (const auto& option : HyperCasualTemplate::DebugOptions::Current().Options()) {
            const std::string& name = option.displayName.empty() ? option.name : option.displayName;
            for (const char* s = name.c_str(); *s;) {
                unsigned int c = 0;
                s += ImTextCharFromUtf8(&c, s, nullptr);
                japanese += c >= 0x3000;
                EXPECT_NE(font->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr)
                    << name << ": U+" << std::hex << c;
            }
        }
        EXPECT_GT(japanese, 0);
    }
    unsetenv("INKFRONT_DATA_DIR");
}

}  // namespace
