/*
 * Turns two GLSL source strings into one linked program object. The constructor runs Compile for
 * each stage, links the results and keeps just the program handle; a compile or link error leaves
 * as an exception carrying the driver's log. A constructor that throws gets no destructor call, so
 * each of those error paths deletes its own GL objects first.
 */
#include "client/render/gl_shader.h"

#include <vector>

#include "engine/core/errors.h"

namespace inkfront::client {

namespace {

GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    // GLSL accepts #version only ahead of all other code, so the prelude has to be the first part.
    const char* parts[] = {kShaderPrelude, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<size_t>(length) + 1, '\0');
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        glDeleteShader(shader);
        throw engine::GameError(std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                " shader does not compile: " + log.data());
    }
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(const char* vertexSource, const char* fragmentSource) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fs = 0;
    try {
        fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // vs is a bare handle without an owner and would leak if the second stage threw past it.
        glDeleteShader(vs);
        throw;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vs);
    glAttachShader(_program, fs);
    glLinkProgram(_program);
    // Attached shaders are just flagged for deletion here; GL frees them together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(_program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<size_t>(length) + 1, '\0');
        glGetProgramInfoLog(_program, length, nullptr, log.data());
        glDeleteProgram(_program);
        throw engine::GameError(std::string("shader program does not link: ") + log.data());
    }
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(_program);
}

}  // namespace inkfront::client
