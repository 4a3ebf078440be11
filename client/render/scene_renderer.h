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

#include "client/models/model_library.h"
#include "client/render/camera_view.h"
#include "client/render/draw_list.h"
#include "client/render/effect_mesh.h"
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
class HpGaugeView;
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

/// A structure of the field the player must be able to read (a castle, a tent, a multiplying
/// floor) and where the screen shows it: the HUD draws the castles' bars from these and puts a
/// marker at its edge for any that the HUD covers.
struct FieldMarker {
    enum class Kind { Castle, Tent, Floor };
    Kind kind = Kind::Castle;
    /// Of the player's army (castles; tents and floors are told apart by their place).
    bool own = false;
    /// Framebuffer pixels, origin bottom left.
    engine::Vector2 screen{};
    /// Castles and tents: the shown fraction of full hit points.
    float hp = 1;
    /// Floors: their value as the field shows it ("x2").
    std::string text;
};

/// The colours of the two armies (their infantry; each kind has a shade of its army's colour).
inline constexpr glm::vec4 kOwnArmyColor{0.2f, 0.42f, 0.95f, 1};
inline constexpr glm::vec4 kEnemyArmyColor{0.9f, 0.2f, 0.18f, 1};

/// The colour a soldier of `kind` (0 infantry, 1 archer, 2 cavalry) is drawn in: a shade of its
/// army's colour, so that kinds read apart by colour as well as by silhouette.
glm::vec4 SoldierColor(bool own, int kind);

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
    const std::vector<FieldMarker>& markers() const { return _markers; }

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
    /// Where `world` lands on the framebuffer; false behind the camera.
    bool ToScreen(glm::vec3 world, engine::Vector2& screen) const;
    void AddMarker(FieldMarker::Kind kind, bool own, glm::vec3 world, float hp, std::string text);

    std::unique_ptr<ModelLibrary> _models;
    std::unique_ptr<DrawList> _list;
    std::unordered_map<const engine::Mesh*, CachedMesh> _meshes;
    CameraView _view;
    Billboard _billboard;
    int _framebufferWidth = 0, _framebufferHeight = 0;
    RenderStats _stats;
    std::vector<WorldLabel> _labels;
    std::vector<FieldMarker> _markers;
    /// A stroke's points in world space (kept: strokes are drawn every frame).
    std::vector<glm::vec3> _linePoints;
};

}  // namespace inkfront::client
