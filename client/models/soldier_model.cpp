/*
 * Builds the soldiers from simple solids, one mesh per body part, each modelled around its own
 * joint. RigOf gives the joints' positions in the soldier's space, with y up from the ground and
 * +z forward. BuildSoldier joins the parts into one mesh without applying those positions; instead
 * it tags each vertex with its part number, which is also the index of its joint in the rig.
 * Meshes and rig therefore have to change together: a longer leg needs a higher hip.
 */
#include "client/models/soldier_model.h"

#include "client/render/shape_builder.h"

namespace inkfront::client {

namespace {

// Colours of the parts that do not take the army colour.
constexpr glm::vec3 kSkin{0.96f, 0.78f, 0.62f};
constexpr glm::vec3 kSteel{0.78f, 0.8f, 0.84f};
constexpr glm::vec3 kLeather{0.42f, 0.27f, 0.15f};
constexpr glm::vec3 kWood{0.58f, 0.4f, 0.22f};
constexpr glm::vec3 kBowWood{0.93f, 0.78f, 0.45f};
constexpr glm::vec3 kTrousers{0.25f, 0.22f, 0.28f};
constexpr glm::vec3 kHorse{0.55f, 0.36f, 0.2f};
constexpr glm::vec3 kMane{0.22f, 0.15f, 0.1f};
constexpr glm::vec3 kGold{0.95f, 0.78f, 0.25f};

// The army colour is left to the instance and not baked into the vertices, so one mesh per kind
// can serve differently coloured armies.
constexpr Paint kTeam = Paint::Instance();
// The army colour, darker: trims and helmets.
constexpr Paint kTeamDark = Paint::Tinted({0.15f, 0.15f, 0.18f}, 0.6f);

// Joints of parts the kind does not have are left as SoldierRig initialises them: a rider gets no
// leg joints, a foot soldier no mount joints. BuildSoldierPart returns empty meshes for the same
// parts, so no vertex refers to an unset joint.
SoldierRig MakeRig(SoldierKind kind) {
    SoldierRig rig;
    auto& j = rig.joints;
    auto set = [&](SoldierPart p, glm::vec3 v) { j[static_cast<int>(p)] = v; };
    // The rider's body joint, at 0.84, sits on the saddle cloth that Horse places at 0.83; raise
    // or lower the two together.
    if (kind == SoldierKind::Cavalry) {
        set(SoldierPart::Body, {0, 0.84f, -0.04f});
        set(SoldierPart::Head, {0, 1.28f, -0.04f});
        set(SoldierPart::ArmLeft, {-0.2f, 1.14f, -0.04f});
        set(SoldierPart::ArmRight, {0.2f, 1.14f, -0.04f});
        set(SoldierPart::Mount, {0, 0, 0});
        set(SoldierPart::MountLegFrontLeft, {-0.11f, 0.52f, 0.27f});
        set(SoldierPart::MountLegFrontRight, {0.11f, 0.52f, 0.27f});
        set(SoldierPart::MountLegBackLeft, {-0.11f, 0.52f, -0.27f});
        set(SoldierPart::MountLegBackRight, {0.11f, 0.52f, -0.27f});
        rig.height = 1.42f;
    } else {
        set(SoldierPart::Body, {0, 0.42f, 0});
        set(SoldierPart::Head, {0, 0.86f, 0});
        set(SoldierPart::ArmLeft, {-0.22f, 0.76f, 0});
        set(SoldierPart::ArmRight, {0.22f, 0.76f, 0});
        set(SoldierPart::LegLeft, {-0.085f, 0.42f, 0});
        set(SoldierPart::LegRight, {0.085f, 0.42f, 0});
        // Set by hand, not measured from the meshes, so it does not follow a change of
        // proportions.
        rig.height = 1.0f;
    }
    return rig;
}

void Torso(ShapeBuilder& b) {
    // The shoulder and belt boxes are slightly wider and deeper than this one (the belt 0.35 by
    // 0.21 against 0.34 by 0.2). At equal size their faces would coincide with the torso's and
    // flicker.
    b.Box(Place({0, 0.18f, 0}, {}, {0.34f, 0.36f, 0.2f}), kTeam);
    b.Box(Place({0, 0.36f, 0}, {}, {0.4f, 0.07f, 0.22f}), kTeamDark);  // shoulders
    b.Box(Place({0, 0.03f, 0}, {}, {0.35f, 0.05f, 0.21f}), Paint::Fixed(kLeather));
}

void HeadOf(ShapeBuilder& b, SoldierKind kind) {
    b.Sphere(Place({0, 0.04f, 0}, {}, {0.24f, 0.24f, 0.24f}), Paint::Fixed(kSkin), 4, 8);
    switch (kind) {
        case SoldierKind::Infantry:  // a round steel helmet with a crest in the army colour
            // Wider than the head (0.27 against 0.24) and centred higher, so the helmet encloses
            // the top and leaves the lower face showing.
            b.Sphere(Place({0, 0.1f, -0.01f}, {}, {0.27f, 0.18f, 0.28f}), Paint::Fixed(kSteel), 3,
                     8);
            b.Box(Place({0, 0.2f, -0.01f}, {}, {0.05f, 0.06f, 0.26f}), kTeam);
            break;
        case SoldierKind::Archer:  // a pointed hood
            b.Cone(Place({0, 0.17f, -0.03f}, {-12, 0, 0}, {0.3f, 0.28f, 0.3f}), kTeam, 8);
            break;
        case SoldierKind::Cavalry:  // a helmet with a tall plume
            b.Sphere(Place({0, 0.1f, 0}, {}, {0.26f, 0.17f, 0.27f}), Paint::Fixed(kGold), 3, 8);
            b.Box(Place({0, 0.26f, -0.04f}, {-15, 0, 0}, {0.05f, 0.2f, 0.12f}), kTeam);
            break;
    }
}

// The arm hangs from the shoulder at the origin down -y, with the hand at y = -0.33. Sword and
// Lance use that same height for their grip, so moving the hand means moving them too.
void Arm(ShapeBuilder& b) {
    b.Box(Place({0, -0.15f, 0}, {}, {0.09f, 0.32f, 0.1f}), kTeam);
    b.Sphere(Place({0, -0.33f, 0}, {}, {0.1f, 0.1f, 0.1f}), Paint::Fixed(kSkin), 2, 6);
}

void Leg(ShapeBuilder& b) {
    b.Box(Place({0, -0.19f, 0}, {}, {0.12f, 0.38f, 0.13f}), Paint::Fixed(kTrousers));
    // The sole ends at -0.39 - 0.03 = -0.42, which meets the ground exactly from the hip joint's
    // height of 0.42.
    b.Box(Place({0, -0.39f, 0.03f}, {}, {0.13f, 0.06f, 0.19f}), Paint::Fixed(kLeather));
}

void Sword(ShapeBuilder& b) {
    b.Box(Place({0, -0.33f, 0.05f}, {}, {0.15f, 0.035f, 0.04f}), Paint::Fixed(kGold));
    b.Box(Place({0, -0.33f, 0.27f}, {}, {0.04f, 0.05f, 0.42f}), Paint::Fixed(kSteel));
}

void Shield(ShapeBuilder& b) {
    // A large round shield carried before the chest, wider than the body, so that its steel rim
    // shows around an infantryman seen from behind and its face from the front: the foot
    // soldier's mark at the battle's size.
    b.Cylinder(Place({0, 0.2f, 0.15f}, {90, 0, 0}, {0.64f, 0.03f, 0.64f}), Paint::Fixed(kSteel),
               12);
    // The quarter turn about x makes the discs face along z. Their centres step forward from 0.15
    // to 0.17 to 0.2, so each stands proud of the one behind, and the smaller diameter here leaves
    // the steel rim visible.
    b.Cylinder(Place({0, 0.2f, 0.17f}, {90, 0, 0}, {0.56f, 0.04f, 0.56f}), kTeam, 12);
    b.Cylinder(Place({0, 0.2f, 0.2f}, {90, 0, 0}, {0.14f, 0.03f, 0.14f}), Paint::Fixed(kGold), 8);
}

void Bow(ShapeBuilder& b) {
    // An arc held level in front when the arm points forward: in arm space it bends along -y.
    // Wider than the soldier and pale against the grass: the archer's mark at the battle's size.
    constexpr int kSegments = 8;
    constexpr float kHalfSpan = 0.42f;
    glm::vec3 previous{};
    for (int i = 0; i <= kSegments; ++i) {
        // Runs from -1 to 1 across the span; 2.0f * i comes first, which keeps the division in
        // floating point. The ends lie at y = -0.36 and the middle (i = 4, u = 0) at -0.48.
        float u = -1.0f + 2.0f * i / kSegments;
        glm::vec3 p{u * kHalfSpan, -0.36f - 0.12f * (1 - u * u), 0};
        // The first point only starts the arc: nine points give eight boxes.
        if (i > 0) {
            glm::vec3 mid = (p + previous) * 0.5f;
            glm::vec3 d = p - previous;
            float angle = glm::degrees(std::atan2(d.y, d.x));
            // Each box lies along its chord, with 0.02 added so that neighbours overlap at the
            // bends and leave no gap. The first chord runs (0.105, -0.0525), which gives an angle
            // of about -26.6 degrees and a box about 0.137 long.
            b.Box(Place(mid, {0, 0, angle}, {glm::length(d) + 0.02f, 0.06f, 0.07f}),
                  Paint::Fixed(kBowWood));
        }
        previous = p;
    }
    // The string, straight between the arc's two ends.
    b.Box(Place({0, -0.36f, 0}, {}, {2 * kHalfSpan, 0.015f, 0.015f}), Paint::Fixed(kSteel));
}

void Quiver(ShapeBuilder& b) {
    b.Box(Place({0.1f, 0.22f, -0.14f}, {0, 0, -20}, {0.1f, 0.34f, 0.08f}), Paint::Fixed(kLeather));
    b.Box(Place({0.16f, 0.4f, -0.14f}, {0, 0, -20}, {0.09f, 0.06f, 0.07f}), Paint::Fixed(kGold));
}

void Lance(ShapeBuilder& b) {
    b.Box(Place({0, -0.33f, 0.36f}, {}, {0.04f, 0.04f, 1.0f}), Paint::Fixed(kWood));
    b.Cone(Place({0, -0.33f, 0.93f}, {90, 0, 0}, {0.08f, 0.16f, 0.08f}), Paint::Fixed(kSteel), 6);
    b.Box(Place({0, -0.28f, 0.62f}, {}, {0.015f, 0.1f, 0.14f}), kTeam);  // pennant
}

// The mount's joint is the origin, so these heights are measured from the ground, unlike those of
// the other parts.
void Horse(ShapeBuilder& b) {
    b.Box(Place({0, 0.66f, 0}, {}, {0.4f, 0.32f, 0.9f}), Paint::Fixed(kHorse));
    b.Box(Place({0, 0.86f, 0.37f}, {-35, 0, 0}, {0.18f, 0.36f, 0.17f}), Paint::Fixed(kHorse));
    b.Box(Place({0, 1.02f, 0.55f}, {12, 0, 0}, {0.16f, 0.16f, 0.32f}), Paint::Fixed(kHorse));
    b.Box(Place({0, 0.98f, 0.34f}, {-35, 0, 0}, {0.05f, 0.38f, 0.09f}), Paint::Fixed(kMane));
    b.Box(Place({0, 0.68f, -0.45f}, {-40, 0, 0}, {0.07f, 0.3f, 0.07f}), Paint::Fixed(kMane));
    // Saddle cloth in the army colour, and the rider's legs astride.
    b.Box(Place({0, 0.83f, -0.04f}, {}, {0.46f, 0.05f, 0.4f}), kTeam);
    // The rider's legs belong to the horse's mesh and move with it; the separate leg parts stay
    // empty for cavalry. At x = 0.19 they stand out past the horse's flank at 0.2.
    b.Box(Place({-0.19f, 0.74f, 0.02f}, {20, 0, 0}, {0.1f, 0.28f, 0.12f}), Paint::Fixed(kTrousers));
    b.Box(Place({0.19f, 0.74f, 0.02f}, {20, 0, 0}, {0.1f, 0.28f, 0.12f}), Paint::Fixed(kTrousers));
}

void HorseLeg(ShapeBuilder& b) {
    b.Box(Place({0, -0.23f, 0}, {}, {0.08f, 0.46f, 0.09f}), Paint::Fixed(kHorse));
    b.Box(Place({0, -0.48f, 0.01f}, {}, {0.09f, 0.05f, 0.11f}), Paint::Fixed(kMane));
}

}  // namespace

const SoldierRig& RigOf(SoldierKind kind) {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. The entries must stand in the order of SoldierKind's values, because the kind
    // is used as the index.
    static const std::array<SoldierRig, kSoldierKindCount> rigs{MakeRig(SoldierKind::Infantry),
                                                                MakeRig(SoldierKind::Archer),
                                                                MakeRig(SoldierKind::Cavalry)};
    return rigs[static_cast<int>(kind)];
}

// Weapons and gear are built into the part that carries them, in that part's joint space, so they
// follow its movement. A part the kind lacks comes back as an empty mesh.
MeshData BuildSoldierPart(SoldierKind kind, SoldierPart part) {
    MeshData mesh;
    ShapeBuilder b(mesh);
    const bool mounted = kind == SoldierKind::Cavalry;
    switch (part) {
        case SoldierPart::Body:
            Torso(b);
            if (kind == SoldierKind::Archer) Quiver(b);
            if (kind == SoldierKind::Infantry) Shield(b);
            break;
        case SoldierPart::Head:
            HeadOf(b, kind);
            break;
        case SoldierPart::ArmLeft:
            Arm(b);
            if (kind == SoldierKind::Archer) Bow(b);
            break;
        case SoldierPart::ArmRight:
            Arm(b);
            if (kind == SoldierKind::Infantry) Sword(b);
            if (kind == SoldierKind::Cavalry) Lance(b);
            break;
        case SoldierPart::LegLeft:
        // Left and right share one shape; only their joints set them apart.
        case SoldierPart::LegRight:
            if (!mounted) Leg(b);
            break;
        case SoldierPart::Mount:
            if (mounted) Horse(b);
            break;
        case SoldierPart::MountLegFrontLeft:
        case SoldierPart::MountLegFrontRight:
        case SoldierPart::MountLegBackLeft:
        case SoldierPart::MountLegBackRight:
            if (mounted) HorseLeg(b);
            break;
    }
    return mesh;
}

MeshData BuildSoldier(SoldierKind kind) {
    MeshData mesh;
    ShapeBuilder b(mesh);
    for (int p = 0; p < kSoldierPartCount; ++p) {
        MeshData part = BuildSoldierPart(kind, static_cast<SoldierPart>(p));
        if (part.empty()) continue;
        // Tagged before the merge, since afterwards nothing else tells which part a vertex came
        // from. The number is the enum value, the same one MakeRig uses to store the joint.
        for (ModelVertex& v : part.vertices) v.part = static_cast<float>(p);
        // The identity matrix keeps every part around its own joint, so in the merged mesh the
        // parts overlap near the origin until the joint positions are applied.
        b.Append(part, glm::mat4(1));
    }
    // Set only on the merged mesh; a single part from BuildSoldierPart carries neither this mark
    // nor part numbers.
    mesh.posed = true;
    return mesh;
}

}  // namespace inkfront::client
