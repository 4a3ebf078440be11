#include "client/render/draw_list.h"

#include <algorithm>
#include <string>

namespace inkfront::client {

namespace {

// Flat shading: the light of a face is worked out once, at its last vertex, from the face
// normal that vertex carries (the low-poly look, and a fragment stage that only blends two
// inputs). The normal turns with the copy's cofactor matrix, which keeps it perpendicular to
// the face under any scale; it is then turned toward the viewer, so the winding does not matter.
//
// A posed mesh's copy (POSED defined) places each vertex by its part's matrix first, read from
// the frame's pose texture: the copy's matrices start at iPose, kPosesPerRow to a row.
//
// A model's faces have one colour each, so its colour and light reach the fragments as one flat
// value; the triangles made each frame (strokes, effects, bars) blend their corners' colours
// (SMOOTH defined).
const char* kVertexShader = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in mat4 iModel;
layout(location = 6) in vec4 iTint;
layout(location = 7) in float aPaint;
layout(location = 8) in vec3 aNormal;
layout(location = 9) in float aPart;
layout(location = 10) in float iPose;
uniform mat4 uViewProjection;
uniform vec3 uToCamera;
uniform vec3 uToLight;
uniform float uLit;
#ifdef SMOOTH
out vec4 vColor;
flat out float vLight;
#else
flat out vec4 vColor;
#endif
#ifdef POSED
uniform highp sampler2D uPoses;
#endif
void main() {
#ifdef POSED
    int index = int(iPose) + int(aPart);
    ivec2 at = ivec2(index % POSES_PER_ROW * 4, index / POSES_PER_ROW);
    mat4 model = iModel * mat4(texelFetch(uPoses, at, 0), texelFetch(uPoses, at + ivec2(1, 0), 0),
                               texelFetch(uPoses, at + ivec2(2, 0), 0),
                               texelFetch(uPoses, at + ivec2(3, 0), 0));
#else
    mat4 model = iModel;
#endif
    vec4 world = model * vec4(aPosition, 1.0);
    vec4 color = vec4(mix(aColor.rgb, iTint.rgb, aPaint), aColor.a * iTint.a);
    vec3 x = model[0].xyz, y = model[1].xyz, z = model[2].xyz;
    vec3 n = mat3(cross(y, z), cross(z, x), cross(x, y)) * aNormal;
    float len = length(n);
    n = len > 1e-12 ? n / len : uToCamera;
    if (dot(n, uToCamera) < 0.0) n = -n;
    float diffuse = max(dot(n, uToLight), 0.0);
    float light = mix(1.0, 0.42 + 0.68 * diffuse, uLit);
#ifdef SMOOTH
    vColor = color;
    vLight = light;
#else
    vColor = vec4(color.rgb * light, color.a);
#endif
    gl_Position = uViewProjection * world;
}
)";

const char* kFragmentShader = R"(out vec4 fragColor;
#ifdef SMOOTH
in vec4 vColor;
flat in float vLight;
void main() {
    fragColor = vec4(vColor.rgb * vLight, vColor.a);
}
#else
flat in vec4 vColor;
void main() {
    fragColor = vColor;
}
#endif
)";

// Identity matrix and white tint: immediate vertices are already in world space, and the white
// tint leaves their alpha as it is.
const InstanceData kIdentity{};

constexpr int kPosesPerRow = 64;

}  // namespace

std::string DrawList::Program::Defines(Kind kind) {
    switch (kind) {
        case Kind::Posed:
            return "#define POSED\n#define POSES_PER_ROW " + std::to_string(kPosesPerRow) + "\n";
        case Kind::Smooth:
            return "#define SMOOTH\n";
        case Kind::Plain:
            break;
    }
    return "";
}

DrawList::Program::Program(Kind kind)
    : shader((Defines(kind) + kVertexShader).c_str(), (Defines(kind) + kFragmentShader).c_str()),
      viewProjection(shader.Uniform("uViewProjection")),
      toCamera(shader.Uniform("uToCamera")),
      toLight(shader.Uniform("uToLight")),
      lit(shader.Uniform("uLit")) {
    if (kind != Kind::Posed) return;
    shader.Use();
    glUniform1i(shader.Uniform("uPoses"), 0);
    glUseProgram(0);
}

DrawList::DrawList()
    : _plain(Program::Kind::Plain), _posed(Program::Kind::Posed), _smooth(Program::Kind::Smooth) {
    glGenBuffers(1, &_instanceBuffer);
    glGenTextures(1, &_poseTexture);
    glBindTexture(GL_TEXTURE_2D, _poseTexture);
    // Read texel by texel; a float texture must not filter to be complete in GL ES.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
}

DrawList::~DrawList() {
    glDeleteTextures(1, &_poseTexture);
    glDeleteBuffers(1, &_instanceBuffer);
}

void DrawList::Begin() {
    for (size_t i = 0; i < _usedBatches; ++i) _batches[i].instances.clear();
    _usedBatches = 0;
    _poses.clear();
    for (auto& m : _immediate) m.Clear();
}

void DrawList::AddPosed(const GpuMesh& mesh, InstanceData instance,
                        std::span<const glm::mat4> parts) {
    instance.pose = static_cast<float>(_poses.size());
    _poses.insert(_poses.end(), parts.begin(), parts.end());
    Add(mesh, instance, Pass::Opaque);
}

