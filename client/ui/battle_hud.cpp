#include "client/ui/battle_hud.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "client/ui/ad_card.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/scene/play_ui_root.h"
#include "headless/headless_game.h"

namespace inkfront::client {

namespace {

// The layout in pixels of the 540 x 960 reference window (scaled with the window).
constexpr float kMargin = 12;
constexpr float kBarHeight = 20;
constexpr float kBarGap = 8;
constexpr float kIconWidth = 26;
// The bars leave the top right corner to the settings button.
constexpr float kBarsRightShare = 0.78f;
// A marker: a rounded tag this tall, its tip this far from the band.
constexpr float kTagHeight = 24;
constexpr float kTipLength = 7;
// The begin screen's named tags ("enemy castle") are about this wide.
constexpr float kNamedTagWidth = 150;

// The army's colour with its own alpha replaced by `alpha`, so the bars and glyphs are opaque by
// default.
ImU32 ArmyColor(bool own, float alpha = 1) {
    const glm::vec4 c = own ? kOwnArmyColor : kEnemyArmyColor;
    return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, alpha});
}

constexpr ImU32 kBarBack = IM_COL32(20, 20, 26, 210);
constexpr ImU32 kOutline = IM_COL32(255, 255, 255, 230);
constexpr ImU32 kTagBack = IM_COL32(30, 26, 20, 220);
constexpr ImU32 kFloorText = IM_COL32(255, 226, 90, 255);

/// A castle's outline with three battlements, filling the box.
void CastleGlyph(ImDrawList* list, ImVec2 min, ImVec2 max, ImU32 color) {
    // `min` is the top left corner in ImGui's downward y. The wall starts at 0.3 of the height and
    // the battlements end at 0.32, an overlap that leaves no seam between them.
    const float w = max.x - min.x, h = max.y - min.y;
    list->AddRectFilled({min.x, min.y + h * 0.3f}, max, color);
    for (int i = 0; i < 3; ++i) {
        // The battlements start at 0, 0.4 and 0.8 of the width and are 0.2 wide, so the last one
        // ends flush with the right side.
        float x = min.x + w * (0.4f * i);
        list->AddRectFilled({x, min.y}, {x + w * 0.2f, min.y + h * 0.32f}, color);
    }
    list->AddRectFilled({min.x + w * 0.38f, min.y + h * 0.62f}, {min.x + w * 0.62f, max.y},
                        IM_COL32(20, 20, 26, 255));
}

/// A tent: a triangle with its door.
void TentGlyph(ImDrawList* list, ImVec2 min, ImVec2 max, ImU32 color) {
    const float cx = (min.x + max.x) * 0.5f;
    list->AddTriangleFilled({cx, min.y}, {max.x, max.y}, {min.x, max.y}, color);
    const float w = max.x - min.x, h = max.y - min.y;
    list->AddTriangleFilled({cx, min.y + h * 0.45f}, {cx + w * 0.15f, max.y},
                            {cx - w * 0.15f, max.y}, IM_COL32(20, 20, 26, 255));
}

// Clamps before rounding, so hit points outside 0..1 still read as 0% to 100%. Rounding is to the
// nearest whole number: 0.996 shows as 100% and 0.004 as 0%.
std::string Percent(float hp) {
    return std::to_string(static_cast<int>(std::lround(std::clamp(hp, 0.0f, 1.0f) * 100))) + "%";
}

}  // namespace

// Walks the markers in order and tests each against the bottom band first, so an object gets at
// most one tag even if the bands overlap in a low window. The comparisons are strict: an object
// exactly on a band's edge counts as in view.
std::vector<PlacedMarker> PlaceMarkers(const std::vector<FieldMarker>& markers,
                                       const HudLayout& layout) {
    std::vector<PlacedMarker> placed;
    const float inset = (kMargin + kTagHeight) * layout.scale;
    for (const FieldMarker& m : markers) {
        if (m.screen.x < 0 || m.screen.x > layout.width || m.screen.y < 0 ||
            m.screen.y > layout.height)
            continue;
        // Keeps the tip 36 reference pixels from the sides: in a 540 wide window at scale 1, x =
        // 10 moves to 36 and x = 530 to 504. The inner max keeps the upper bound from falling
        // below the lower one in a very narrow window, which std::clamp does not allow.
        const float x = std::clamp(m.screen.x, inset, std::max(inset, layout.width - inset));
        if (m.screen.y < layout.bottomEdge)
            placed.push_back({m, {x, layout.bottomEdge}, true});
        else if (m.screen.y > layout.topEdge)
            placed.push_back({m, {x, layout.topEdge}, false});
    }
    return placed;
}

