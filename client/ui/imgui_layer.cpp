/*
 * Owns the ImGui context of one SDL window, from font loading to teardown. The constructor gathers
 * the characters the texts use, loads two fonts limited to them, and creates the renderer last,
 * since that turns the finished atlas into a texture. In each frame events come first, then
 * NewFrame, the UI's own calls and Render.
 */
#include "client/ui/imgui_layer.h"

#include <imgui_impl_sdl.h>

#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string_view>

#include "app/debug/debug_options.h"
#include "client/platform/window.h"
#include "client/ui/imgui_renderer.h"
#include "engine/core/file_read.h"
#include "engine/core/log.h"

namespace inkfront::client {

namespace {

// Debian's font packages; the game still runs (Latin text in ImGui's own font) without them.
constexpr const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kJapaneseFont = "/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf";

// Walks arrays and objects recursively and adds each string value. Iterating an object yields its
// values, so keys are not added; numbers, booleans and null are skipped.
void AddStrings(const nlohmann::json& json, ImFontGlyphRangesBuilder& builder) {
    if (json.is_string()) {
        builder.AddText(json.get_ref<const std::string&>().c_str());
    } else if (json.is_structured()) {
        for (auto& item : json) AddStrings(item, builder);
    }
}

// Merges two fonts into one ImFont. If the Latin file fails, ImGui's built-in font takes its
// place, so the result is not null and the merge below has a font to join.
ImFont* LoadFont(float pixels, const ImWchar* ranges) {
    ImFontConfig config;
    config.OversampleH = 1;
    config.PixelSnapH = true;
    ImFont* font = AddFontFile(kLatinFont, pixels, config, ranges, "ImGui's own font is used");
    if (!font) {
        ImFontConfig fallback;
        fallback.SizePixels = pixels;
        font = ImGui::GetIO().Fonts->AddFontDefault(&fallback);
    }
    // MergeMode adds to the font loaded just before, so no other font may be added in between.
    // Where both files hold a character, the first font's glyph stays.
    ImFontConfig merge = config;
    merge.MergeMode = true;
    AddFontFile(kJapaneseFont, pixels, merge, ranges, "Japanese text will not show");
    return font;
}

}  // namespace

ImFont* AddFontFile(const std::filesystem::path& file, float pixels, const ImFontConfig& config,
                    const ImWchar* ranges, std::string_view without) {
    // Read here rather than by ImGui, whose plain open would wait for ever on a FIFO and whose
    // loader stops the program on a file it cannot take.
    engine::FileText read = engine::ReadFileText(file, kMaxFontBytes);
    using Status = engine::FileText::Status;
    // An empty file is read successfully but holds no font, so it is refused along with the failed
    // reads.
    if (read.status != Status::Read || read.text.empty()) {
        const std::string why = read.status == Status::Missing      ? "missing"
                                : read.status == Status::NotRegular ? "not a regular file"
                                : read.status == Status::TooLarge   ? "too large for a font"
                                : read.status == Status::Read
                                    ? "empty"
                                    : "cannot be read (" + read.reason + ")";
        engine::Log::Warning("font " + file.string() + ": " + why + "; " + std::string(without));
        return nullptr;
    }
    // The atlas keeps the bytes and frees them with ImGui's allocator.
    void* data = IM_ALLOC(read.text.size());
    std::memcpy(data, read.text.data(), read.text.size());
    // The caller's config is const, so the ownership flag is set on a copy. The cast to int below
    // cannot overflow: kMaxFontBytes is 67,108,864.
    ImFontConfig owned = config;
    owned.FontDataOwnedByAtlas = true;
    return ImGui::GetIO().Fonts->AddFontFromMemoryTTF(data, static_cast<int>(read.text.size()),
                                                      pixels, &owned, ranges);
}

ImVector<ImWchar> CollectGlyphRanges(const std::filesystem::path& assetRoot) {
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(ImGui::GetIO().Fonts->GetGlyphRangesDefault());
    // Pairs of first and last code point, ended by 0: kana with CJK punctuation, then the
    // half-width and full-width forms.
    static const ImWchar kana[] = {0x3000, 0x30FF, 0xFF00, 0xFFEF, 0};
    builder.AddRanges(kana);
    // The debug panel's names are the code's, not the assets'.
    for (const auto& option : HyperCasualTemplate::DebugOptions::Current().Options()) {
        builder.AddText(option.name.c_str());
        builder.AddText(option.displayName.c_str());
        for (const std::string& choice : option.choices) builder.AddText(choice.c_str());
    }
    std::error_code error;
    // The error-code overloads end the walk instead of throwing, so a missing folder still leaves
    // the ranges added above.
    for (auto it = std::filesystem::recursive_directory_iterator(assetRoot, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        std::ifstream in(it->path());
        // With exceptions turned off, malformed JSON gives a discarded value and that file is
        // skipped.
        auto json = nlohmann::json::parse(in, nullptr, false);
        if (!json.is_discarded()) AddStrings(json, builder);
    }
    ImVector<ImWchar> ranges;
    // Joins neighbouring characters into pairs and appends the 0: A, B and E alone would give A-B,
    // E-E, 0.
    builder.BuildRanges(&ranges);
    return ranges;
}

ImGuiLayer::ImGuiLayer(Window& window, const std::filesystem::path& assetRoot) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the panel's layout is not worth a file in the user's folder
    ImGui::StyleColorsDark();

    // Needs the context created above. The atlas keeps a pointer to this list rather than a copy,
    // hence the member.
    _glyphRanges = CollectGlyphRanges(assetRoot);
    _uiFont = LoadFont(kUiFontPixels, _glyphRanges.Data);
    _panelFont = LoadFont(kPanelFontPixels, _glyphRanges.Data);
    // Without this the first font added, the large UI font, would be the default.
    io.FontDefault = _panelFont;

    ImGui_ImplSDL2_InitForOpenGL(window.handle(), window.context());
    _renderer = std::make_unique<ImGuiRenderer>();
}

// Runs in reverse order of creation: the backend's shutdown still needs the ImGui context.
ImGuiLayer::~ImGuiLayer() {
    _renderer.reset();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void ImGuiLayer::ProcessEvent(const SDL_Event& event) {
    ImGui_ImplSDL2_ProcessEvent(&event);
}

// The SDL backend goes first, as it fills in the display size, time and mouse state that
// ImGui::NewFrame reads.
void ImGuiLayer::NewFrame() {
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

// ImGui::Render closes the frame and builds the draw data, which stays valid until the next
// NewFrame.
void ImGuiLayer::Render() {
    ImGui::Render();
    _renderer->Render(*ImGui::GetDrawData());
}

// ImGui updates both capture flags in NewFrame, so the answer is as of the latest frame begun.
bool ImGuiLayer::WantsMouse() const {
    return ImGui::GetIO().WantCaptureMouse;
}
bool ImGuiLayer::WantsKeyboard() const {
    return ImGui::GetIO().WantCaptureKeyboard;
}

}  // namespace inkfront::client
