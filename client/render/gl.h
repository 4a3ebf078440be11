/// The OpenGL API the client draws with: desktop OpenGL 3.3 core through libepoxy, or
/// OpenGL ES 3.0 (WebGL 2) in the browser. The client uses only what both have.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace inkfront::client {

/// The first lines of every shader: its GLSL version and, on ES, the float precision that
/// desktop GLSL takes for granted. Shader sources start after them.
#ifdef __EMSCRIPTEN__
inline constexpr const char* kShaderPrelude = "#version 300 es\nprecision highp float;\n";
#else
inline constexpr const char* kShaderPrelude = "#version 330 core\n";
#endif

}  // namespace inkfront::client
