/*
 * Shows timing and scene figures in an ImGui window, and a pause banner that is independent of it.
 * Both methods issue immediate-mode calls, so they must run within an ImGui frame and be repeated
 * for as long as their output should stay visible.
 */
#include "client/debug_panel.h"

#include <imgui.h>

#include "client/frame_stats.h"
#include "client/scene_renderer.h"
#include "engine/core/engine.h"
#include "engine/render/screen.h"

namespace inkfront::client {

void DebugPanel::Draw(engine::Engine& engine, const FrameStats& frames, const RenderStats& render) {
    if (!_open) return;
    // Applies only while ImGui has no stored placement, so a window the user moved stays put;
    // height 0 fits the contents.
    ImGui::SetNextWindowPos({8, 8}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({300, 0}, ImGuiCond_FirstUseEver);
    // Passing _open adds a close button that clears it, and Draw then returns early. Begin gives
    // false for a collapsed window, yet End is still required.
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
    ImGui::End();
}

void DebugPanel::DrawPausedBanner() {
    // This list is painted over all windows.
    ImDrawList* list = ImGui::GetForegroundDrawList();
    ImVec2 size = ImGui::GetIO().DisplaySize;
    const char* text = "PAUSED (Space)";
    ImVec2 textSize = ImGui::CalcTextSize(text);
    // Centred across the display: 800 wide with text of 100 puts x at 350, and the padded box
    // spans 340 to 460.
    ImVec2 pos{(size.x - textSize.x) * 0.5f, 12};
    list->AddRectFilled({pos.x - 10, pos.y - 6}, {pos.x + textSize.x + 10, pos.y + textSize.y + 6},
                        IM_COL32(0, 0, 0, 170), 6);
    list->AddText(pos, IM_COL32(255, 255, 255, 255), text);
}

}  // namespace inkfront::client
