/// Draws the battlefield through the main camera: every active object's Look (with the game's
/// soldiers, castles, tents, cannons, rafts, bridges and floors drawn as the client's models),
/// MeshFilter meshes (the drawable regions, re-uploaded when they change), LineRenderer strokes,
/// running ParticleEffects (fires as flames), and hit-point bars (sliders outside any canvas).
/// Needs a current GL context for its whole life.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "client/render/camera_view.h"
#include "client/render/draw_list.h"
#include "client/render/effect_mesh.h"
#include "client/models/model_library.h"
#include "engine/math/math.h"

namespace engine {
class Engine;
class SceneObject;
class Look;
class Mesh;
class Animator;
class ParticleEffect;
class LineRenderer;
}  // namespace engine

namespace HC {
class SoliderStatus;
class CastleView;
}  // namespace HC

namespace inkfront::client {

/// What the last frame drew.
struct RenderStats {
    int ownSoldiers = 0;
    int enemySoldiers = 0;
    int instances = 0;
    int drawCalls = 0;
    int meshUploads = 0;
};

/// A text the world shows (the value of a multiplying floor), placed on the screen.
struct WorldLabel {
    /// Framebuffer pixels, origin bottom left.
    engine::Vector2 screen{};
    /// Letter height in framebuffer pixels.
    float pixelHeight = 0;
    std::string text;
};

/// The colours of the two armies.
inline constexpr glm::vec4 kOwnArmyColor{0.2f, 0.42f, 0.95f, 1};
inline constexpr glm::vec4 kEnemyArmyColor{0.9f, 0.2f, 0.18f, 1};

class SceneRenderer {
  public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    /// Draws the scene of `engine` into the bound framebuffer of the given size.
    void Draw(engine::Engine& engine, int framebufferWidth, int framebufferHeight);

    const RenderStats& stats() const { return _stats; }
    const std::vector<WorldLabel>& labels() const { return _labels; }

  private:
    /// What the objects above the one being visited are.
    enum class Structure { None, Castle, Tent, Canon, Raft, Bridge, Floor };
    struct Context {
        Structure structure = Structure::None;
        const HC::CastleView* castle = nullptr;
        const HC::SoliderStatus* soldier = nullptr;
        bool underCanvas = false;
    };
    struct CachedMesh {
        std::weak_ptr<engine::Mesh> source;
        unsigned revision = 0;
        std::unique_ptr<GpuMesh> gpu;
        bool used = false;
    };

    void Visit(engine::SceneObject* object, const glm::mat4& parent, Context context);
    void DrawLook(const engine::SceneObject* object, const engine::Look& look,
                  const glm::mat4& world, const Context& context);
    void DrawSoldier(const engine::Animator& animator, const engine::Look* look,
                     const glm::mat4& world, const HC::SoliderStatus& status);
    void DrawHpBar(const engine::SceneObject* object, const glm::mat4& world);
    void DrawMesh(const engine::SceneObject* object, const glm::mat4& world);
    void DrawLine(const engine::LineRenderer& line, const glm::mat4& world);
    void DrawEffect(const engine::ParticleEffect& effect, const glm::mat4& world);
    void DrawFire(const engine::ParticleEffect& effect, const glm::mat4& world);
    void AddLabel(glm::vec3 world, float worldHeight, std::string text);

    std::unique_ptr<ModelLibrary> _models;
    std::unique_ptr<DrawList> _list;
    std::unordered_map<const engine::Mesh*, CachedMesh> _meshes;
    CameraView _view;
    Billboard _billboard;
    int _framebufferWidth = 0, _framebufferHeight = 0;
    RenderStats _stats;
    std::vector<WorldLabel> _labels;
};

}  // namespace inkfront::client
