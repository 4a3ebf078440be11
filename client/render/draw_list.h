/// One frame's world drawing, collected and then drawn in a few instanced calls: every copy of
/// a mesh goes into its mesh's batch, and geometry made this frame (lines, effects, bars) into
/// per-pass immediate meshes. Needs a current GL context for its whole life.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "client/render/gl_shader.h"
#include "client/render/gpu_mesh.h"

namespace inkfront::client {

/// When and how a batch is drawn; passes draw in this order.
enum class Pass {
    Opaque,       // lit, depth tested and written
    Transparent,  // lit, blended, depth tested, not written
    Flat,         // unlit, blended, depth tested, not written (lines, effects)
    Overlay,      // unlit, blended, on top of everything (hit-point bars)
};
inline constexpr int kPassCount = 4;

/// Collects instances and immediate triangles between Begin and Draw.
class DrawList {
  public:
    DrawList();
    ~DrawList();
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    /// Forgets the previous frame's batches (keeping their storage).
    void Begin();
    /// One copy of `mesh` (which must stay alive until Draw).
    void Add(const GpuMesh& mesh, const InstanceData& instance, Pass pass = Pass::Opaque);
    /// One opaque copy of a posed mesh, its parts placed by `parts` (indexed by
    /// ModelVertex::part) within `instance.model`.
    void AddPosed(const GpuMesh& mesh, InstanceData instance, std::span<const glm::mat4> parts);
    /// Triangles in world space made this frame, drawn in `pass` with their own colours.
    MeshData& Immediate(Pass pass) { return _immediate[static_cast<int>(pass)]; }
    /// Draws everything collected. `toCamera` points from the scene at the viewer (for the
    /// face orientation); `toLight` at the light.
    void Draw(const glm::mat4& viewProjection, glm::vec3 toCamera, glm::vec3 toLight);

    /// Instances drawn by the last Draw (for the debug panel).
    int lastInstanceCount() const { return _lastInstances; }
    /// Draw calls of the last Draw.
    int lastDrawCalls() const { return _lastCalls; }

  private:
    /// Which faces of a batch's copies are drawn.
    enum class Faces {
        Both,
        Front,          // a closed mesh in the opaque pass: faces turned away are skipped
        FrontMirrored,  // the same, for copies whose matrix mirrors (their winding turns over)
    };
    struct Batch {
        const GpuMesh* mesh = nullptr;
        Pass pass = Pass::Opaque;
        Faces faces = Faces::Both;
        std::vector<InstanceData> instances;
    };
    /// A build of the shader and its uniforms: for meshes, for posed meshes, and for the
    /// immediate triangles (their colours blended across each triangle).
    struct Program {
        enum class Kind { Plain, Posed, Smooth };
        explicit Program(Kind kind);
        /// The lines that pick the build, put before both stages' sources.
        static std::string Defines(Kind kind);
        ShaderProgram shader;
        GLint viewProjection, toCamera, toLight, lit;
    };

    Program _plain, _posed, _smooth;
    /// Every posed copy's part matrices, four texels a matrix, kPosesPerRow matrices a row.
    GLuint _poseTexture = 0;
    int _poseRows = 0;
    std::vector<glm::mat4> _poses;
    GLuint _instanceBuffer = 0;
    size_t _instanceCapacity = 0;
    std::vector<Batch> _batches;
    size_t _usedBatches = 0;
    MeshData _immediate[kPassCount];
    GpuMesh _immediateMeshes[kPassCount];
    std::vector<InstanceData> _upload;
    std::vector<size_t> _offsets;
    int _lastInstances = 0, _lastCalls = 0;
};

}  // namespace inkfront::client
