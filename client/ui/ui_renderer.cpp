/*
 * Turns the scene's canvases into ImGui draw calls, back to front. Draw stores the target list,
 * framebuffer height and scale in members, and ToBox and the drawing helpers read them, so those
 * helpers are valid only inside a Draw call. For each canvas it first gathers the state tints,
 * then the graphics, and sends each image or text to its helper with a finished colour. Generate
 * buttons take a side path: an unavailable one is greyed, and its cover is replaced by a cost
 * plate. DrawWorldLabels takes its list and sizes as arguments and shares only the font with that
 * path.
 */
#include "client/ui/ui_renderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "client/render/scene_renderer.h"
#include "client/ui/ad_card.h"
#include "client/ui/imgui_layer.h"
#include "client/ui/ui_icons.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/drawing/actor_generate_status.h"
#include "game/drawing/generate_view.h"

namespace inkfront::client {

namespace {

constexpr float kPi = 3.14159265f;
// How much a control's state darkens its target graphic.
constexpr float kHighlightedTint = 0.95f;
constexpr float kPressedTint = 0.78f;
constexpr float kDisabledTint = 0.6f;

// Case-sensitive, so a sprite or material name must carry the exact capitals tested for.
bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// A colour washed out to a light grey of its own brightness: how a control that cannot be used
/// now is shown, so that it reads apart from an available one at a glance.
engine::Color Greyed(engine::Color c) {
    const float luminance = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    // Channels from 0 to 1 give greys from 0.42 (black) to 0.72 (white), so a dark button is
    // lifted and a bright one dimmed, while some of their difference in brightness remains.
    const float grey = 0.42f + 0.3f * luminance;
    return {grey, grey, grey, c.a};
}

/// The generate button whose "cannot be used now" cover `image` is, or nullptr.
const HC::GenerateView* CoveredButton(const engine::Image& image) {
    // The view must sit on the image's direct parent and name this very image as its cover. Other
    // children of the button fail the comparison and are drawn as normal images.
    auto* parent = image.transform()->parent();
    auto* view = parent ? parent->gameObject()->GetComponent<HC::GenerateView>() : nullptr;
    return view && view->disableImage() == &image ? view : nullptr;
}

/// Whether the generate button `view` cannot be used now (its cover is shown).
bool Unavailable(const HC::GenerateView* view) {
    // Reads the cover's own active flag. A null view gives false, so Draw can pass on a
    // GetComponent result unchecked.
    return view && view->disableImage() && view->disableImage()->gameObject()->activeSelf();
}

// The tint scales only the colour channels. The alpha is a separate argument and c.a is ignored,
// because callers pass the graphic's effective alpha instead.
ImU32 ToImColor(engine::Color c, float alpha, float tint) {
    return ImGui::ColorConvertFloat4ToU32(
        {c.r * tint, c.g * tint, c.b * tint, std::clamp(alpha, 0.0f, 1.0f)});
}

/// The lines of `text` as they fit `width` (no limit when width <= 0).
std::vector<std::string_view> WrapLines(ImFont* font, float size, std::string_view text,
                                        float width) {
    // The lines are views into `text`, not copies, so its characters must outlive the result.
    std::vector<std::string_view> lines;
    size_t start = 0;
    // `<=` lets a trailing newline produce its empty last line: for "a\n" the second round starts
    // at 2, equal to the size, and adds an empty line. An empty text likewise gives one empty
    // line.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view paragraph = text.substr(start, end - start);
        if (width <= 0 || paragraph.empty()) {
            lines.push_back(paragraph);
        } else {
            // ImGui takes the scale relative to the font's rasterised size, hence size / FontSize
            // in the call below.
            const char* p = paragraph.data();
            const char* stop = p + paragraph.size();
            while (p < stop) {
                const char* wrap =
                    font->CalcWordWrapPositionA(size / font->FontSize, p, stop, width);
                if (wrap == p) ++wrap;  // one glyph wider than the box: take it anyway
                lines.emplace_back(p, static_cast<size_t>(wrap - p));
                // Spaces at the break are dropped so that the next line does not start indented.
                // Leading spaces of the paragraph itself stay, since p starts in front of them.
                p = wrap;
                while (p < stop && *p == ' ') ++p;
            }
        }
        if (end == text.size()) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace

// Flips the y axis, so the rectangle's top edge (y + height) becomes min.y. With a framebuffer
// 1000 high and scale 0.5, a rectangle at y 100 with height 50 spans 425 to 450.
UiRenderer::Box UiRenderer::ToBox(const engine::Graphic& graphic) const {
    engine::Rect r = graphic.GetScreenRect();
    return {{r.x * _scale, (_framebufferHeight - (r.y + r.height)) * _scale},
            {(r.x + r.width) * _scale, (_framebufferHeight - r.y) * _scale}};
}

void UiRenderer::CollectTints(const engine::Canvas& canvas) {
    for (auto* s : canvas.GetComponentsInChildren<engine::Selectable>()) {
        if (!s->targetGraphic()) continue;
        float tint = 1;
        switch (s->currentSelectionState()) {
            case engine::Selectable::SelectionState::Normal:
                tint = 1;
                break;
            case engine::Selectable::SelectionState::Highlighted:
                tint = kHighlightedTint;
                break;
            case engine::Selectable::SelectionState::Pressed:
                tint = kPressedTint;
                break;
            case engine::Selectable::SelectionState::Disabled:
                tint = kDisabledTint;
                break;
        }
        // Keyed by the graphic, not the control, because Draw looks tints up while walking
        // graphics. If two controls share a target, the one visited later decides.
        _tints[s->targetGraphic()] = tint;
    }
}

void UiRenderer::Draw(engine::Engine& engine, ImDrawList* list, int framebufferHeight,
                      float pixelToImGui) {
    // ToBox and the helpers below read these members, so they must be set before anything is
    // drawn.
    _list = list;
    _framebufferHeight = framebufferHeight;
    _scale = pixelToImGui;
    _lastCount = 0;
    _canvases.clear();
    for (auto* c : engine.FindObjectsOfType<engine::Canvas>())
        if (c->enabled() && c->isRootCanvas()) _canvases.push_back(c);
    // A stable sort keeps canvases of equal order as the engine listed them, so which one covers
    // the other does not depend on the sort.
    std::stable_sort(_canvases.begin(), _canvases.end(),
                     [](auto* a, auto* b) { return a->sortingOrder() < b->sortingOrder(); });

    for (auto* canvas : _canvases) {
        // The keys are raw pointers. Clearing them for each canvas keeps an entry from an earlier
        // frame from matching another graphic at the same address.
        _tints.clear();
        CollectTints(*canvas);
        canvas->CollectGraphics(_graphics);
        for (auto* g : _graphics) {
            auto tint = _tints.find(g);
            const float t = tint == _tints.end() ? 1.0f : tint->second;
            if (auto* image = dynamic_cast<engine::Image*>(g)) {
                // Tested before the normal image path, because the cover itself must not be
                // painted: `continue` leaves it out and only the cost plate appears. It counts as
                // drawn even when DrawCost returns early.
                if (const HC::GenerateView* covered = CoveredButton(*image)) {
                    DrawCost(*image, *covered);
                    ++_lastCount;
                    continue;
                }
                // Looks for the view on the graphic's own object, so only the button's own image
                // is greyed. Its child graphics keep their colours.
                const bool greyed = Unavailable(g->gameObject()->GetComponent<HC::GenerateView>());
                const float alpha = g->EffectiveAlpha();
                DrawImage(*image, ToImColor(greyed ? Greyed(g->color()) : g->color(), alpha, t));
                // Called for each image, but it draws only where a matching status component
                // exists. The icon ignores the state tint and fades to 45% of the image's alpha on
                // a greyed button.
                DrawGenerateIcon(
                    *g, ToImColor(engine::Color::white(), alpha * (greyed ? 0.45f : 1), 1));
            } else if (auto* text = dynamic_cast<engine::Text*>(g)) {
                DrawText(*text, canvas, ToImColor(g->color(), g->EffectiveAlpha(), t));
            } else {
                // Other kinds of graphic are neither drawn nor counted.
                continue;
            }
            ++_lastCount;
        }
    }
}

std::optional<engine::Rect> PlaceWorldLabel(engine::Vector2 at, engine::Vector2 extent, int width,
                                            int height) {
    engine::Rect r{at.x - extent.x * 0.5f, at.y - extent.y * 0.5f, extent.x, extent.y};
    // A label that only touches an edge counts as off the screen. For a text 100 wide, a centre at
    // x -50 ends exactly at 0 and gives nothing, while a centre at -40 still shows 10 pixels and
    // is moved to x 0.
    if (r.x + r.width <= 0 || r.x >= width || r.y + r.height <= 0 || r.y >= height) return {};
    const float bottom = height * kBannerHeightShare;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. A text wider than the screen therefore starts at the left edge, and one too tall
    // stands on the banner's strip.
    r.x = std::clamp(r.x, 0.0f, std::max(0.0f, width - r.width));
    r.y = std::clamp(r.y, bottom, std::max(bottom, height - r.height));
    return r;
}

void UiRenderer::DrawWorldLabels(const std::vector<WorldLabel>& labels, ImDrawList* list,
                                 int framebufferWidth, int framebufferHeight, float pixelToImGui) {
    if (!_font) return;
    for (const WorldLabel& label : labels) {
        float size = label.pixelHeight * pixelToImGui;
        // This also skips a scale of zero before the divisions by pixelToImGui below.
        if (size < 1) continue;
        const char* text = label.text.c_str();
        const ImVec2 extent = _font->CalcTextSizeA(size, FLT_MAX, 0, text);
        // Placement works in framebuffer pixels, so the extent measured in ImGui units is
        // converted there and the result converted back.
        const auto placed =
            PlaceWorldLabel(label.screen, {extent.x / pixelToImGui, extent.y / pixelToImGui},
                            framebufferWidth, framebufferHeight);
        if (!placed) continue;
        // ImGui's top left corner of the text.
        const ImVec2 at{placed->x * pixelToImGui,
                        (framebufferHeight - placed->y - placed->height) * pixelToImGui};
        const float edge = std::max(1.0f, size * 0.07f);
        // Eight dark copies at 45 degree steps around the text form the outline. At size 40 they
        // are offset by 2.8 units; below about 14 the minimum of 1 applies.
        for (int i = 0; i < 8; ++i) {
            float angle = kPi * 0.25f * i;
            list->AddText(_font, size,
                          {at.x + edge * std::cos(angle), at.y + edge * std::sin(angle)},
                          IM_COL32(40, 30, 10, 255), text);
        }
        // Drawn last so that the white text covers the inner part of the dark copies.
        list->AddText(_font, size, at, IM_COL32(255, 255, 255, 255), text);
    }
}

void UiRenderer::DrawImage(const engine::Image& image, ImU32 color) {
    Box b = ToBox(image);
    // Skips boxes thinner than half a unit in either direction, including collapsed or inverted
    // ones.
    if (b.max.x - b.min.x < 0.5f || b.max.y - b.min.y < 0.5f) return;
    const std::string& sprite = image.sprite();
    // Measured before a fill shrinks the box, so strokes and corner radii keep their size while a
    // bar fills up.
    float side = std::min(b.max.x - b.min.x, b.max.y - b.min.y);

    // A full image falls through to the plain shapes. Horizontal and vertical fills only shrink
    // the box, and the sprite's shape is then drawn into what is left.
    if (image.type() == engine::Image::Type::Filled && image.fillAmount() < 1.0f) {
        float f = image.fillAmount();
        if (f <= 0) return;
        switch (image.fillMethod()) {
            case engine::Image::FillMethod::Horizontal:
                // Origin 1 keeps the right edge, other values the left. A box from 0 to 200 filled
                // to 0.25 becomes 150 to 200 or 0 to 50.
                if (image.fillOrigin() == 1)
                    b.min.x = b.max.x - (b.max.x - b.min.x) * f;
                else
                    b.max.x = b.min.x + (b.max.x - b.min.x) * f;
                break;
            case engine::Image::FillMethod::Vertical:
                // Origin 1 keeps the top edge (min.y), other values the bottom one.
                if (image.fillOrigin() == 1)
                    b.max.y = b.min.y + (b.max.y - b.min.y) * f;
                else
                    b.min.y = b.max.y - (b.max.y - b.min.y) * f;
                break;
            default: {
                // Radial fills as a pie from the origin edge (0 bottom, 1 right, 2 top, 3 left).
                float sweep = image.fillMethod() == engine::Image::FillMethod::Radial90 ? 0.5f * kPi
                              : image.fillMethod() == engine::Image::FillMethod::Radial180
                                  ? kPi
                                  : 2 * kPi;
                ImVec2 c{(b.min.x + b.max.x) * 0.5f, (b.min.y + b.max.y) * 0.5f};
                float start = kPi * 0.5f - kPi * 0.5f * image.fillOrigin();  // ImGui y is down
                float dir = image.fillClockwise() ? -1.0f : 1.0f;
                // Half the diagonal, so the pie reaches the box's corners: 50 for a box of 60 by
                // 80. The clip rectangle cuts off what sticks out beyond the sides.
                float r = std::hypot(b.max.x - b.min.x, b.max.y - b.min.y) * 0.5f;
                _list->PushClipRect(b.min, b.max, true);
                _list->PathLineTo(c);
                _list->PathArcTo(c, r, -start, -start - dir * sweep * f, 48);
                _list->PathFillConvex(color);
                _list->PopClipRect();
                // A radial fill ends here, so the sprite's name has no influence on its shape.
                return;
            }
        }
    }

    // The first matching word below decides the shape, so the order matters. "Frame" only modifies
    // stars and circles, and picks the outlined rectangle when no shape word matched; it has no
    // effect on a hand or a limit tag.
    const bool outline = Contains(sprite, "Frame");
    // 8% of the shorter side, so 8 units for a side of 100; sides below 25 get the minimum of 2.
    const float stroke = std::max(2.0f, side * 0.08f);
    ImVec2 c{(b.min.x + b.max.x) * 0.5f, (b.min.y + b.max.y) * 0.5f};
    if (Contains(sprite, "Hand")) {
        DrawHandIcon(_list, b.min, b.max, color);
    } else if (Contains(sprite, "Star")) {
        DrawStar(_list, b.min, b.max, color, outline ? stroke : 0);
    } else if (Contains(sprite, "Circle")) {
        float rx = (b.max.x - b.min.x) * 0.5f, ry = (b.max.y - b.min.y) * 0.5f;
        // Half the stroke is taken off each radius so that a line centred on the path stays inside
        // the box.
        if (outline)
            StrokeEllipse(_list, c, rx - stroke * 0.5f, ry - stroke * 0.5f, color, stroke);
        else
            FillEllipse(_list, c, rx, ry, color);
    } else if (Contains(sprite, "Limit")) {
        // The field-limit mark: a tag with the word on it.
        _list->AddRectFilled(b.min, b.max, color, side * 0.25f);
        // Without a font the tag is still drawn, just without its word. The word takes the alpha
        // of `color`, so both fade together.
        if (_font) {
            const char* word = "MAX";
            float size = (b.max.y - b.min.y) * 0.8f;
            ImVec2 extent = _font->CalcTextSizeA(size, FLT_MAX, 0, word);
            _list->AddText(_font, size, {c.x - extent.x * 0.5f, c.y - extent.y * 0.5f},
                           IM_COL32(255, 255, 255, (color >> IM_COL32_A_SHIFT) & 0xFF), word);
        }
    } else if (outline) {
        _list->AddRect(b.min, b.max, color, side * 0.12f, 0, stroke);
    } else if (Contains(sprite, "Round")) {
        _list->AddRectFilled(b.min, b.max, color, side * 0.2f);
    } else {
        _list->AddRectFilled(b.min, b.max, color);
    }
}

void UiRenderer::DrawText(const engine::Text& text, const engine::Canvas* canvas, ImU32 color) {
    if (text.text().empty() || !_font) return;
    Box b = ToBox(text);
    // Converts the font size in two steps, canvas units to framebuffer pixels to ImGui units: 30
    // at a canvas scale of 1.5 and a _scale of 0.5 gives 22.5.
    float size = text.fontSize() * (canvas ? canvas->scaleFactor() : 1.0f) * _scale;
    if (size < 1) return;
    float width = b.max.x - b.min.x;
    // A width of 0 turns wrapping off, but newlines still split the text.
    auto lines = WrapLines(_font, size, text.text(), text.wordWrap() ? width : 0);
    float lineHeight = size;
    float total = lineHeight * lines.size();

    // Relies on the alignment values running row by row through a 3 by 3 grid: 5 gives column 2
    // and row 1, the right edge at middle height.
    int a = static_cast<int>(text.alignment());
    int column = a % 3, row = a / 3;  // 0 left/top, 1 centre, 2 right/bottom
    // Places the whole block. Three lines of 20 in a box from 100 to 200 start at 100, 120 or 140.
    // A block taller than the box sticks out rather than being cut.
    float y = row == 0 ? b.min.y : row == 1 ? (b.min.y + b.max.y - total) * 0.5f : b.max.y - total;

    const bool outline = Contains(text.fontMaterial(), "Outline");
    const bool shadow = Contains(text.fontMaterial(), "Shadow");
    // Outline and shadow share the text's alpha, so they fade out with it.
    const ImU32 dark = IM_COL32(0, 0, 0, (color >> IM_COL32_A_SHIFT) & 0xFF);
    const float edge = std::max(1.0f, size * 0.06f);
    for (auto line : lines) {
        const char* begin = line.data();
        const char* end = begin + line.size();
        // Measured for each line, so every line is aligned on its own. An empty line has no width
        // but still moves y down.
        float w = _font->CalcTextSizeA(size, FLT_MAX, 0, begin, end).x;
        float x = column == 0   ? b.min.x
                  : column == 1 ? (b.min.x + b.max.x - w) * 0.5f
                                : b.max.x - w;
        if (outline)
            for (int i = 0; i < 8; ++i) {
                float angle = kPi * 0.25f * i;
                _list->AddText(_font, size,
                               {x + edge * std::cos(angle), y + edge * std::sin(angle)}, dark,
                               begin, end);
            }
        if (shadow) _list->AddText(_font, size, {x + edge, y + edge}, dark, begin, end);
        _list->AddText(_font, size, {x, y}, color, begin, end);
        y += lineHeight;
    }
}

void UiRenderer::DrawCost(const engine::Image& cover, const HC::GenerateView& view) {
    // At its limit the button shows its "MAX" tag; otherwise the gauge it needs, as the share of
    // the gauge that one placement costs.
    if (view.maxGenerateImage() && view.maxGenerateImage()->gameObject()->activeSelf()) return;
    // The status is looked up on the view's own object; without one there is no cost to show.
    auto* status = view.GetComponent<HC::ActorGenerateStatus>();
    if (!status || !_font) return;
    Box b = ToBox(cover);
    const float h = b.max.y - b.min.y;
    if (h < 1) return;
    // Rounded to whole percent but never below 1, so a cost of 0.004 reads "1%" rather than "0%",
    // and 0.125 reads "13%".
    const std::string text =
        std::to_string(std::max(1, static_cast<int>(std::lround(status->generateCost() * 100)))) +
        "%";
    const float size = h * 0.26f;
    const ImVec2 extent = _font->CalcTextSizeA(size, FLT_MAX, 0, text.c_str());
    // The plate hangs near the bottom of the cover. For a height of 100 the text size is 26, and
    // the plate runs from 35.1 to 5.2 above the bottom edge.
    const ImVec2 min{(b.min.x + b.max.x - extent.x) * 0.5f - size * 0.3f, b.max.y - size * 1.35f};
    const ImVec2 max{(b.min.x + b.max.x + extent.x) * 0.5f + size * 0.3f, b.max.y - size * 0.2f};
    // A cover alpha of 0.6 or more makes the plate opaque, and 0.3 gives half, 127. The plate thus
    // follows the cover's fading without taking on its translucency.
    const ImU32 alpha =
        static_cast<ImU32>(std::clamp(cover.EffectiveAlpha() / 0.6f, 0.0f, 1.0f) * 255);
    // The colour is built with alpha 0 so that the computed alpha can simply be or-ed into its
    // empty bits.
    _list->AddRectFilled(min, max, IM_COL32(40, 40, 46, 0) | (alpha << IM_COL32_A_SHIFT),
                         size * 0.3f);
    _list->AddText(
        _font, size,
        {(b.min.x + b.max.x - extent.x) * 0.5f, min.y + (max.y - min.y - extent.y) * 0.5f},
        IM_COL32(255, 255, 255, 0) | (alpha << IM_COL32_A_SHIFT), text.c_str());
}

void UiRenderer::DrawGenerateIcon(const engine::Graphic& graphic, ImU32 color) {
    for (auto& c : graphic.gameObject()->components()) {
        std::string_view name = c->TypeName();
        constexpr std::string_view suffix = "GenerateStatus";
        // The text before the suffix is the kind: "ArcherGenerateStatus" gives "Archer". A type
        // named exactly like the suffix is skipped because no kind would be left. The first match
        // ends the search.
        if (name.size() <= suffix.size() || name.substr(name.size() - suffix.size()) != suffix)
            continue;
        Box b = ToBox(graphic);
        DrawKindIcon(_list, name.substr(0, name.size() - suffix.size()), b.min, b.max, color);
        return;
    }
}

}  // namespace inkfront::client
