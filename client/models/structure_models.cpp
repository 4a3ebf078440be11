/*
 * Builds the battlefield's structures and scenery from primitive shapes and finds the model that a
 * Look's name stands for. Each model has one function that appends its shapes to a ShapeBuilder;
 * BuildStructureModel picks it and returns the mesh. Castle and tent shapes are placed mostly
 * through Up and Upright, which take heights from the ground, while the other models give z
 * directly, with smaller z being higher on the field models. Scattered details come from fixed
 * formulas, not a random generator, so a model is the same each time it is built. Shapes painted
 * with kTeam take the colour of the instance drawn.
 */
#include "client/models/structure_models.h"

#include <cmath>

#include "client/render/shape_builder.h"

namespace inkfront::client {

namespace {

constexpr glm::vec3 kStone{0.72f, 0.7f, 0.66f};
constexpr glm::vec3 kStoneDark{0.5f, 0.48f, 0.46f};
constexpr glm::vec3 kWood{0.6f, 0.42f, 0.24f};
constexpr glm::vec3 kWoodDark{0.42f, 0.28f, 0.15f};
constexpr glm::vec3 kIron{0.2f, 0.2f, 0.22f};
constexpr glm::vec3 kGold{0.95f, 0.78f, 0.25f};
constexpr glm::vec3 kFlameCore{1.0f, 0.92f, 0.45f};

constexpr Paint kTeam = Paint::Instance();

// Field models: z runs from the ground (0.5) to the top (-0.5); the helpers take heights
// measured up from the ground.
glm::mat4 Up(glm::vec3 center, float bottom, float height, glm::vec3 footprint,
             glm::vec3 euler = {0, 0, 0}) {
    // Turns a height above the ground into a centre z: bottom 0.45 and height 0.06 give 0.5 - 0.45
    // - 0.03 = 0.02. The z of `center` and of `footprint` is ignored.
    return Place({center.x, center.y, 0.5f - bottom - height * 0.5f}, euler,
                 {footprint.x, footprint.y, height});
}
// A y-axis primitive (cylinder, cone) stood upright toward -z.
glm::mat4 Upright(glm::vec2 center, float bottom, float height, float width, float depth) {
    // The scale applies before the turn, so the height goes on the primitive's own y axis, and its
    // z, the depth, ends up along the field's y.
    return Place({center.x, center.y, 0.5f - bottom - height * 0.5f}, {-90, 0, 0},
                 {width, height, depth});
}

// Stacks crown, roof, pole and flag on the shaft, each starting from `height`. With a roof the
// total is height + 0.5, so a shaft of 0.5 just reaches the top of the unit box.
void Tower(ShapeBuilder& b, glm::vec2 at, float height, bool roof) {
    b.Cylinder(Upright(at, 0, height, 0.22f, 0.48f), Paint::Fixed(kStone), 8);
    b.Cylinder(Upright(at, height, 0.06f, 0.25f, 0.54f), Paint::Fixed(kStoneDark), 8);
    if (roof) {
        b.Cone(Upright(at, height + 0.06f, 0.3f, 0.27f, 0.58f), kTeam, 8);
        b.Box(Up({at.x, at.y, 0}, height + 0.36f, 0.14f, {0.012f, 0.012f, 1}), Paint::Fixed(kIron));
        b.Box(Up({at.x + 0.035f, at.y, 0}, height + 0.42f, 0.06f, {0.06f, 0.01f, 1}), kTeam);
    }
}

// The keep's outline: long walls along x at y = +-kWallY, short ones at x = +-kWallX, a tower
// on each corner (a tower is narrower in x than in y so that it stays round on the wide box).
constexpr float kWallX = 0.36f, kWallY = 0.2f;

// Gates and banners are fractions of `height` and the battlements start at it, so lower walls keep
// their proportions. `broken` halves the short wall at -x and leaves gaps in the battlements.
void Walls(ShapeBuilder& b, float height, bool broken) {
    for (float y : {kWallY, -kWallY})
        b.Box(Up({0, y, 0}, 0, height, {2 * kWallX, 0.08f, 1}), Paint::Fixed(kStone));
    b.Box(Up({kWallX, 0, 0}, 0, height, {0.06f, 2 * kWallY, 1}), Paint::Fixed(kStone));
    b.Box(Up({-kWallX, 0, 0}, 0, height * (broken ? 0.5f : 1), {0.06f, 2 * kWallY, 1}),
          Paint::Fixed(kStone));
    // Battlements along the long walls.
    for (int i = 0; i < 7; ++i) {
        float x = -0.3f + 0.1f * i;
        // Drops blocks 1 and 4 of the seven, at x = -0.2 and 0.1, on both long walls.
        if (broken && i % 3 == 1) continue;
        for (float y : {kWallY, -kWallY})
            b.Box(Up({x, y, 0}, height, 0.06f, {0.05f, 0.09f, 1}), Paint::Fixed(kStone));
    }
    // Gates on both long sides, with the army's banner over them.
    for (float y : {kWallY + 0.05f, -kWallY - 0.05f}) {
        // A long wall's outer face is 0.04 from its centre line and the gate's centre 0.05, so the
        // gate, 0.02 thick, lies right against the outside of the wall.
        b.Box(Up({0, y, 0}, 0, height * 0.6f, {0.14f, 0.02f, 1}), Paint::Fixed(kWoodDark));
        b.Box(Up({0, y, 0}, height * 0.62f, height * 0.3f, {0.1f, 0.015f, 1}), kTeam);
    }
}

void Castle(ShapeBuilder& b) {
    b.Box(Up({0, 0, 0}, 0, 0.04f, {0.98f, 0.7f, 1}), Paint::Fixed(kStoneDark));
    Walls(b, 0.45f, false);
    for (float x : {-kWallX, kWallX})
        for (float y : {-kWallY, kWallY}) Tower(b, {x, y}, 0.5f, true);
    b.Box(Up({0, 0, 0}, 0, 0.62f, {0.3f, 0.3f, 1}), Paint::Fixed(kStone));
    // Centred at height 0.74 and 0.24 high, the roof rests on the keep's top at 0.62 and ends at
    // 0.86, where the flagpole begins. Changing the keep's height means moving all three.
    b.Wedge(Place({0, 0, 0.5f - 0.62f - 0.12f}, {-90, 0, 0}, {0.34f, 0.24f, 0.34f}), kTeam);
    b.Box(Up({0, 0, 0}, 0.86f, 0.12f, {0.015f, 0.015f, 1}), Paint::Fixed(kIron));
    b.Box(Up({0.06f, 0, 0}, 0.92f, 0.08f, {0.11f, 0.012f, 1}), Paint::Fixed(kGold));
}

void CastleDamaged(ShapeBuilder& b) {
    b.Box(Up({0, 0, 0}, 0, 0.04f, {0.98f, 0.7f, 1}), Paint::Fixed(kStoneDark));
    Walls(b, 0.36f, true);
    // Two towers at opposite corners still stand; the other two are cut below the 0.36 walls. The
    // lowest, 0.18, is as high as the broken short wall it meets.
    Tower(b, {-kWallX, -kWallY}, 0.5f, true);
    Tower(b, {kWallX, -kWallY}, 0.3f, false);
    Tower(b, {kWallX, kWallY}, 0.5f, true);
    Tower(b, {-kWallX, kWallY}, 0.18f, false);
    b.Box(Up({0, 0, 0}, 0, 0.45f, {0.3f, 0.3f, 1}), Paint::Fixed(kStoneDark));
    for (int i = 0; i < 6; ++i) {
        // The angle only jitters x by up to 0.05 around -0.28, while y climbs in steps of 0.05
        // from -0.12 to 0.13: a loose line of rubble just inside the broken wall.
        float a = 1.7f * i;
        b.Box(Up({-0.28f + 0.05f * std::cos(a), 0.05f * i - 0.12f, 0}, 0, 0.05f, {0.08f, 0.07f, 1},
                 {0, 0, 25.0f * i}),
              Paint::Fixed(kStone));
    }
}

void CastleDestroyed(ShapeBuilder& b) {
    b.Box(Up({0, 0, 0}, 0, 0.08f, {0.9f, 0.7f, 1}), Paint::Fixed(kStoneDark));
    for (int i = 0; i < 24; ++i) {
        // A fixed scatter of blocks: the same heap on every screen.
        float u = std::fmod(0.618034f * i, 1.0f) - 0.5f;
        // The fractional part of a multiple of such a constant spreads points evenly without
        // visible rows; subtracting 0.5 centres them. Block 1 gets u = 0.118 and v = 0.149.
        float v = std::fmod(0.381966f * i * 1.7f, 1.0f) - 0.5f;
        // The fraction is 0 for even i and 0.5 for odd, so blocks are 0.12 or 0.17 high.
        float h = 0.12f + 0.1f * std::fmod(0.5f * i, 1.0f);
        // Blocks start at 0.05, below the slab's top at 0.08, so that none seems to float. Every
        // third one is dark.
        b.Box(Up({u * 0.78f, v * 0.6f, 0}, 0.05f, h, {0.14f, 0.12f, 1}, {0, 0, 37.0f * i}),
              Paint::Fixed(i % 3 ? kStone : kStoneDark));
    }
    b.Box(Up({0.1f, 0.05f, 0}, 0, 0.5f, {0.012f, 0.012f, 1}, {20, 10, 0}), Paint::Fixed(kIron));
    // The same tilt as the pole's, so that the banner leans with it.
    b.Box(Up({0.16f, 0.05f, 0}, 0.38f, 0.1f, {0.14f, 0.012f, 1}, {20, 10, 0}), kTeam);
}

void Tent(ShapeBuilder& b) {
    b.Cone(Upright({0, 0}, 0, 0.86f, 0.96f, 0.96f), kTeam, 6);
    // Wider than the tent at the ground but much lower, so it shows as a pale band round the foot.
    b.Cone(Upright({0, 0}, 0, 0.3f, 1.0f, 1.0f), Paint::Tinted({0.95f, 0.92f, 0.85f}, 0.35f), 6);
    b.Box(Up({0, -0.44f, 0}, 0, 0.34f, {0.22f, 0.12f, 1}), Paint::Fixed(kWoodDark));  // door
    b.Box(Up({0, 0, 0}, 0.8f, 0.2f, {0.03f, 0.03f, 1}), Paint::Fixed(kWood));
    b.Box(Up({0.1f, 0, 0}, 0.9f, 0.1f, {0.2f, 0.02f, 1}), kTeam);
}

// Cannon parts: y up, z forward; the muzzle looks along -z.
void CanonBase(ShapeBuilder& b) {
    b.Box(Place({0, -0.1f, 0}, {}, {0.7f, 0.5f, 0.9f}), Paint::Fixed(kWood));
    b.Box(Place({0, 0.2f, 0}, {}, {0.5f, 0.3f, 0.6f}), Paint::Fixed(kWoodDark));
    for (float x : {-0.42f, 0.42f})
        for (float z : {-0.24f, 0.24f}) {
            // Turned about z so that the axle lies along x. The wheels reach down to y = -0.4,
            // 0.05 below the body.
            b.Cylinder(Place({x, -0.15f, z}, {0, 0, 90}, {0.5f, 0.12f, 0.5f}),
                       Paint::Fixed(kWoodDark), 10);
            // Scaling x moves the hub outward on either side, as the sign is kept, and lets it
            // stand just proud of the wheel.
            b.Cylinder(Place({x * 1.08f, -0.15f, z}, {0, 0, 90}, {0.16f, 0.06f, 0.16f}),
                       Paint::Fixed(kIron), 6);
        }
}

void CanonBarrel(ShapeBuilder& b) {
    b.Cylinder(Place({0, 0, 0}, {90, 0, 0}, {0.8f, 0.9f, 0.8f}), Paint::Fixed(kIron), 10);
    b.Ring(Place({0, 0, -0.46f}, {90, 0, 0}, {1.0f, 0.08f, 1.0f}), Paint::Fixed(kIron), 0.3f, 10);
    b.Ring(Place({0, 0, 0.1f}, {90, 0, 0}, {0.9f, 0.08f, 0.9f}), kTeam, 0.4f, 10);
    b.Ring(Place({0, 0, 0.3f}, {90, 0, 0}, {0.9f, 0.08f, 0.9f}), kTeam, 0.4f, 10);
    b.Sphere(Place({0, 0, 0.4f}, {}, {0.5f, 0.5f, 0.2f}), Paint::Fixed(kIron), 3, 8);
}

void Raft(ShapeBuilder& b) {
    // Five logs 0.2 wide, centred from -0.4 to 0.4, fill the unit width exactly and touch each
    // other.
    for (int i = 0; i < 5; ++i)
        b.Cylinder(Place({-0.4f + 0.2f * i, 0, 0}, {}, {0.2f, 1.0f, 1.0f}),
                   Paint::Tinted(kWood, 0.5f), 8);
    for (float y : {-0.32f, 0.32f})
        b.Box(Place({0, y, -0.5f}, {}, {1.0f, 0.08f, 0.6f}), Paint::Fixed(kWoodDark));
}

void Bridge(ShapeBuilder& b) {
    // Planks 0.085 deep every 0.1 leave narrow gaps; tilting them by turns 1.5 degrees either way
    // makes them look hand laid.
    for (int i = 0; i < 10; ++i)
        b.Box(
            Place({0, -0.45f + 0.1f * i, 0}, {0, 0, (i % 2) ? 1.5f : -1.5f}, {0.86f, 0.085f, 1.0f}),
            Paint::Tinted(kWood, 0.5f));
    for (float x : {-0.47f, 0.47f}) {
        // The rail spans z from -2.1 to -2.9 and the posts rise to -2.4, so they end inside it.
        // This model goes well beyond the unit box in z.
        b.Box(Place({x, 0, -0.5f - 2.0f}, {}, {0.05f, 1.0f, 0.8f}), Paint::Fixed(kWoodDark));
        for (int i = 0; i < 5; ++i)
            b.Box(Place({x, -0.4f + 0.2f * i, -1.2f}, {}, {0.06f, 0.05f, 2.4f}),
                  Paint::Fixed(kWoodDark));
    }
}

void Floor(ShapeBuilder& b) {
    b.Quad(Place({0, 0, 0}), kTeam);
    // Each layer is raised toward the viewer, the plate at -0.5 and the marks around -1, so that
    // depth testing keeps them apart.
    b.Quad(Place({0, 0, -0.5f}, {}, {0.92f, 0.8f, 1}), Paint::Tinted({1, 1, 1}, 0.55f));
    for (int i = 0; i < 3; ++i) {
        float x = -0.25f + 0.25f * i;
        // Two strokes at opposite 45 degree angles, 0.04 either side of x, meet at their lower
        // ends and form a V pointing toward -y.
        b.Box(Place({x - 0.04f, 0.0f, -1.0f}, {0, 0, -45}, {0.12f, 0.035f, 0.5f}),
              Paint::Fixed(kGold));
        b.Box(Place({x + 0.04f, 0.0f, -1.0f}, {0, 0, 45}, {0.12f, 0.035f, 0.5f}),
              Paint::Fixed(kGold));
    }
}

void Flame(ShapeBuilder& b) {
    b.Cone(Place({0, 0, 0}, {-90, 0, 0}, {1.0f, 1.0f, 1.0f}), kTeam, 7);
    b.Cone(Place({0, 0, 0.15f}, {-90, 0, 0}, {0.55f, 0.6f, 0.55f}), Paint::Fixed(kFlameCore), 6);
}

void River(ShapeBuilder& b) {
    b.Quad(Place({0, 0, 0}), kTeam);
    // Ripples: short light strokes in a fixed scatter, across the stream.
    for (int i = 0; i < 22; ++i) {
        // Different constants for u and v keep the strokes from lining up along a diagonal, as
        // they would if both used the same one.
        float u = std::fmod(0.618034f * i, 1.0f) - 0.5f;
        float v = std::fmod(0.754878f * i, 1.0f) - 0.5f;
        b.Box(Place({u * 0.9f, v * 0.8f, -0.45f}, {0, 0, (i % 2) ? 8.0f : -8.0f},
                    {0.07f, 0.03f, 0.01f}),
              Paint::Tinted({1, 1, 1}, 0.45f));
    }
}

}  // namespace

// Exact, case-sensitive lookup. When the name is unknown it returns false and `model` keeps the
// value it had.
bool StructureModelOfLook(std::string_view kind, StructureModel& model) {
    struct Name {
        std::string_view kind;
        StructureModel model;
    };
    // A new model needs a row here to be found by name and a case in BuildStructureModel to have
    // any geometry.
    static constexpr Name kNames[] = {
        {"Castle", StructureModel::Castle},
        {"CastleDamaged", StructureModel::CastleDamaged},
        {"CastleDestroyed", StructureModel::CastleDestroyed},
        {"Tent", StructureModel::Tent},
        {"CanonBase", StructureModel::CanonBase},
        {"CanonBarrel", StructureModel::CanonBarrel},
        {"Raft", StructureModel::Raft},
        {"Bridge", StructureModel::Bridge},
        {"Floor", StructureModel::Floor},
        {"Flame", StructureModel::Flame},
        {"River", StructureModel::River},
    };
    for (const Name& n : kNames)
        if (n.kind == kind) {
            model = n.model;
            return true;
        }
    return false;
}

// The builder writes into `mesh` through a reference, so `mesh` must be declared first and outlive
// it. With no default case, a value not listed gives an empty mesh.
MeshData BuildStructureModel(StructureModel model) {
    MeshData mesh;
    ShapeBuilder b(mesh);
    switch (model) {
        case StructureModel::Castle:
            Castle(b);
            break;
        case StructureModel::CastleDamaged:
            CastleDamaged(b);
            break;
        case StructureModel::CastleDestroyed:
            CastleDestroyed(b);
            break;
        case StructureModel::Tent:
            Tent(b);
            break;
        case StructureModel::CanonBase:
            CanonBase(b);
            break;
        case StructureModel::CanonBarrel:
            CanonBarrel(b);
            break;
        case StructureModel::Raft:
            Raft(b);
            break;
        case StructureModel::Bridge:
            Bridge(b);
            break;
        case StructureModel::Floor:
            Floor(b);
            break;
        case StructureModel::Flame:
            Flame(b);
            break;
        case StructureModel::River:
            River(b);
            break;
    }
    return mesh;
}

}  // namespace inkfront::client
