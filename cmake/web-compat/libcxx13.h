// What the game uses of C++20's library and emscripten's libc++ 13 lacks, included before
// every source of the browser build (cmake/web.cmake): std::bit_cast, and from_chars for
// floating point (through strtof/strtod, whose "C" locale is the only one in the page).
#pragma once
#ifdef __cplusplus
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <type_traits>

namespace std {
#if !defined(__cpp_lib_bit_cast)
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
#endif

template <class Float, class Parse>
from_chars_result inkfront_float_from_chars(const char* first, const char* last, Float& value,
                                            Parse parse) {
    // strtod reads past `last` when it can: parse a terminated copy.
    const std::string text(first, last);
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) || text[0] == '+')
        return {first, errc::invalid_argument};
    char* end = nullptr;
    errno = 0;
    const Float parsed = parse(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, errc::result_out_of_range};
    value = parsed;
    return {stop, errc{}};
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return inkfront_float_from_chars(first, last, value, std::strtof);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return inkfront_float_from_chars(first, last, value, std::strtod);
}
}  // namespace std
#endif
