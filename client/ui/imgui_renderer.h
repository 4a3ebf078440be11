/// Draws Dear ImGui's frames with the client's own GL code: every draw list of a frame in one
/// upload (so the rasteriser never has to finish a buffer it still reads before the next list
/// replaces it), the font atlas as a one-channel texture, and ImGui's solid shapes (which point
/// at the atlas's white pixel) through a program that reads no texture. Needs a current GL
/// context for its whole life.
#pragma once

#include <imgui.h>

#include <cstdint>
#include <vector>

#include "client/render/gl_shader.h"
#include "client/render/vertex_array.h"

namespace inkfront::client {

class ImGuiRenderer {
  public:
    /// Uploads the current context's font atlas (building it if needed), makes it the atlas's
    /// texture and frees the atlas's pixels and font files (nothing rebuilds it).
    ImGuiRenderer();
    ~ImGuiRenderer();
    ImGuiRenderer(const ImGuiRenderer&) = delete;
    ImGuiRenderer& operator=(const ImGuiRenderer&) = delete;

    /// Draws `data` into the bound framebuffer. Every command draws with the font atlas (the
    /// client shows no other texture and adds no draw callbacks).
    void Render(const ImDrawData& data);

  private:
    /// Triangles drawn in one call: back to back in the index buffer, under one clip rectangle
    /// (framebuffer pixels, origin bottom left), with or without the atlas.
    struct Run {
        size_t first = 0;
        GLsizei count = 0;
        bool textured = false;
        GLint clip[4] = {};
    };

    ShaderProgram _solid, _textured;
    GLint _solidProjection, _texturedProjection;
    VertexArray _arrays;
    GLuint _atlas = 0;
    size_t _vertexCapacity = 0, _indexCapacity = 0;
    std::vector<ImDrawVert> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Run> _runs;
};

}  // namespace inkfront::client
