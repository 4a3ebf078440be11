/// std::from_chars for floating point, which libc++ 13 (the WebAssembly build's) has only for
/// integers: the same forms read, the same result and errors.
#pragma once

#include <charconv>

namespace engine {

std::from_chars_result FromChars(const char* first, const char* last, double& value);
std::from_chars_result FromChars(const char* first, const char* last, float& value);

}  // namespace engine
