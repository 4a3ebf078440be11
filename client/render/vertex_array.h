/// A vertex array with a vertex buffer and an index buffer of its own. Needs a current GL
/// context for its whole life.
#pragma once

#include "client/render/gl.h"

namespace inkfront::client {

class VertexArray {
  public:
    /// Creates the three and leaves them bound (the index buffer into the vertex array), for
    /// the vertex layout to be described next.
    VertexArray();
    ~VertexArray();
    VertexArray(const VertexArray&) = delete;
    VertexArray& operator=(const VertexArray&) = delete;

    /// Binds the vertex array and its vertex buffer (for an upload or a draw).
    void Bind() const;

  private:
    GLuint _vao = 0, _vbo = 0, _ebo = 0;
};

}  // namespace inkfront::client
