/*
 * Builds small pictures from ImGui draw-list primitives at whatever size the caller's box has.
 * FitSquare turns the box into a Frame, and the icon functions give their points as fractions of
 * that square, which the Frame converts to ImGui coordinates. Shapes are painted back to front, so
 * the order of calls inside a function decides what covers what. Dark details and fixed colours
 * take their alpha from the caller's colour, so an icon fades as a whole.
 */
#include "client/ui/ui_icons.h"

#include <algorithm>
#include <cmath>

namespace inkfront::client {

namespace {

constexpr float kPi = 3.14159265f;
constexpr ImU32 kInk = IM_COL32(40, 36, 48, 255);

/// Maps the icon's unit square (0..1, y down) into the box, keeping it square.
struct Frame {
    ImVec2 origin;
    float size;
    ImVec2 operator()(float x, float y) const { return {origin.x + x * size, origin.y + y * size}; }
    // A length is scaled but not moved by the origin; radii, line widths and corner roundings go
    // through this overload.
    float operator()(float length) const { return length * size; }
};

// The square's side is `fill` times the shorter side of the box, and the rest is split evenly
// around it. A 100 x 60 box at (0, 0) with fill 0.62 gives size 37.2 and origin (31.4, 11.4).
Frame FitSquare(ImVec2 min, ImVec2 max, float fill) {
    float w = max.x - min.x, h = max.y - min.y;
    float size = std::min(w, h) * fill;
    return {{min.x + (w - size) * 0.5f, min.y + (h - size) * 0.5f}, size};
}

// Keeps the red, green and blue of `color` and replaces its alpha with that of `alphaFrom`.
ImU32 WithAlpha(ImU32 color, ImU32 alphaFrom) {
    return (color & ~IM_COL32_A_MASK) | (alphaFrom & IM_COL32_A_MASK);
}

void Sword(ImDrawList* l, const Frame& f, ImU32 c, ImU32 ink) {
    l->AddQuadFilled(f(0.47f, 0.08f), f(0.53f, 0.08f), f(0.56f, 0.66f), f(0.44f, 0.66f), c);
    l->AddTriangleFilled(f(0.44f, 0.08f), f(0.56f, 0.08f), f(0.5f, 0.0f), c);
    l->AddRectFilled(f(0.28f, 0.66f), f(0.72f, 0.74f), ink, f(0.03f));
    l->AddRectFilled(f(0.46f, 0.74f), f(0.54f, 0.93f), ink, f(0.02f));
    l->AddCircleFilled(f(0.5f, 0.96f), f(0.05f), ink);
}

void Bow(ImDrawList* l, const Frame& f, ImU32 c, ImU32 ink) {
    l->PathArcTo(f(0.3f, 0.5f), f(0.45f), -kPi * 0.38f, kPi * 0.38f, 24);
    l->PathStroke(c, 0, f(0.08f));
    // The string has to meet the limb, so its ends repeat the arc's centre, radius and end angle.
    // In unit coordinates they come to about (0.47, 0.08) and (0.47, 0.92).
    ImVec2 top = {f(0.3f, 0.5f).x + f(0.45f) * std::cos(kPi * 0.38f),
                  f(0.3f, 0.5f).y - f(0.45f) * std::sin(kPi * 0.38f)};
    ImVec2 bottom = {top.x, f(0.3f, 0.5f).y + f(0.45f) * std::sin(kPi * 0.38f)};
    l->AddLine(top, bottom, ink, f(0.025f));
    l->AddLine(f(0.1f, 0.5f), f(0.86f, 0.5f), ink, f(0.04f));
    l->AddTriangleFilled(f(0.98f, 0.5f), f(0.84f, 0.42f), f(0.84f, 0.58f), ink);
}

void Horse(ImDrawList* l, const Frame& f, ImU32 c, ImU32 ink) {
    const ImVec2 head[] = {f(0.30f, 0.95f), f(0.34f, 0.55f), f(0.42f, 0.28f), f(0.50f, 0.10f),
                           f(0.56f, 0.02f), f(0.60f, 0.12f), f(0.80f, 0.32f), f(0.90f, 0.46f),
                           f(0.84f, 0.56f), f(0.66f, 0.50f), f(0.62f, 0.62f), f(0.70f, 0.95f)};
    l->AddConvexPolyFilled(head, 4, c);
    const ImVec2 muzzle[] = {f(0.42f, 0.28f), f(0.56f, 0.02f), f(0.60f, 0.12f), f(0.80f, 0.32f),
                             f(0.90f, 0.46f), f(0.84f, 0.56f), f(0.66f, 0.50f), f(0.52f, 0.55f)};
    l->AddConvexPolyFilled(muzzle, 8, c);
    const ImVec2 neck[] = {f(0.30f, 0.95f), f(0.36f, 0.45f), f(0.52f, 0.55f),
                           f(0.66f, 0.50f), f(0.62f, 0.62f), f(0.70f, 0.95f)};
    l->AddConvexPolyFilled(neck, 6, c);
    l->AddCircleFilled(f(0.62f, 0.24f), f(0.045f), ink);
    l->AddTriangleFilled(f(0.46f, 0.16f), f(0.50f, 0.0f), f(0.54f, 0.12f), c);
    // Four strokes, each 0.17 lower and 0.01 further left than the one before; the last runs from
    // (0.37, 0.71) to (0.27, 0.77).
    for (int i = 0; i < 4; ++i)
        l->AddLine(f(0.40f - i * 0.01f, 0.2f + i * 0.17f), f(0.30f - i * 0.01f, 0.26f + i * 0.17f),
                   ink, f(0.04f));
}

void Cannon(ImDrawList* l, const Frame& f, ImU32 c, ImU32 ink) {
    const ImVec2 barrel[] = {f(0.14f, 0.40f), f(0.86f, 0.18f), f(0.92f, 0.36f), f(0.22f, 0.66f)};
    l->AddConvexPolyFilled(barrel, 4, c);
    l->AddCircleFilled(f(0.90f, 0.27f), f(0.07f), ink);
    // The wheel comes after the barrel so that it covers the barrel's lower edge, and the hub in
    // the main colour goes on top of it.
    l->AddCircleFilled(f(0.40f, 0.70f), f(0.2f), ink, 20);
    l->AddCircleFilled(f(0.40f, 0.70f), f(0.07f), c, 12);
}

void Flame(ImDrawList* l, const Frame& f, ImU32 c) {
    // A teardrop (convex, as ImGui fills it) with a small tongue beside it and a hot core.
    l->PathLineTo(f(0.5f, 0.02f));
    l->PathBezierCubicCurveTo(f(0.66f, 0.3f), f(0.9f, 0.5f), f(0.86f, 0.74f));
    l->PathBezierCubicCurveTo(f(0.8f, 0.94f), f(0.62f, 0.99f), f(0.5f, 0.99f));
    l->PathBezierCubicCurveTo(f(0.36f, 0.99f), f(0.16f, 0.92f), f(0.14f, 0.7f));
    l->PathBezierCubicCurveTo(f(0.13f, 0.48f), f(0.36f, 0.3f), f(0.5f, 0.02f));
    l->PathFillConvex(c);
    l->AddTriangleFilled(f(0.2f, 0.62f), f(0.24f, 0.28f), f(0.36f, 0.52f), c);
    // Drawn last to lie on the flame. Its yellow is fixed, but it borrows the alpha of `c` and so
    // fades with the body.
    FillEllipse(l, f(0.5f, 0.76f), f(0.16f), f(0.2f), WithAlpha(IM_COL32(255, 214, 90, 255), c));
}

}  // namespace

void FillEllipse(ImDrawList* list, ImVec2 center, float rx, float ry, ImU32 color) {
    constexpr int kSegments = 40;
    for (int i = 0; i < kSegments; ++i) {
        float a = 2 * kPi * i / kSegments;
        // The points collect in the draw list's own path, which must be empty beforehand;
        // PathFillConvex fills and then clears it. The start point is not repeated, because the
        // fill closes the shape.
        list->PathLineTo({center.x + rx * std::cos(a), center.y + ry * std::sin(a)});
    }
    list->PathFillConvex(color);
}

void StrokeEllipse(ImDrawList* list, ImVec2 center, float rx, float ry, ImU32 color,
                   float thickness) {
    constexpr int kSegments = 40;
    for (int i = 0; i < kSegments; ++i) {
        float a = 2 * kPi * i / kSegments;
        list->PathLineTo({center.x + rx * std::cos(a), center.y + ry * std::sin(a)});
    }
    // The stroke is centred on the ellipse, so half of `thickness` lies outside rx and ry. The
    // closed flag joins the 40th point to the first.
    list->PathStroke(color, ImDrawFlags_Closed, thickness);
}

void DrawStar(ImDrawList* list, ImVec2 min, ImVec2 max, ImU32 color, float thickness) {
    Frame f = FitSquare(min, max, 1.0f);
    ImVec2 points[10];
    for (int i = 0; i < 10; ++i) {
        // Even points are the tips, odd ones the notches. An outline is pulled in by half its
        // thickness, converted to unit coordinates, so that the stroke stays within the filled
        // star's reach: size 100 and thickness 8 give radii 0.46 and 0.16.
        float r = (i % 2 ? 0.2f : 0.5f) - (thickness > 0 ? thickness / (2 * f.size) : 0);
        float a = -kPi * 0.5f + kPi * i / 5;
        // The centre sits at 0.53 because the star reaches 0.5 up but only about 0.4 down.
        points[i] = f(0.5f + r * std::cos(a), 0.53f + r * std::sin(a));
    }
    if (thickness > 0) {
        list->AddPolyline(points, 10, color, ImDrawFlags_Closed, thickness);
        return;
    }
    // Filled as a centre fan: the star is not convex, each spike is.
    for (int i = 0; i < 10; ++i)
        list->AddTriangleFilled(f(0.5f, 0.53f), points[i], points[(i + 1) % 10], color);
}

void DrawKindIcon(ImDrawList* list, std::string_view kind, ImVec2 min, ImVec2 max, ImU32 color) {
    Frame f = FitSquare(min, max, 0.62f);
    ImU32 ink = WithAlpha(kInk, color);
    // The match is exact and case-sensitive. UiRenderer::DrawGenerateIcon cuts these names out of
    // component type names, so the spellings here have to agree with those.
    if (kind == "Infantry")
        Sword(list, f, color, ink);
    else if (kind == "Archer")
        Bow(list, f, color, ink);
    else if (kind == "Cavalry")
        Horse(list, f, color, ink);
    else if (kind == "Canon")
        Cannon(list, f, color, ink);
    else if (kind == "Burning")
        Flame(list, f, WithAlpha(IM_COL32(255, 110, 40, 255), color));
}

void DrawHandIcon(ImDrawList* list, ImVec2 min, ImVec2 max, ImU32 color) {
    Frame f = FitSquare(min, max, 1.0f);
    ImU32 ink = WithAlpha(kInk, color);
    const float edge = f(0.03f);
    // A pointing hand: the index finger up on the left, the other fingers curled beside it,
    // the thumb across the palm.
    auto part = [&](ImVec2 a, ImVec2 b, float round) {
        // The ink rectangle is larger by `edge` on each side and lies under the coloured one,
        // which leaves an outline.
        list->AddRectFilled({a.x - edge, a.y - edge}, {b.x + edge, b.y + edge}, ink, round + edge);
        list->AddRectFilled(a, b, color, round);
    };
    part(f(0.28f, 0.04f), f(0.44f, 0.6f), f(0.08f));
    for (int i = 0; i < 3; ++i)
        part(f(0.45f + 0.12f * i, 0.38f + 0.02f * i), f(0.57f + 0.12f * i, 0.62f), f(0.06f));
    // The palm follows the fingers because it has to hide their lower ends: it starts at 0.5,
    // while they reach down to about 0.6.
    part(f(0.24f, 0.5f), f(0.8f, 0.94f), f(0.14f));
    list->AddLine(f(0.3f, 0.72f), f(0.52f, 0.64f), ink, edge);
}

}  // namespace inkfront::client
