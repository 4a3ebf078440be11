/*
 * Draws one frame of the scene as its main camera sees it. Draw sets up the camera, viewport and
 * clear, then Visit walks the object tree from the roots, multiplying transforms and handing down
 * a Context that tells children which soldier or structure they belong to. The walk itself queues
 * models and immediate triangles in _list, and DrawList issues them afterwards in one go. On the
 * way it also projects labels and markers to screen positions, which depend on the view computed
 * before the walk. Engine meshes live in a cache keyed by address, and entries not used in a frame
 * are dropped at its end.
 */
#include "client/render/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "client/models/soldier_pose.h"
#include "client/render/gl.h"
#include "client/render/line_mesh.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/camera_system.h"
#include "engine/render/line_renderer.h"
#include "engine/render/look.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "game/scene/hp_gauge_view.h"
#include "game/soldiers/solider_status.h"
#include "game/structures/castle.h"
#include "game/structures/castle_view.h"
#include "game/structures/multipul_floor_status.h"
#include "game/structures/tent.h"
#include "game/structures/tent_view.h"

namespace inkfront::client {

namespace {

constexpr float kTwoPi = 6.2831853f;
// The light comes from the upper left of the screen, in front of the field.
constexpr glm::vec3 kToLight{-0.35f, 0.45f, -0.82f};
// Hit-point bars: the empty part and the frame around the bar.
constexpr glm::vec4 kBarBack{0.08f, 0.08f, 0.1f, 0.85f};
constexpr float kBarFrame = 0.02f;
// Fires: tongues of flame around the centre, flickering at a few cycles a second.
constexpr int kFlameTongues = 5;
// Radians per unit of effect time, as it multiplies the time inside a sine: one flicker takes 2 *
// pi / 9, about 0.7 units.
constexpr float kFlickerSpeed = 9.0f;
// Soldiers are drawn larger than their templates' size so that the three kinds read apart on
// a phone-sized window; their bodies in the physics keep the template's size.
constexpr float kSoldierDrawScale = 2.0f;
// Letter height of a floor's value, as a part of the floor's height on screen.
constexpr float kFloorLabelHeight = 0.7f;

// Matches the exact type name as text, so changing the name a component reports makes its
// structure go unrecognised without a compile error.
bool HasComponentNamed(const engine::SceneObject* object, std::string_view name) {
    for (auto& c : object->components())
        if (c->TypeName() == name) return true;
    return false;
}

// glm matrices are stored by column; the fourth column is where the origin lands.
glm::vec3 Translation(const glm::mat4& m) {
    return glm::vec3(m[3]);
}

// The length of each of the first three columns is the scale along that axis, whatever the
// rotation. Scales of 1, -3 and 2 give 3.
float LargestScale(const glm::mat4& m) {
    return std::max(
        {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

/// The unit shape stretched over a Look's size: cylinders and capsules run along their longest
/// side, a disc across its thinnest.
glm::mat4 ShapeMatrix(std::string_view kind, engine::Vector3 size) {
    // The scale stands on the left, so the rotation below reaches the vertices first and the size
    // still applies along the Look's own axes. The round shapes are taken to run along y, which is
    // why axis 1 needs no turn. A Cylinder of size (4, 1, 1) picks axis 0: it is laid along x and
    // then stretched to 4. A Disc of size (2, 2, 0.1) picks axis 2 and faces along z.
    glm::mat4 m = glm::scale(glm::mat4(1), ToGlm(size));
    bool round = kind == "Cylinder" || kind == "Capsule" || kind == "Disc";
    if (!round) return m;
    int axis = 1;
    if (kind == "Disc")
        axis = size.z <= size.x && size.z <= size.y ? 2 : size.x < size.y ? 0 : 1;
    else if (size.z > size.y && size.z > size.x)
        axis = 2;
    else if (size.x > size.y && size.x > size.z)
        axis = 0;
    if (axis == 2) return glm::rotate(m, glm::radians(90.0f), {1, 0, 0});
    if (axis == 0) return glm::rotate(m, glm::radians(90.0f), {0, 0, 1});
    return m;
}

// The small margin below 1 keeps a colour that is opaque but for rounding out of the transparent
// pass.
Pass PassFor(float alpha) {
    return alpha < 0.999f ? Pass::Transparent : Pass::Opaque;
}

void AppendQuad(MeshData& out, const glm::mat4& world, glm::vec2 min, glm::vec2 max, float z,
                glm::vec4 color) {
    // Indices count from the vertices already in the mesh, as many quads share one immediate
    // buffer. Paint 0 keeps the given colour instead of an instance's.
    auto base = static_cast<std::uint32_t>(out.vertices.size());
    for (glm::vec2 c : {glm::vec2(min.x, min.y), glm::vec2(max.x, min.y), glm::vec2(max.x, max.y),
                        glm::vec2(min.x, max.y)})
        out.vertices.push_back({glm::vec3(world * glm::vec4(c, z, 1)), color, 0});
    out.indices.insert(out.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

/// The fraction a hit-point bar shows (1 without a bar).
float ShownHp(const HC::HpGaugeView* gauge) {
    if (!gauge || !gauge->gaugeSlider()) return 1;
    return std::clamp(gauge->gaugeSlider()->normalizedValue(), 0.0f, 1.0f);
}

}  // namespace

glm::vec4 SoldierColor(bool own, int kind) {
    // Infantry in the army's own colour, archers lighter and warmer toward the sky or the sun,
    // cavalry deeper (the enemy's a dark wine, as its brown horses pull the shade toward the
    // infantry's red): three shades that stay within the army's hue.
    static constexpr glm::vec4 kOwn[] = {
        kOwnArmyColor, {0.1f, 0.66f, 0.95f, 1}, {0.3f, 0.24f, 0.8f, 1}};
    static constexpr glm::vec4 kEnemy[] = {
        kEnemyArmyColor, {0.97f, 0.5f, 0.1f, 1}, {0.55f, 0.03f, 0.16f, 1}};
    // Keeps the index inside the three-entry tables: kind -1 reads the first shade, kind 7 the
    // last.
    const int k = std::clamp(kind, 0, 2);
    return own ? kOwn[k] : kEnemy[k];
}

SceneRenderer::SceneRenderer()
    : _models(std::make_unique<ModelLibrary>()), _list(std::make_unique<DrawList>()) {}

// Defined where ModelLibrary and DrawList are complete types, as unique_ptr requires for deleting
// them. The cached GpuMesh objects also end here, so the GL context must still be current.
SceneRenderer::~SceneRenderer() = default;

// Stats, labels and markers are reset before the camera is looked up, so a frame without a camera
// reports none of the previous frame's. Such a frame returns before any GL call and leaves the
// mesh cache as it was.
void SceneRenderer::Draw(engine::Engine& engine, int framebufferWidth, int framebufferHeight) {
    _stats = {};
    _labels.clear();
    _markers.clear();
    _framebufferWidth = framebufferWidth;
    _framebufferHeight = framebufferHeight;

    auto& cameras = engine.GetSystem<engine::CameraSystem>();
    engine::Camera* camera = cameras.main();
    if (!camera) {
        // Without a main camera the last of the active ones is used.
        auto all = cameras.activeCameras();
        if (all.empty()) return;
        camera = all.back();
    }
    _view = MakeCameraView(*camera);
    // Has to be set before the walk: effects, flames and labels are laid out along these two
    // directions.
    _billboard = {ToGlm(camera->transform()->right()), ToGlm(camera->transform()->up())};

    const auto& r = _view.viewport;
    // glClear ignores the viewport but obeys the scissor box, so this confines the clear to the
    // camera's rectangle.
    glEnable(GL_SCISSOR_TEST);
    glViewport(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(r.width),
               static_cast<GLsizei>(r.height));
    glScissor(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(r.width),
              static_cast<GLsizei>(r.height));
    engine::Color bg = camera->backgroundColor();
    glClearColor(bg.r, bg.g, bg.b, 1);
    // glClear leaves the depth buffer untouched while depth writes are off, so they are switched
    // on in case an earlier pass disabled them.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // First half of a mark and sweep: DrawMesh sets the flag again for each mesh it meets, and the
    // erase_if after the walk frees the GPU buffers of the rest.
    for (auto& [mesh, cached] : _meshes) cached.used = false;
    _list->Begin();
    for (auto* root : engine.rootObjects()) Visit(root, glm::mat4(1), {});
    _list->Draw(_view.viewProjection, _view.toCamera, glm::normalize(kToLight));
    std::erase_if(_meshes, [](const auto& entry) { return !entry.second.used; });

    // Read after the list has drawn, so that the counts belong to this frame.
    _stats.instances = _list->lastInstanceCount();
    _stats.drawCalls = _list->lastDrawCalls();
    glDisable(GL_SCISSOR_TEST);
}

// Handles an object before its children. The Context is passed by value, so what is changed here
// reaches the descendants but not siblings or the parent.
void SceneRenderer::Visit(engine::SceneObject* object, const glm::mat4& parent, Context context) {
    // Returning here skips the whole subtree, so children of an inactive object are not drawn even
    // when active themselves.
    if (!object->activeSelf() || object->destroyed()) return;
    const glm::mat4 world = parent * LocalMatrix(*object->transform());

    if (object->GetComponent<engine::Canvas>()) context.underCanvas = true;
    if (context.underCanvas) return;  // the UI renderer draws canvases
    if (auto* soldier = object->GetComponent<HC::SoliderStatus>()) context.soldier = soldier;
    // An object that matches none of these branches keeps the structure inherited from its
    // ancestors, which is how a Look deep inside a castle still finds it. A nested structure
    // replaces the outer one for its own subtree.
    if (auto* castle = object->GetComponent<HC::CastleView>()) {
        context.structure = Structure::Castle;
        context.castle = castle;
        if (castle->castle())
            AddMarker(FieldMarker::Kind::Castle, castle->castle()->armyType() == HC::ArmyType::Own,
                      Translation(world), ShownHp(castle->hpGaugeView()), {});
    } else if (auto* tent = object->GetComponent<HC::TentView>()) {
        context.structure = Structure::Tent;
        if (tent->tent())
            AddMarker(FieldMarker::Kind::Tent, tent->tent()->armyType() == HC::ArmyType::Own,
                      Translation(world), ShownHp(tent->hpGaugeView()), {});
    } else if (HasComponentNamed(object, "CanonView")) {
        context.structure = Structure::Canon;
    } else if (HasComponentNamed(object, "RaftView")) {
        context.structure = Structure::Raft;
    } else if (HasComponentNamed(object, "BridgeView")) {
        context.structure = Structure::Bridge;
    } else if (HasComponentNamed(object, "MultipulFloorView")) {
        context.structure = Structure::Floor;
    }

    // lookShown passes the Look to a single drawer: the hit-point bar, then the soldier, then
    // DrawLook. Each of the first two clears it, so the same Look does not appear twice.
    auto* look = object->GetComponent<engine::Look>();
    bool lookShown = look && look->enabled();
    if (lookShown && object->GetComponent<engine::Slider>()) {
        DrawHpBar(object, world);
        lookShown = false;
    }
    auto* animator = object->GetComponent<engine::Animator>();
    // The status may sit on an ancestor while the Animator sits on this object. A soldier whose
    // Look is missing or disabled is still drawn, at its rig's own height.
    if (context.soldier && animator) {
        DrawSoldier(*animator, lookShown ? look : nullptr, world, *context.soldier);
        lookShown = false;
    }
    if (lookShown) DrawLook(object, *look, world, context);
    // Meshes, lines and effects are independent of the Look, so one object can show several of
    // them at once.
    DrawMesh(object, world);
    if (auto* line = object->GetComponent<engine::LineRenderer>(); line && line->enabled())
        DrawLine(*line, world);
    if (auto* effect = object->GetComponent<engine::ParticleEffect>();
        effect && effect->enabled() && effect->isPlaying()) {
        if (effect->kind() == "Fire")
            DrawFire(*effect, world);
        else
            DrawEffect(*effect, world);
    }

    // Children receive this object's world matrix as their parent, so each transform is applied
    // once on the way down.
    for (auto* child : object->transform()->children()) Visit(child->gameObject(), world, context);
}

// Picks a model in three steps: one named by the Look itself, then one implied by the enclosing
// structure, then a plain shape. A case that breaks out of the switch falls through to the plain
// shape, while one that returns has already queued its model.
void SceneRenderer::DrawLook(const engine::SceneObject* object, const engine::Look& look,
                             const glm::mat4& world, const Context& context) {
    const glm::vec4 color = ToGlm(look.color());
    // Structure models are stretched by the Look's size in its own axes, with no turning as in
    // ShapeMatrix.
    const glm::mat4 box = world * glm::scale(glm::mat4(1), ToGlm(look.size()));
    auto structure = [&](StructureModel m) {
        _list->Add(_models->structure(m), {box, color}, PassFor(color.a));
    };
    // A Look that names a model of ours gets it wherever it stands.
    if (StructureModel named; StructureModelOfLook(look.kind(), named)) {
        structure(named);
        return;
    }
    switch (context.structure) {
        case Structure::Castle: {
            const auto& looks = context.castle->castleViewObjects();
            // The position in the castle's list selects the state: 0 is Castle, 1 CastleDamaged,
            // and 2 or more CastleDestroyed. A Look outside the list, such as an added decoration,
            // becomes a plain shape.
            auto it = std::find(looks.begin(), looks.end(), object);
            if (it == looks.end()) break;
            static constexpr StructureModel kCastleLooks[] = {StructureModel::Castle,
                                                              StructureModel::CastleDamaged,
                                                              StructureModel::CastleDestroyed};
            structure(kCastleLooks[std::min<size_t>(it - looks.begin(), 2)]);
            return;
        }
        case Structure::Tent:
            structure(StructureModel::Tent);
            return;
        case Structure::Canon:
            // Within a canon, the Animator marks the barrel and the name "Base" the foot; its
            // other Looks stay plain shapes.
            if (object->GetComponent<engine::Animator>()) {
                structure(StructureModel::CanonBarrel);
                return;
            }
            if (object->name() == "Base") {
                structure(StructureModel::CanonBase);
                return;
            }
            break;
        case Structure::Raft:
            if (object->name() == "Raft") {
                structure(StructureModel::Raft);
                return;
            }
            break;
        case Structure::Bridge:
            structure(StructureModel::Bridge);
            return;
        case Structure::Floor: {
            structure(StructureModel::Floor);
            if (auto* status = object->GetComponentInParent<HC::MultipulFloorStatus>()) {
                std::string value = "x" + std::to_string(status->multipulValue());
                // The marker takes a copy of the text, so it must come before AddLabel, which
                // moves the string away. A floor has no hit points or side, hence the fixed 1 and
                // false.
                AddMarker(FieldMarker::Kind::Floor, false, Translation(world), 1, value);
                AddLabel(Translation(world), look.size().y * LargestScale(world), std::move(value));
            }
            return;
        }
        case Structure::None:
            break;
    }
    const Shape shape = ShapeOfLook(look.kind());
    _list->Add(_models->shape(shape), {world * ShapeMatrix(look.kind(), look.size()), color},
               PassFor(color.a));
}

void SceneRenderer::DrawSoldier(const engine::Animator& animator, const engine::Look* look,
                                const glm::mat4& world, const HC::SoliderStatus& status) {
    // The number is used as an enum and for the model lookup, so one outside the known kinds is
    // pulled to the nearest valid one.
    int type = std::clamp(status.soliderType(), 0, kSoldierKindCount - 1);
    auto kind = static_cast<SoldierKind>(type);
    const bool own = status.armyType() == HC::ArmyType::Own;
    (own ? _stats.ownSoldiers : _stats.enemySoldiers)++;

    // The model stands on the object's origin, as tall as its Look (the template's size).
    const SoldierRig& rig = RigOf(kind);
    float height = look ? look->size().y : rig.height;
    // Dividing by the rig's height brings the model to unit height before it is sized. A rig 2
    // high with a Look 1 high gets 2 * 1 / 2 = 1 and stands 2 high, twice its Look.
    glm::mat4 model = glm::scale(world, glm::vec3(kSoldierDrawScale * height / rig.height));
    SoldierPose pose = PoseSoldier(kind, PoseStateFromName(animator.currentStateName()),
                                   animator.normalizedTime());
    _list->AddPosed(_models->soldier(kind), {model, SoldierColor(own, type)}, pose.parts);
}

// Slider and Look are used without null checks: Visit calls this only for an object that has both.
void SceneRenderer::DrawHpBar(const engine::SceneObject* object, const glm::mat4& world) {
    auto* slider = object->GetComponent<engine::Slider>();
    auto* look = object->GetComponent<engine::Look>();
    const engine::Vector3 size = look->size();
    const float hw = size.x * 0.5f, hh = size.y * 0.5f;
    const float value = std::clamp(slider->normalizedValue(), 0.0f, 1.0f);
    MeshData& out = _list->Immediate(Pass::Overlay);
    // The back is appended first and the fill second, both at z = 0, so the fill counts on being
    // drawn later. The frame is added in the object's own units and therefore scales with it.
    AppendQuad(out, world, {-hw - kBarFrame, -hh - kBarFrame}, {hw + kBarFrame, hh + kBarFrame}, 0,
               kBarBack);
    // The fill grows from the left edge: at a width of 2 and a value of 0.25 it spans -1 to -0.5.
    // At 0 no quad is added, as it would have no width.
    if (value > 0)
        AppendQuad(out, world, {-hw, -hh}, {-hw + 2 * hw * value, hh}, 0, ToGlm(look->color()));
}

void SceneRenderer::DrawMesh(const engine::SceneObject* object, const glm::mat4& world) {
    auto* filter = object->GetComponent<engine::MeshFilter>();
    auto* renderer = object->GetComponent<engine::MeshRenderer>();
    if (!filter || !renderer || !renderer->enabled() || !filter->mesh()) return;
    const engine::Mesh* mesh = filter->mesh();
    // Creates an empty entry for a mesh not met before; its null gpu pointer then forces the
    // upload below.
    CachedMesh& cached = _meshes[mesh];
    // The address alone does not identify a mesh, since a new one may be allocated where a freed
    // one was. Comparing the owner held in source catches that, and the revision catches edits to
    // the same mesh.
    if (cached.source.lock() != filter->sharedMesh() || !cached.gpu ||
        cached.revision != mesh->revision()) {
        MeshData data;
        data.vertices.reserve(mesh->vertices().size());
        // Paint 1 makes each vertex take the instance colour, so the renderer's colour can change
        // without a new upload.
        for (auto& v : mesh->vertices()) data.vertices.push_back({ToGlm(v), {1, 1, 1, 1}, 1});
        data.indices.assign(mesh->triangles().begin(), mesh->triangles().end());
        // An existing GpuMesh is refilled instead of replaced, so a mesh edited each frame keeps
        // its GL objects.
        if (!cached.gpu) cached.gpu = std::make_unique<GpuMesh>();
        cached.gpu->Upload(data);
        cached.source = filter->sharedMesh();
        cached.revision = mesh->revision();
        ++_stats.meshUploads;
    }
    cached.used = true;
    const glm::vec4 color = ToGlm(renderer->color());
    _list->Add(*cached.gpu, {world, color}, PassFor(color.a));
}

void SceneRenderer::DrawLine(const engine::LineRenderer& line, const glm::mat4& world) {
    if (line.positionCount() < 2) return;
    auto& points = _linePoints;
    points.clear();
    // Positions in local space go through the object's matrix here because AppendLineStrip expects
    // world space. The widths are passed on unscaled in either case.
    for (auto& p : line.positions())
        points.push_back(line.useWorldSpace() ? ToGlm(p)
                                              : glm::vec3(world * glm::vec4(ToGlm(p), 1)));
    // Filled by position, so this order must follow the field order of LineStyle.
    LineStyle style{line.startWidth(),      line.endWidth(),       ToGlm(line.startColor()),
                    ToGlm(line.endColor()), line.numCapVertices(), line.numCornerVertices()};
    AppendLineStrip(_list->Immediate(Pass::Flat), points, style, _view.toCamera);
}

void SceneRenderer::DrawEffect(const engine::ParticleEffect& effect, const glm::mat4& world) {
    // The address gives each living effect its own seed, which stays the same from frame to frame,
    // so its pattern does not jump. The shift drops low bits that alignment tends to make equal.
    auto seed = static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(&effect) >> 4);
    AppendEffect(_list->Immediate(Pass::Flat), effect.kind(), Translation(world),
                 effect.size() * LargestScale(world), ToGlm(effect.color()),
                 effect.normalizedTime(), _billboard, seed);
}

void SceneRenderer::DrawFire(const engine::ParticleEffect& effect, const glm::mat4& world) {
    // The fire's object scale shrinks as it burns down; the flames follow it.
    const float size = effect.size() * LargestScale(world);
    const glm::vec3 center = Translation(world);
    const glm::vec4 color = ToGlm(effect.color());
    const float time = effect.time();
    for (int i = 0; i < kFlameTongues; ++i) {
        float angle = kTwoPi * i / kFlameTongues;
        // Swings between 0.5 and 1, and the 1.7 * i offset keeps the tongues from moving in step.
        // At size 2 the centre flame is between 1.1 and 2.2 high.
        float flicker = 0.75f + 0.25f * std::sin(time * kFlickerSpeed + 1.7f * i);
        // Tongue 0 stands in the middle and is the largest; the other four sit around it at 72,
        // 144, 216 and 288 degrees.
        float ring = i == 0 ? 0.0f : 0.28f * size;
        float width = size * (i == 0 ? 0.55f : 0.35f);
        float height = size * (i == 0 ? 1.1f : 0.7f) * flicker;
        glm::vec3 at = center + _billboard.right * (ring * std::cos(angle)) +
                       _billboard.up * (ring * std::sin(angle));
        // The flame model's base sits at z = 0.5 and its tip toward -z (the camera).
        glm::mat4 m = glm::translate(glm::mat4(1), at + _view.toCamera * (height * 0.5f));
        // The third axis is -toCamera, which turns the model's -z tip toward the viewer. Its base
        // then lies height * 0.5 behind the translated point, cancelling the shift above, so the
        // base stays at the ring position whatever the flicker.
        m = m * glm::mat4(glm::mat3(_billboard.right, _billboard.up, -_view.toCamera));
        m = glm::scale(m, {width, width, height});
        _list->Add(_models->structure(StructureModel::Flame), {m, color}, Pass::Flat);
    }
}

// Projects a world point into framebuffer pixels, y growing in the same direction as the GL
// viewport. Points outside the viewport still return true.
bool SceneRenderer::ToScreen(glm::vec3 world, engine::Vector2& screen) const {
    glm::vec4 clip = _view.viewProjection * glm::vec4(world, 1);
    // A w of zero or less means the point is not in front of the camera; dividing by it would fail
    // or mirror the point. screen is left unset then.
    if (clip.w <= 0) return false;
    glm::vec3 ndc = glm::vec3(clip) / clip.w;
    // Maps -1..1 onto the viewport: with x = 0 and width 800, an ndc.x of 0.5 lands at 600.
    screen = {_view.viewport.x + (ndc.x * 0.5f + 0.5f) * _view.viewport.width,
              _view.viewport.y + (ndc.y * 0.5f + 0.5f) * _view.viewport.height};
    return true;
}

void SceneRenderer::AddLabel(glm::vec3 world, float worldHeight, std::string text) {
    engine::Vector2 at, top;
    // Projecting a second point worldHeight higher measures the size on screen, perspective
    // included. If the two land at y 100 and 140, the letters are 40 * 0.7 = 28 pixels high. The
    // label is dropped when either point cannot be projected.
    if (!ToScreen(world, at) || !ToScreen(world + _billboard.up * worldHeight, top)) return;
    float pixels = std::fabs(top.y - at.y);
    _labels.push_back({at, pixels * kFloorLabelHeight, std::move(text)});
}

void SceneRenderer::AddMarker(FieldMarker::Kind kind, bool own, glm::vec3 world, float hp,
                              std::string text) {
    engine::Vector2 at;
    // A marker behind the camera is left out, so _markers may hold fewer entries than the field
    // has structures.
    if (!ToScreen(world, at)) return;
    _markers.push_back({kind, own, at, hp, std::move(text)});
}

}  // namespace inkfront::client