std::vector<PlacedMarker> PlaceBeginMarkers(const std::vector<FieldMarker>& markers, int width,
                                            int height) {
    std::vector<PlacedMarker> placed;
    const float scale = std::min(width / 540.0f, height / 960.0f);
    const float inset = (kMargin + kTagHeight) * scale;
    // The tags stand inside the screen: the tip a margin from the top edge, or a margin above
    // the banner with the tag above it.
    const float top = height - kMargin * scale;
    const float bottom = height * kBannerHeightShare + kMargin * scale;
    for (const FieldMarker& m : markers) {
        if (m.own || m.kind == FieldMarker::Kind::Floor) continue;
        if (m.screen.x >= 0 && m.screen.x <= width && m.screen.y >= 0 && m.screen.y <= height)
            continue;
        FieldMarker named = m;
        named.text = m.kind == FieldMarker::Kind::Castle ? "enemy castle" : "tent";
        const float x = std::clamp(m.screen.x, inset, std::max(inset, width - inset));
        const bool below = m.screen.y < height * 0.5f;
        placed.push_back({named, {x, below ? bottom : top}, below});
    }
    // Tags on one edge stand side by side, in the order of what they point to, all on screen.
    std::sort(placed.begin(), placed.end(), [](const PlacedMarker& a, const PlacedMarker& b) {
        return a.bottom != b.bottom ? a.bottom : a.at.x < b.at.x;
    });
    const float gap = kNamedTagWidth * scale;
    for (size_t i = 1; i < placed.size(); ++i)
        if (placed[i].bottom == placed[i - 1].bottom)
            placed[i].at.x = std::max(placed[i].at.x, placed[i - 1].at.x + gap);
    for (size_t i = placed.size(); i-- > 0;) {
        const bool last = i + 1 == placed.size() || placed[i + 1].bottom != placed[i].bottom;
        // The top edge leaves the settings button its corner, as the castles' bars do.
        const float right = placed[i].bottom ? width - inset : width * kBarsRightShare - inset;
        const float limit = last ? right : placed[i + 1].at.x - gap;
        placed[i].at.x = std::max(inset, std::min(placed[i].at.x, limit));
    }
    return placed;
}

// On false the layout may be partly filled in, so callers must not use it then.
bool BattleHud::Measure(engine::Engine& engine, int width, int height, HudLayout& layout) {
    HC::PlayUIRoot* root = nullptr;
    // With several active roots the last one found is taken.
    for (auto* r : engine.FindObjectsOfType<HC::PlayUIRoot>())
        if (r->gameObject()->activeInHierarchy()) root = r;
    auto* canvas = root ? root->GetComponent<engine::Canvas>() : nullptr;
    if (!canvas || !canvas->enabled()) return false;

    layout.width = width;
    layout.height = height;
    // The tighter direction decides: 1080 x 1920 gives 2, while 1920 x 1080 gives 1.125 from its
    // height.
    layout.scale = std::min(width / 540.0f, height / 960.0f);
    // The bottom band reaches as high as the highest control in the lower half of the screen.
    std::vector<engine::Graphic*> graphics;
    canvas->CollectGraphics(graphics);
    layout.bottomEdge = 0;
    for (auto* g : graphics) {
        engine::Rect r = g->GetScreenRect();
        // The test is on the graphic's centre, so a full-screen background, centred exactly at
        // half the height, does not count and cannot push the band up to the top of the window.
        if (r.y + r.height * 0.5f < height * 0.5f)
            layout.bottomEdge = std::max(layout.bottomEdge, r.y + r.height);
    }
    if (layout.bottomEdge <= 0) return false;
    // Margin, two bars with their gap, and a margin again make 72 reference pixels, so a 540 x 960
    // window gets its top edge at 888. DrawCastleBar's placement relies on the same constants;
    // change them together.
    layout.topEdge = height - (kMargin + 2 * kBarHeight + kBarGap + kMargin) * layout.scale;
    return true;
}

void BattleHud::Draw(engine::Engine& engine, const std::vector<FieldMarker>& markers,
                     ImDrawList* list, int width, int height, float pixelToImGui) {
    _list = list;
    _toImGui = pixelToImGui;
    _height = height;
    HudLayout layout;
    if (!Measure(engine, width, height, layout)) {
        if (!headless::PlayButtonShown(engine)) return;
        layout.width = width;
        layout.height = height;
        layout.scale = std::min(width / 540.0f, height / 960.0f);
        for (const PlacedMarker& placed : PlaceBeginMarkers(markers, width, height))
            DrawMarker(placed, layout);
        return;
    }

    // The enemy's castle above, the player's below it, nearer the field it stands on.
    const float top = height - kMargin * layout.scale;
    for (bool own : {false, true}) {
        auto castle = std::find_if(markers.begin(), markers.end(), [&](const FieldMarker& m) {
            return m.kind == FieldMarker::Kind::Castle && m.own == own;
        });
        if (castle == markers.end()) continue;
        DrawCastleBar(own, castle->hp, top - (own ? kBarHeight + kBarGap : 0) * layout.scale,
                      layout);
    }
    for (const PlacedMarker& placed : PlaceMarkers(markers, layout)) DrawMarker(placed, layout);
}

