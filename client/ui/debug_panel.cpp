/*
 * Draws the debug window and the paused banner through Dear ImGui. Draw prints the frame and scene
 * figures, then walks the current debug options and gives each a widget that suits its kind. No
 * value is kept here between frames: it is read through the option's get, shown, and written back
 * through set only when the user changed it. Both drawing methods need an ImGui frame already
 * begun.
 */
#include "client/ui/debug_panel.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <string>

#include "app/debug/debug_options.h"
#include "client/frame_stats.h"
#include "client/render/scene_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"

namespace inkfront::client {

namespace {

using HyperCasualTemplate::DebugOption;
using HyperCasualTemplate::DebugOptionKind;
using HyperCasualTemplate::DebugValue;

/// One option's widget; a change is written through the option at once. The name stands on a
/// line of its own, wrapped, and the widget takes the panel's width below it: a long name fits
/// whatever the panel's width.
void OptionWidget(const DebugOption& option) {
    // Options without a display name fall back to their code name.
    const char* name =
        option.displayName.empty() ? option.name.c_str() : option.displayName.c_str();
    // An action has no value to show, so it returns before get is called. The width -FLT_MIN
    // stretches the button to the panel's right edge.
    if (option.kind == DebugOptionKind::Action) {
        if (ImGui::Button(name, {-FLT_MIN, 0})) option.invoke();
        return;
    }
    // The "%s" keeps a percent sign in a name from being taken as a format.
    ImGui::TextWrapped("%s", name);
    ImGui::SetNextItemWidth(-FLT_MIN);
    // The ## prefix hides the label and leaves only an ID. It is the same for every option, so the
    // caller must push an ID of its own around each widget.
    const char* label = "##value";
    DebugValue value = option.get();
    bool changed = false;
    switch (option.kind) {
        case DebugOptionKind::Bool: {
            // In each case std::get throws if the value's type does not match the kind;
            // DebugOptionsSections catches and logs that.
            bool v = std::get<bool>(value);
            if ((changed = ImGui::Checkbox(label, &v))) value = v;
            break;
        }
        case DebugOptionKind::Int: {
            int v = std::get<int32_t>(value);
            // A slider needs both ends of the range; with one or none the number is typed instead,
            // with buttons that move it by the step, or by 1.
            if (option.min && option.max)
                changed = ImGui::SliderInt(label, &v, static_cast<int>(*option.min),
                                           static_cast<int>(*option.max));
            else
                changed =
                    ImGui::InputInt(label, &v, option.step ? static_cast<int>(*option.step) : 1);
            if (changed) value = static_cast<int32_t>(v);
            break;
        }
        case DebugOptionKind::Float: {
            float v = std::get<float>(value);
            // Without a step the 0 passed here leaves out the plus and minus buttons.
            if (option.min && option.max)
                changed = ImGui::SliderFloat(label, &v, *option.min, *option.max);
            else
                changed = ImGui::InputFloat(label, &v, option.step.value_or(0.0f));
            if (changed) value = v;
            break;
        }
        case DebugOptionKind::Choice: {
            int v = std::get<int32_t>(value);
            // An index outside the choices shows an empty preview instead of reading past the
            // list.
            const char* current = v >= 0 && v < static_cast<int>(option.choices.size())
                                      ? option.choices[v].c_str()
                                      : "";
            if (ImGui::BeginCombo(label, current)) {
                for (int i = 0; i < static_cast<int>(option.choices.size()); ++i)
                    if (ImGui::Selectable(option.choices[i].c_str(), i == v)) {
                        value = static_cast<int32_t>(i);
                        changed = true;
                    }
                // EndCombo belongs only to a BeginCombo that returned true.
                ImGui::EndCombo();
            }
            break;
        }
        case DebugOptionKind::Text: {
            std::string v = std::get<std::string>(value);
            // Changed becomes true on Enter, not on each key, so half-typed text is not written.
            // ImGui holds the text being edited itself, so reading the old value again each frame
            // does not undo the typing.
            if ((changed = ImGui::InputText(label, &v, ImGuiInputTextFlags_EnterReturnsTrue)))
                value = v;
            break;
        }
        case DebugOptionKind::Action:
            break;
    }
    // Both get and set run outside the BeginCombo pair, so a throw from either leaves no popup
    // open.
    if (changed) option.set(value);
}

/// The debug options grouped by category, in the order the options come (category, sort
/// number). An option that fails is logged and the panel goes on.
void DebugOptionsSections() {
    const auto& options = HyperCasualTemplate::DebugOptions::Current().Options();
    std::string category;
    bool open = false;
    for (const DebugOption& option : options) {
        // A header is drawn where the category differs from the previous option's: A, A, B gives
        // two headers. This relies on the options being sorted, as a category that came back later
        // would get a second header.
        if (option.category != category) {
            category = option.category;
            open = ImGui::CollapsingHeader(category.c_str());
        }
        if (!open) continue;
        // Tells apart the widgets, which share one label, by the option's name.
        ImGui::PushID(option.name.c_str());
        // The try lies inside the ID pair, so PopID also runs after a failure and the ID stack
        // stays balanced.
        try {
            OptionWidget(option);
        } catch (const std::exception& e) {
            engine::Log::Error("debug option " + option.name + ": " + e.what());
        }
        ImGui::PopID();
    }
}

}  // namespace

void DebugPanel::Draw(engine::Engine& engine, const FrameStats& frames, const RenderStats& render) {
    if (!_open) return;
    // Position and size apply only on first use, so the user can move the panel afterwards. Height
    // 0 fits it to its contents.
    ImGui::SetNextWindowPos({8, 8}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({360, 0}, ImGuiCond_FirstUseEver);
    // ImGui clears _open when the close button is pressed. Begin returns false for a collapsed
    // window, and End is still required then.
    if (!ImGui::Begin("Debug (F1)", &_open)) {
        ImGui::End();
        return;
    }
    if (ImGui::CollapsingHeader("Frame", ImGuiTreeNodeFlags_DefaultOpen)) {
        ImGui::Text("logic frame  %.2f ms", frames.tickMs());
        ImGui::Text("drawing      %.2f ms", frames.renderMs());
        ImGui::Text("whole pass   %.2f ms", frames.frameMs());
        ImGui::Text("frame count  %d", engine.frameCount());
        ImGui::Text("time scale   %.2f", engine.timeScale());
    }
    if (ImGui::CollapsingHeader("Scene", ImGuiTreeNodeFlags_DefaultOpen)) {
        ImGui::Text("scene        %s", engine.activeSceneName().c_str());
        ImGui::Text("objects      %d", engine.objectCount());
        ImGui::Text("soldiers     %d own, %d enemy", render.ownSoldiers, render.enemySoldiers);
        ImGui::Text("instances    %d in %d draw calls", render.instances, render.drawCalls);
        auto& screen = engine.GetSystem<engine::ScreenSystem>();
        ImGui::Text("screen       %d x %d", screen.width(), screen.height());
    }
    DebugOptionsSections();
    ImGui::End();
}

// The foreground list lies above all windows and needs no Begin, so the banner shows with the
// panel closed too.
void DebugPanel::DrawPausedBanner() {
    ImDrawList* list = ImGui::GetForegroundDrawList();
    ImVec2 size = ImGui::GetIO().DisplaySize;
    const char* text = "PAUSED (Space)";
    ImVec2 textSize = ImGui::CalcTextSize(text);
    // On the field between the castles' bars at the top and the gauge and buttons at the
    // bottom, at any window size: at the top it covered the enemy castle's bar.
    ImVec2 pos{(size.x - textSize.x) * 0.5f, size.y * 0.4f - textSize.y * 0.5f};
    // The box goes in first so that the text lands on top, with 10 pixels of padding at the sides
    // and 6 above and below.
    list->AddRectFilled({pos.x - 10, pos.y - 6}, {pos.x + textSize.x + 10, pos.y + textSize.y + 6},
                        IM_COL32(0, 0, 0, 170), 6);
    list->AddText(pos, IM_COL32(255, 255, 255, 255), text);
}

}  // namespace inkfront::client
