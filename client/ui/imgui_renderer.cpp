/*
 * Draws ImGui's output with OpenGL. The constructor prepares two shader programs, the vertex
 * layout and a one-channel texture of the font atlas. Render joins a frame's draw lists into one
 * vertex and one index array, cuts them into runs that share a clip rectangle and a program, and
 * issues one draw call per run. The atlas is the one texture bound; a command's own texture id is
 * not looked at.
 */
#include "client/ui/imgui_renderer.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace inkfront::client {

namespace {

// Both programs share this shader. Its locations 0, 1 and 2 must match the attribute pointers set
// in the constructor.
const char* kVertexShader = R"(layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// For triangles that need no atlas: the colour goes out as it is, without a texture fetch.
const char* kSolidFragmentShader = R"(in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

// The atlas holds coverage only: its letters are white.
const char* kTexturedFragmentShader = R"(in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r);
}
)";

/// Grows `buffer` (bound to `target`) to hold `bytes` and writes them.
void Write(GLenum target, size_t& capacity, const void* data, size_t bytes) {
    // Allocates twice the need so that slow growth does not reallocate every frame: 1000 bytes
    // against a capacity of 600 gives 2000, and 1500 then fits. Reallocation drops the old
    // contents, which is fine because each call writes its data from the start.
    if (bytes > capacity) {
        capacity = bytes * 2;
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace

ImGuiRenderer::ImGuiRenderer()
    : _solid(kVertexShader, kSolidFragmentShader),
      _textured(kVertexShader, kTexturedFragmentShader) {
    _solidProjection = _solid.Uniform("uProjection");
    _texturedProjection = _textured.Uniform("uProjection");
    // glUniform1i acts on the program in use, so Use comes first. Unit 0 is the one Render binds
    // the atlas to.
    _textured.Use();
    glUniform1i(_textured.Uniform("uAtlas"), 0);
    glUseProgram(0);

    // _arrays is bound: the layout of ImGui's vertices.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
    glEnableVertexAttribArray(2);
    // GL_TRUE scales the colour bytes from 0-255 to 0-1, as the shaders expect.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
    glBindVertexArray(0);

    ImGuiIO& io = ImGui::GetIO();
    io.BackendRendererName = "inkfront";
    // Indices are widened to 32 bits with each command's vertex offset added.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // Builds the atlas if that has not been done, so the fonts must have been added before this
    // constructor runs.
    io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
    glGenTextures(1, &_atlas);
    glBindTexture(GL_TEXTURE_2D, _atlas);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows are packed at one byte per pixel. With the default alignment of 4, a 510-pixel row
    // would be read as 512 bytes and the image would slant. The default is put back after the
    // upload.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glBindTexture(GL_TEXTURE_2D, 0);
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(_atlas)));
    // The atlas lives on in its texture; at the UI's letter size its pixels and the font files
    // it was cut from are the largest memory the window would hold.
    io.Fonts->ClearTexData();
    // Both clears must follow the upload, which reads the pixels. Glyph sizes and positions stay
    // for text layout, but the atlas cannot be built again from these fonts.
    io.Fonts->ClearInputData();
}

ImGuiRenderer::~ImGuiRenderer() {
    // The GL context must still be current here.
    glDeleteTextures(1, &_atlas);
}