// `top` is in framebuffer pixels, y upward, so the bar's bottom is the smaller number. The right
// end follows the window's width rather than the scale, which keeps the free corner's share the
// same in wide windows.
void BattleHud::DrawCastleBar(bool own, float hp, float top, const HudLayout& layout) {
    const float s = layout.scale;
    const float bottom = top - kBarHeight * s;
    const float left = kMargin * s;
    const float barLeft = left + (kIconWidth + 6) * s;
    const float barRight = layout.width * kBarsRightShare;
    CastleGlyph(_list, ToImGui(left, top), ToImGui(left + kIconWidth * s, bottom), ArmyColor(own));

    // The flip in ToImGui turns the framebuffer's upper edge into the smaller y, so `min` really
    // is the top left corner that ImGui's rectangles expect.
    const ImVec2 min = ToImGui(barLeft, top), max = ToImGui(barRight, bottom);
    const float round = (max.y - min.y) * 0.3f;
    _list->AddRectFilled(min, max, kBarBack, round);
    const float fill = std::clamp(hp, 0.0f, 1.0f);
    if (fill > 0)
        _list->AddRectFilled(min, {min.x + (max.x - min.x) * fill, max.y}, ArmyColor(own), round);
    // The outline goes on after the fill so that the fill does not cover it, and it never gets
    // thinner than one unit in small windows.
    _list->AddRect(min, max, kOutline, round, 0, std::max(1.0f, 1.5f * s * _toImGui));
    if (!_font) return;
    const std::string text = Percent(hp);
    const float size = (max.y - min.y) * 0.8f;
    const ImVec2 extent = _font->CalcTextSizeA(size, FLT_MAX, 0, text.c_str());
    // Aligned to the bar's right end by the measured width, so the number keeps its right edge as
    // it goes from 100% to 5%.
    const ImVec2 at{max.x - extent.x - size * 0.4f, (min.y + max.y - extent.y) * 0.5f};
    _list->AddText(_font, size, {at.x + 1, at.y + 1}, IM_COL32(0, 0, 0, 255), text.c_str());
    _list->AddText(_font, size, at, IM_COL32(255, 255, 255, 255), text.c_str());
}

void BattleHud::DrawMarker(const PlacedMarker& placed, const HudLayout& layout) {
    const FieldMarker& m = placed.marker;
    const float s = layout.scale * _toImGui;
    // Floors show their value, named markers their name, castles and tents their hit points.
    const std::string text = m.text.empty() ? Percent(m.hp) : m.text;
    const float size = kTagHeight * 0.75f * s;
    const ImVec2 extent =
        _font ? _font->CalcTextSizeA(size, FLT_MAX, 0, text.c_str()) : ImVec2{size * 2, size};
    const bool glyph = m.kind != FieldMarker::Kind::Floor;
    const float glyphWidth = glyph ? kTagHeight * 0.8f * s : 0;
    const float w = extent.x + glyphWidth + 10 * s, h = kTagHeight * s;

    // The tip at `at`, the tag beyond it, away from the covered object.
    const ImVec2 tip = ToImGui(placed.at.x, placed.at.y);
    const float dir = placed.bottom ? -1.0f : 1.0f;  // ImGui y grows downward
    const float tagNear = tip.y + dir * kTipLength * s;
    const float tagFar = tagNear + dir * h;
    // A wide tag near a side slides inward, its tip still over the object.
    const float screenRight = layout.width * _toImGui;
    const float left = std::clamp(tip.x - w * 0.5f, 0.0f, std::max(0.0f, screenRight - w));
    const ImVec2 min{left, std::min(tagNear, tagFar)};
    const ImVec2 max{left + w, std::max(tagNear, tagFar)};
    const ImU32 edge = m.kind == FieldMarker::Kind::Floor ? kFloorText : ArmyColor(m.own);
    _list->AddTriangleFilled(tip, {tip.x - 6 * s, tagNear}, {tip.x + 6 * s, tagNear}, edge);
    _list->AddRectFilled(min, max, kTagBack, h * 0.3f);
    _list->AddRect(min, max, edge, h * 0.3f, 0, std::max(1.0f, 2 * s));

    float x = min.x + 5 * s;
    if (glyph) {
        const ImVec2 gMin{x, min.y + h * 0.15f}, gMax{x + glyphWidth - 4 * s, max.y - h * 0.15f};
        if (m.kind == FieldMarker::Kind::Castle)
            CastleGlyph(_list, gMin, gMax, ArmyColor(m.own));
        else
            TentGlyph(_list, gMin, gMax, ArmyColor(m.own));
        x += glyphWidth;
    }
    if (_font)
        _list->AddText(
            _font, size, {x, (min.y + max.y - extent.y) * 0.5f},
            m.kind == FieldMarker::Kind::Floor ? kFloorText : IM_COL32(255, 255, 255, 255),
            text.c_str());
}

}  // namespace inkfront::client
