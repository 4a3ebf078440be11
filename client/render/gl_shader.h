/// A linked GLSL program. Needs a current GL context for its whole life.
#pragma once

#include <string>

#include "client/render/gl.h"

namespace inkfront::client {

/// Compiles and links a vertex and a fragment shader, each given without its #version line
/// (kShaderPrelude goes first); throws engine::GameError with the
/// driver's log when either fails.
class ShaderProgram {
  public:
    ShaderProgram(const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const { glUseProgram(_program); }
    /// The uniform's location (-1 when the program has none by that name).
    GLint Uniform(const char* name) const { return glGetUniformLocation(_program, name); }
    GLuint id() const { return _program; }

  private:
    GLuint _program = 0;
};

}  // namespace inkfront::client
