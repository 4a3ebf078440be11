/// The client's own UI pictures, drawn as vector shapes with ImGui: the icons of the five
/// kinds on the generate buttons and the tutorial hand.
#pragma once

#include <imgui.h>

#include <string_view>

namespace inkfront::client {

/// A filled ellipse.
void FillEllipse(ImDrawList* list, ImVec2 center, float rx, float ry, ImU32 color);
/// An ellipse's outline of `thickness`.
void StrokeEllipse(ImDrawList* list, ImVec2 center, float rx, float ry, ImU32 color,
                   float thickness);
/// A five-pointed star filling the box: filled when `thickness` is 0, else its outline.
void DrawStar(ImDrawList* list, ImVec2 min, ImVec2 max, ImU32 color, float thickness);
/// The icon of a kind ("Infantry", "Archer", "Cavalry", "Canon", "Burning"), centred in the box
/// (ImGui units, min = top left). Unknown kinds draw nothing.
void DrawKindIcon(ImDrawList* list, std::string_view kind, ImVec2 min, ImVec2 max, ImU32 color);
/// A pointing hand filling the box.
void DrawHandIcon(ImDrawList* list, ImVec2 min, ImVec2 max, ImU32 color);

}  // namespace inkfront::client