void ImGuiRenderer::Render(const ImDrawData& data) {
    const ImVec2 scale = data.FramebufferScale;
    // Display size times framebuffer scale gives real pixels: 540 x 960 at scale 2 is 1080 x 1920.
    // With no area or no vertices the method returns before touching any GL state.
    const int width = static_cast<int>(data.DisplaySize.x * scale.x);
    const int height = static_cast<int>(data.DisplaySize.y * scale.y);
    if (width <= 0 || height <= 0 || data.TotalVtxCount == 0) return;

    // Every list into one vertex and one index array, cut into runs where the clip rectangle
    // changes or a triangle starts or stops reading the atlas, in ImGui's order.
    _vertices.clear();
    _indices.clear();
    _runs.clear();
    // ImGui gives plain shapes the coordinates of one white atlas pixel, copied unchanged, so
    // exact comparison works. A triangle is solid only if all three corners have them.
    const ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
    auto solid = [&](std::uint32_t v) {
        const ImVec2 uv = _vertices[v].uv;
        return uv.x == white.x && uv.y == white.y;
    };
    for (int l = 0; l < data.CmdListsCount; ++l) {
        const ImDrawList& list = *data.CmdLists[l];
        // Indices in a list count from its own first vertex, so each is shifted by the vertices
        // already gathered: with 1000 before it and a command offset of 0, index 5 becomes 1005.
        const auto base = static_cast<std::uint32_t>(_vertices.size());
        _vertices.insert(_vertices.end(), list.VtxBuffer.begin(), list.VtxBuffer.end());
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            const float x0 = (cmd.ClipRect.x - data.DisplayPos.x) * scale.x;
            const float y0 = (cmd.ClipRect.y - data.DisplayPos.y) * scale.y;
            const float x1 = (cmd.ClipRect.z - data.DisplayPos.x) * scale.x;
            const float y1 = (cmd.ClipRect.w - data.DisplayPos.y) * scale.y;
            if (x1 <= x0 || y1 <= y0) continue;
            // ImGui measures from the top and glScissor from the bottom, so y is flipped: in a
            // height of 960, a clip from 100 to 300 starts at 660 and is 200 high.
            const GLint clip[4] = {static_cast<GLint>(x0), static_cast<GLint>(height - y1),
                                   static_cast<GLint>(x1 - x0), static_cast<GLint>(y1 - y0)};
            for (unsigned i = 0; i + 2 < cmd.ElemCount; i += 3) {
                std::uint32_t corner[3];
                for (int k = 0; k < 3; ++k)
                    corner[k] = base + cmd.VtxOffset + list.IdxBuffer[cmd.IdxOffset + i + k];
                const bool textured = !(solid(corner[0]) && solid(corner[1]) && solid(corner[2]));
                // Compares with the last run only, so runs can join across commands and lists
                // while the drawing order, which decides what covers what, is kept.
                if (_runs.empty() || _runs.back().textured != textured ||
                    std::memcmp(_runs.back().clip, clip, sizeof(clip)) != 0) {
                    Run run;
                    run.first = _indices.size();
                    run.textured = textured;
                    std::copy(clip, clip + 4, run.clip);
                    _runs.push_back(run);
                }
                _indices.insert(_indices.end(), corner, corner + 3);
                _runs.back().count += 3;
            }
        }
    }

    // Write fills whichever buffers are bound, so the binding comes first.
    _arrays.Bind();
    Write(GL_ARRAY_BUFFER, _vertexCapacity, _vertices.data(),
          _vertices.size() * sizeof(ImDrawVert));
    Write(GL_ELEMENT_ARRAY_BUFFER, _indexCapacity, _indices.data(),
          _indices.size() * sizeof(std::uint32_t));

    // Column by column, maps the display rectangle to -1..1 with y pointing up. For a display 540
    // wide starting at 0, x = 270 becomes 270 * 2 / 540 - 1 = 0.
    const float l = data.DisplayPos.x, r = data.DisplayPos.x + data.DisplaySize.x;
    const float t = data.DisplayPos.y, b = data.DisplayPos.y + data.DisplaySize.y;
    const float projection[16] = {2 / (r - l), 0, 0, 0,  0, 2 / (t - b),       0,
                                  0,           0, 0, -1, 0, (r + l) / (l - r), (t + b) / (b - t),
                                  0,           1};
    _solid.Use();
    // Uniforms belong to a program, so each gets its own copy of the projection.
    glUniformMatrix4fv(_solidProjection, 1, GL_FALSE, projection);
    _textured.Use();
    glUniformMatrix4fv(_texturedProjection, 1, GL_FALSE, projection);

    glViewport(0, 0, width, height);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha has factors of its own so that it builds up as coverage: 0.5 over an opaque 1 gives
    // 0.5 + 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Triangles may wind either way and order alone settles overlap, so culling and depth testing
    // are off. They stay off after Render.
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _atlas);
    // Must agree with the program used last above, or the first run could be drawn with the wrong
    // one.
    bool texturedBound = true;
    for (const Run& run : _runs) {
        if (run.textured != texturedBound) {
            (run.textured ? _textured : _solid).Use();
            texturedBound = run.textured;
        }
        glScissor(run.clip[0], run.clip[1], run.clip[2], run.clip[3]);
        // The last argument is an offset in bytes: a run that starts at index 300 begins at byte
        // 1200.
        glDrawElements(GL_TRIANGLES, run.count, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(run.first * sizeof(std::uint32_t)));
    }
    // Scissoring, blending, texture and vertex array are reset; the viewport and the current
    // program stay as set here.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindVertexArray(0);
}

}  // namespace inkfront::client