void DrawList::Add(const GpuMesh& mesh, const InstanceData& instance, Pass pass) {
    Faces faces = Faces::Both;
    if (mesh.closed() && pass == Pass::Opaque)
        faces =
            glm::determinant(glm::mat3(instance.model)) < 0 ? Faces::FrontMirrored : Faces::Front;
    // A frame has a few dozen batches: a look through them costs less than hashing.
    size_t index = 0;
    while (index < _usedBatches && (_batches[index].mesh != &mesh || _batches[index].pass != pass ||
                                    _batches[index].faces != faces))
        ++index;
    if (index == _usedBatches) {
        ++_usedBatches;
        if (index == _batches.size()) _batches.emplace_back();
        _batches[index].mesh = &mesh;
        _batches[index].pass = pass;
        _batches[index].faces = faces;
    }
    _batches[index].instances.push_back(instance);
}

void DrawList::Draw(const glm::mat4& viewProjection, glm::vec3 toCamera, glm::vec3 toLight) {
    // One upload for the frame: every batch's instances back to back, then one identity
    // instance for the immediate meshes.
    _upload.clear();
    _offsets.resize(_usedBatches);
    for (size_t i = 0; i < _usedBatches; ++i) {
        _offsets[i] = _upload.size() * sizeof(InstanceData);
        _upload.insert(_upload.end(), _batches[i].instances.begin(), _batches[i].instances.end());
    }
    const size_t identityOffset = _upload.size() * sizeof(InstanceData);
    _upload.push_back(kIdentity);

    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    size_t bytes = _upload.size() * sizeof(InstanceData);
    if (bytes > _instanceCapacity) {
        _instanceCapacity = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, _instanceCapacity, nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, _upload.data());

    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _poseTexture);
    if (!_poses.empty()) {
        const int rows = static_cast<int>((_poses.size() + kPosesPerRow - 1) / kPosesPerRow);
        _poses.resize(static_cast<size_t>(rows) * kPosesPerRow);
        if (rows > _poseRows) {
            _poseRows = rows * 2;
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kPosesPerRow * 4, _poseRows, 0, GL_RGBA,
                         GL_FLOAT, nullptr);
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kPosesPerRow * 4, rows, GL_RGBA, GL_FLOAT,
                        _poses.data());
    }

    for (const Program* program : {&_smooth, &_posed, &_plain}) {
        program->shader.Use();
        glUniformMatrix4fv(program->viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
        glUniform3fv(program->toCamera, 1, &toCamera[0]);
        glUniform3fv(program->toLight, 1, &toLight[0]);
    }
    const Program* bound = &_plain;

    _lastInstances = 0;
    _lastCalls = 0;
    // A closed mesh's outside winds counter-clockwise; on the screen it stays so where the
    // whole transform keeps its handedness. A projection turns z over, so the outside faces
    // the viewer counter-clockwise where the view-projection's and the copy's turns together
    // flip the handedness once.
    const bool viewTurns = glm::determinant(glm::mat3(viewProjection)) < 0;
    const GLenum frontFace = viewTurns ? GL_CCW : GL_CW;
    const GLenum mirroredFrontFace = viewTurns ? GL_CW : GL_CCW;
    glCullFace(GL_BACK);
    // Equal depths pass, and strokes and effects are pulled a little toward the viewer: the
    // drawn line lies in the plane of the ground it is drawn on.
    glDepthFunc(GL_LEQUAL);
    glPolygonOffset(-1.0f, -8.0f);
    for (int p = 0; p < kPassCount; ++p) {
        Pass pass = static_cast<Pass>(p);
        bool opaque = pass == Pass::Opaque;
        bool lit = pass == Pass::Opaque || pass == Pass::Transparent;
        if (opaque) {
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        if (pass == Pass::Overlay)
            glDisable(GL_DEPTH_TEST);
        else
            glEnable(GL_DEPTH_TEST);
        glDepthMask(opaque ? GL_TRUE : GL_FALSE);
        if (pass == Pass::Flat)
            glEnable(GL_POLYGON_OFFSET_FILL);
        else
            glDisable(GL_POLYGON_OFFSET_FILL);
        for (const Program* program : {&_smooth, &_posed, &_plain}) {
            program->shader.Use();
            glUniform1f(program->lit, lit ? 1.0f : 0.0f);
        }
        bound = &_plain;

        for (size_t i = 0; i < _usedBatches; ++i) {
            const Batch& b = _batches[i];
            if (b.pass != pass) continue;
            if (b.faces == Faces::Both) {
                glDisable(GL_CULL_FACE);
            } else {
                glEnable(GL_CULL_FACE);
                glFrontFace(b.faces == Faces::Front ? frontFace : mirroredFrontFace);
            }
            const Program* program = b.mesh->posed() ? &_posed : &_plain;
            if (program != bound) {
                program->shader.Use();
                bound = program;
            }
            b.mesh->Draw(_instanceBuffer, _offsets[i], static_cast<int>(b.instances.size()));
            _lastInstances += static_cast<int>(b.instances.size());
            ++_lastCalls;
        }
        glDisable(GL_CULL_FACE);
        if (!_immediate[p].empty()) {
            if (bound != &_smooth) {
                _smooth.shader.Use();
                bound = &_smooth;
            }
            _immediateMeshes[p].Upload(_immediate[p]);
            _immediateMeshes[p].Draw(_instanceBuffer, identityOffset, 1);
            ++_lastCalls;
        }
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthFunc(GL_LESS);
    glFrontFace(GL_CCW);
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace inkfront::client
