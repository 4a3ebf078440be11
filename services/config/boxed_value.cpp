#include "services/config/boxed_value.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/core/from_chars.h"

namespace ThirdParty {

namespace {

// Returns a view into the caller's characters, so the result must not outlive them.
std::string_view Trim(std::string_view text) {
    // The cast matters because isspace is undefined for negative char values, which bytes above
    // 127 can be.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::optional<double> ParseNumber(std::string_view text) {
    text = Trim(text);
    // The standard from_chars refuses a leading plus, so it is taken off first, here and in
    // ParseInteger.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [end, ec] = engine::FromChars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12abc" stops after 12 and gives nothing rather than 12.
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Reads digits straight into 64 bits, so 9007199254740993 stays exact where a double would lose
// its last digit. Text such as "2.5", or a number too large for 64 bits, gives nothing, and the
// callers then try ParseNumber.
std::optional<int64_t> ParseInteger(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Numbers outside the target range saturate instead of wrapping.
template <class I>
I RoundToInteger(double value) {
    // NaN fails both range checks below, and casting it to an integer is undefined.
    if (std::isnan(value)) return 0;
    // 2.5 gives 3 and -2.5 gives -3.
    double rounded = std::round(value);  // half away from zero, the house rounding
    if (rounded <= static_cast<double>(std::numeric_limits<I>::min()))
        return std::numeric_limits<I>::min();
    // The comparison must include equality: the largest int64_t becomes 2^63 as a double, one more
    // than the type can hold, so casting that value would be undefined.
    if (rounded >= static_cast<double>(std::numeric_limits<I>::max()))
        return std::numeric_limits<I>::max();
    return static_cast<I>(rounded);
}

}  // namespace

std::string ToText(const BoxedValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool b) const { return b ? "True" : "False"; }
        std::string operator()(int32_t i) const { return std::to_string(i); }
        std::string operator()(int64_t i) const { return std::to_string(i); }
        // Formatted as a float, not widened first: 0.1f gives "0.1", while its double form would
        // show the digits of the rounding error.
        std::string operator()(float f) const { return fmt::format("{}", f); }
        std::string operator()(double d) const { return fmt::format("{}", d); }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, value);
}

double ToDouble(const BoxedValue& value) {
    struct Visitor {
        double operator()(std::monostate) const { return 0; }
        double operator()(bool b) const { return b ? 1 : 0; }
        double operator()(int32_t i) const { return i; }
        double operator()(int64_t i) const { return static_cast<double>(i); }
        double operator()(float f) const { return f; }
        double operator()(double d) const { return d; }
        double operator()(const std::string& s) const {
            // "false" needs no case of its own, since it does not parse as a number and falls to
            // 0.
            if (EqualsIgnoreCase(Trim(s), "true")) return 1;
            return ParseNumber(s).value_or(0);
        }
    };
    return std::visit(Visitor{}, value);
}

float ToFloat(const BoxedValue& value) {
    return static_cast<float>(ToDouble(value));
}

int64_t ToInt64(const BoxedValue& value) {
    struct Visitor {
        int64_t operator()(std::monostate) const { return 0; }
        int64_t operator()(bool b) const { return b ? 1 : 0; }
        int64_t operator()(int32_t i) const { return i; }
        int64_t operator()(int64_t i) const { return i; }
        int64_t operator()(float f) const { return RoundToInteger<int64_t>(f); }
        int64_t operator()(double d) const { return RoundToInteger<int64_t>(d); }
        int64_t operator()(const std::string& s) const {
            // The exact integer reading goes first; only text that fails it takes the rounding
            // path through double, where "2.5" becomes 3.
            if (auto i = ParseInteger(s)) return *i;
            if (EqualsIgnoreCase(Trim(s), "true")) return 1;
            return RoundToInteger<int64_t>(ParseNumber(s).value_or(0));
        }
    };
    return std::visit(Visitor{}, value);
}

int32_t ToInt(const BoxedValue& value) {
    struct Visitor {
        int32_t operator()(std::monostate) const { return 0; }
        int32_t operator()(bool b) const { return b ? 1 : 0; }
        int32_t operator()(int32_t i) const { return i; }
        int32_t operator()(int64_t i) const { return static_cast<int32_t>(i); }  // cut to 32 bits
        int32_t operator()(float f) const { return RoundToInteger<int32_t>(f); }
        int32_t operator()(double d) const { return RoundToInteger<int32_t>(d); }
        int32_t operator()(const std::string& s) const {
            // Integer text saturates, unlike a boxed 64-bit integer: "4294967297" gives
            // 2147483647, while the same number boxed as int64_t is cut to 1. The step through
            // double is exact for every value within the 32-bit range.
            if (auto i = ParseInteger(s)) return RoundToInteger<int32_t>(static_cast<double>(*i));
            if (EqualsIgnoreCase(Trim(s), "true")) return 1;
            return RoundToInteger<int32_t>(ParseNumber(s).value_or(0));
        }
    };
    return std::visit(Visitor{}, value);
}

bool ToBool(const BoxedValue& value) {
    if (auto* s = std::get_if<std::string>(&value)) {
        std::string_view t = Trim(*s);
        if (EqualsIgnoreCase(t, "true")) return true;
        if (EqualsIgnoreCase(t, "false")) return false;
        // Tested before any rounding, so "0.4" is true although ToInt gives 0 for it.
        return ParseNumber(t).value_or(0) != 0;
    }
    // A nonzero 64-bit integer may lose low digits as a double but never becomes zero, so the test
    // holds.
    return ToDouble(value) != 0;
}

}  // namespace ThirdParty
