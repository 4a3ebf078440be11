/*
 * Parses a floating-point number at the front of a character range, with std::from_chars where the
 * library offers it for these types and otherwise with strtod or strtof on a copy. The result
 * points just past the text read, or at the start if there is no number, and value changes only on
 * success.
 */
#include "engine/core/from_chars.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace engine {

#if defined(__cpp_lib_to_chars)

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}
std::from_chars_result FromChars(const char* first, const char* last, float& value) {
    return std::from_chars(first, last, value);
}

#else

namespace {

// The C library's strtod reads what from_chars reads and a little more (leading space, '+',
// hexadecimal after "0x"): those are cut off first. Its decimal point is the C locale's there.
template <class T, class Strto>
std::from_chars_result Parse(const char* first, const char* last, T& value, Strto strto) {
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    if (digits == last || *digits == '+' || *digits == ' ' || (*digits >= '\t' && *digits <= '\r'))
        return {first, std::errc::invalid_argument};
    // The range need not end in a null, which strto requires.
    std::string text(first, last);
    // Keeps the text up to the zero: "0x1F" becomes "0" and "-0x1F" becomes "-0", so parsing stops
    // at the x.
    if (last - digits >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        text.resize(digits - first + 1);
    // strto sets errno on a range error but never clears it.
    errno = 0;
    char* end = nullptr;
    const T parsed = strto(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc()};
}

}  // namespace

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return Parse(first, last, value, [](const char* s, char** e) { return std::strtod(s, e); });
}
std::from_chars_result FromChars(const char* first, const char* last, float& value) {
    return Parse(first, last, value, [](const char* s, char** e) { return std::strtof(s, e); });
}

#endif

}  // namespace engine
