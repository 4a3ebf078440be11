/*
 * Builds each effect from three flat shapes, disc, ring and spike, laid out in the billboard plane
 * and appended to the caller's mesh. Nothing is kept between calls: the whole picture follows from
 * the progress, the seed and the other arguments, so an effect is animated by calling again with a
 * larger progress. Sizes and opacities are functions of that progress, and the scatter comes from
 * a hash of the seed and the particle's number.
 */
#include "client/render/effect_mesh.h"

#include <algorithm>
#include <cmath>

namespace inkfront::client {

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kDiscSegments = 20;

// Returns a repeatable number from 0 to 1 inclusive, taken from the low 16 bits after mixing.
// Unsigned arithmetic wraps by definition, so the overflow is intended. The same seed and index
// give the same number each frame, which keeps a spark on its course.
float Hash(unsigned seed, int i) {
    unsigned h = seed * 747796405u + static_cast<unsigned>(i) * 2891336453u;
    h ^= h >> 16;
    h *= 2246822519u;
    h ^= h >> 13;
    return static_cast<float>(h & 0xFFFF) / 65535.0f;
}

// Each shape takes the current vertex count as its base index, so shapes can follow one another in
// a mesh that already has content. Vertices get paint 0 and so keep their own rgb.
struct Painter {
    MeshData& out;
    const Billboard& plane;

    glm::vec3 At(glm::vec3 c, float x, float y) const { return c + plane.right * x + plane.up * y; }

    void Disc(glm::vec3 c, float r, glm::vec4 color) {
        auto base = static_cast<std::uint32_t>(out.vertices.size());
        out.vertices.push_back({c, color, 0});
        for (int i = 0; i < kDiscSegments; ++i) {
            float a = 2 * kPi * i / kDiscSegments;
            out.vertices.push_back({At(c, r * std::cos(a), r * std::sin(a)), color, 0});
        }
        // A fan around the centre vertex. The modulo closes it: the last triangle, i = 19, joins
        // rim vertex base + 20 to base + 1.
        for (int i = 0; i < kDiscSegments; ++i)
            out.indices.insert(out.indices.end(),
                               {base, base + 1 + i, base + 1 + (i + 1) % kDiscSegments});
    }

    void Ring(glm::vec3 c, float inner, float outer, glm::vec4 color) {
        auto base = static_cast<std::uint32_t>(out.vertices.size());
        for (int i = 0; i < kDiscSegments; ++i) {
            float a = 2 * kPi * i / kDiscSegments;
            out.vertices.push_back({At(c, outer * std::cos(a), outer * std::sin(a)), color, 0});
            out.vertices.push_back({At(c, inner * std::cos(a), inner * std::sin(a)), color, 0});
        }
        for (std::uint32_t i = 0; i < kDiscSegments; ++i) {
            // Outer vertices are at even offsets and inner ones at odd, so a and a + 1 are one
            // spoke, b and b + 1 the next.
            std::uint32_t a = base + 2 * i, b = base + 2 * ((i + 1) % kDiscSegments);
            out.indices.insert(out.indices.end(), {a, b, b + 1, a, b + 1, a + 1});
        }
    }

    void Spike(glm::vec3 c, float angle, float from, float to, float width, glm::vec4 color) {
        // d points along the spike and s across it; the foot is 2 * width wide and the tip is a
        // single point.
        glm::vec3 d = plane.right * std::cos(angle) + plane.up * std::sin(angle);
        glm::vec3 s = plane.right * -std::sin(angle) + plane.up * std::cos(angle);
        auto base = static_cast<std::uint32_t>(out.vertices.size());
        out.vertices.push_back({c + d * from + s * width, color, 0});
        out.vertices.push_back({c + d * from - s * width, color, 0});
        out.vertices.push_back({c + d * to, color, 0});
        out.indices.insert(out.indices.end(), {base, base + 1, base + 2});
    }
};

// The clamp lets callers pass factors outside 0..1: the hit flash's 1 - t * 1.5 goes negative
// after two thirds of the run and simply stays invisible.
glm::vec4 Fade(glm::vec4 c, float alpha) {
    return {c.r, c.g, c.b, c.a * std::clamp(alpha, 0.0f, 1.0f)};
}

}  // namespace

void AppendEffect(MeshData& out, std::string_view kind, glm::vec3 center, float size,
                  glm::vec4 color, float t, const Billboard& plane, unsigned seed) {
    t = std::clamp(t, 0.0f, 1.0f);
    Painter p{out, plane};
    const float r = size * 0.5f;
    // Halfway through, at t = 0.5, grow is already 0.75.
    const float grow = 1 - (1 - t) * (1 - t);  // fast start, slow end

    if (kind == "Hit") {
        // A white flash with sparks of the army colour.
        p.Disc(center, r * 0.45f * (1 - t), Fade({1, 1, 1, 1}, 1 - t * 1.5f));
        for (int i = 0; i < 7; ++i) {
            // The jitter is at most 0.6 of a sector, so neighbouring sparks keep their order and
            // never share a direction.
            float a = 2 * kPi * (i + Hash(seed, i) * 0.6f) / 7;
            p.Spike(center, a, r * 0.3f * grow,
                    r * (0.6f + 0.6f * Hash(seed, i + 9)) * (0.4f + grow), r * 0.14f * (1 - t),
                    Fade(color, 1 - t));
        }
    } else if (kind == "Death") {
        // A widening ring and puffs drifting out.
        p.Ring(center, r * (0.2f + 1.0f * grow), r * (0.35f + 1.05f * grow), Fade(color, 1 - t));
        for (int i = 0; i < 6; ++i) {
            float a = 2 * kPi * (i + Hash(seed, i)) / 6;
            float d = r * (0.2f + 1.2f * grow);
            // The term in t lifts the puffs along the plane's up while they spread.
            p.Disc(p.At(center, d * std::cos(a), d * std::sin(a) + r * 0.6f * t),
                   r * 0.28f * (1 - t), Fade({0.92f, 0.92f, 0.95f, 0.9f}, 1 - t));
        }
    } else if (kind == "Explosion") {
        // A fireball that turns to smoke, a shock ring and flying debris.
        glm::vec3 hot{1.0f, 0.95f, 0.7f}, smoke{0.25f, 0.22f, 0.2f};
        // Both branches give the effect's own colour at t = 0.35, so the change of formula does
        // not show.
        glm::vec3 ball = t < 0.35f ? glm::mix(hot, glm::vec3(color), t / 0.35f)
                                   : glm::mix(glm::vec3(color), smoke, (t - 0.35f) / 0.65f);
        p.Disc(center, r * (0.35f + 0.75f * std::sqrt(t)),
               Fade(glm::vec4(ball, color.a), 1.2f - t));
        p.Ring(center, r * (0.4f + 1.3f * grow), r * (0.5f + 1.35f * grow),
               Fade({1, 1, 1, 0.8f}, 1 - t * 1.4f));
        for (int i = 0; i < 8; ++i) {
            float a = 2 * kPi * (i + Hash(seed, i)) / 8;
            float d = r * (0.3f + (1.4f + Hash(seed, i + 3)) * grow);
            p.Disc(p.At(center, d * std::cos(a), d * std::sin(a)), r * 0.09f * (1 - t),
                   Fade({0.2f, 0.16f, 0.12f, 1}, 1 - t));
        }
    } else {
        // Any other kind gets a plain disc that grows and fades.
        p.Disc(center, r * (0.3f + 0.7f * grow), Fade(color, 1 - t));
    }
}

}  // namespace inkfront::client
