/*
 * Creates, rebinds and deletes one GL vertex array with its two buffers.
 */
#include "client/render/vertex_array.h"

namespace inkfront::client {

VertexArray::VertexArray() {
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glGenBuffers(1, &_ebo);
    Bind();
    // Must follow Bind: the vertex array bound now is the one that remembers this index buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ebo);
}

VertexArray::~VertexArray() {
    glDeleteBuffers(1, &_ebo);
    glDeleteBuffers(1, &_vbo);
    glDeleteVertexArrays(1, &_vao);
}

void VertexArray::Bind() const {
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
}

}  // namespace inkfront::client
