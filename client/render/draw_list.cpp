#include "client/render/draw_list.h"

namespace inkfront::client {

namespace {

// Flat shading: the light of a face is worked out once, at its last vertex, from the face
// normal that vertex carries (the low-poly look, and a fragment stage that only blends two
// inputs). The normal turns with the copy's cofactor matrix, which keeps it perpendicular to
// the face under any scale; it is then turned toward the viewer, so the winding does not matter.
const char* kVertexShader = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in mat4 iModel;
layout(location = 6) in vec4 iTint;
layout(location = 7) in float aPaint;
layout(location = 8) in vec3 aNormal;
uniform mat4 uViewProjection;
uniform vec3 uToCamera;
uniform vec3 uToLight;
uniform float uLit;
out vec4 vColor;
flat out float vLight;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vColor = vec4(mix(aColor.rgb, iTint.rgb, aPaint), aColor.a * iTint.a);
    vec3 x = iModel[0].xyz, y = iModel[1].xyz, z = iModel[2].xyz;
    vec3 n = mat3(cross(y, z), cross(z, x), cross(x, y)) * aNormal;
    float len = length(n);
    n = len > 1e-12 ? n / len : uToCamera;
    if (dot(n, uToCamera) < 0.0) n = -n;
    float diffuse = max(dot(n, uToLight), 0.0);
    vLight = mix(1.0, 0.42 + 0.68 * diffuse, uLit);
    gl_Position = uViewProjection * world;
}
)";

const char* kFragmentShader = R"(in vec4 vColor;
flat in float vLight;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor.rgb * vLight, vColor.a);
}
)";

const InstanceData kIdentity{};

}  // namespace

DrawList::DrawList() : _shader(kVertexShader, kFragmentShader) {
    _viewProjection = _shader.Uniform("uViewProjection");
    _toCamera = _shader.Uniform("uToCamera");
    _toLight = _shader.Uniform("uToLight");
    _lit = _shader.Uniform("uLit");
    glGenBuffers(1, &_instanceBuffer);
}

void DrawList::Begin() {
    for (size_t i = 0; i < _usedBatches; ++i) _batches[i].instances.clear();
    _usedBatches = 0;
    _batchIndex.clear();
    for (auto& m : _immediate) m.Clear();
}

void DrawList::Add(const GpuMesh& mesh, const InstanceData& instance, Pass pass) {
    Faces faces = Faces::Both;
    if (mesh.closed() && pass == Pass::Opaque)
        faces =
            glm::determinant(glm::mat3(instance.model)) < 0 ? Faces::FrontMirrored : Faces::Front;
    Key key{&mesh, pass, faces};
    auto it = _batchIndex.find(key);
    size_t index;
    if (it != _batchIndex.end()) {
        index = it->second;
    } else {
        index = _usedBatches++;
        if (index == _batches.size()) _batches.emplace_back();
        _batches[index].mesh = &mesh;
        _batches[index].pass = pass;
        _batches[index].faces = faces;
        _batchIndex.emplace(key, index);
    }
    _batches[index].instances.push_back(instance);
}

void DrawList::Draw(const glm::mat4& viewProjection, glm::vec3 toCamera, glm::vec3 toLight) {
    // One upload for the frame: every batch's instances back to back, then one identity
    // instance for the immediate meshes.
    _upload.clear();
    std::vector<size_t> offsets(_usedBatches);
    for (size_t i = 0; i < _usedBatches; ++i) {
        offsets[i] = _upload.size() * sizeof(InstanceData);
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

    _shader.Use();
    glUniformMatrix4fv(_viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    glUniform3fv(_toCamera, 1, &toCamera[0]);
    glUniform3fv(_toLight, 1, &toLight[0]);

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
        glUniform1f(_lit, lit ? 1.0f : 0.0f);

        for (size_t i = 0; i < _usedBatches; ++i) {
            const Batch& b = _batches[i];
            if (b.pass != pass) continue;
            if (b.faces == Faces::Both) {
                glDisable(GL_CULL_FACE);
            } else {
                glEnable(GL_CULL_FACE);
                glFrontFace(b.faces == Faces::Front ? frontFace : mirroredFrontFace);
            }
            b.mesh->Draw(_instanceBuffer, offsets[i], static_cast<int>(b.instances.size()));
            _lastInstances += static_cast<int>(b.instances.size());
            ++_lastCalls;
        }
        glDisable(GL_CULL_FACE);
        if (!_immediate[p].empty()) {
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
}

}  // namespace inkfront::client
