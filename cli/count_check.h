// The checks of numeric options: a count (frames, levels, jobs, a creative stage) is a whole
// number of one or more; a seed is any whole number from 0 to 2^64-1, never wrapped. Each is
// refused in one plain line.
#pragma once

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <string>

namespace inkfront::cli {

inline CLI::Validator CountCheck() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            long long value = 0;
            const char* end = text.data() + text.size();
            auto [stop, error] = std::from_chars(text.data(), end, value);
            if (error != std::errc{} || stop != end || value < 1)
                return "wants a whole number of 1 or more, got \"" + text + "\"";
            return {};
        },
        "1 OR MORE");
}

inline CLI::Validator SeedCheck() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            uint64_t value = 0;
            const char* end = text.data() + text.size();
            // from_chars takes no sign and reports a value past 2^64-1 as out of range.
            auto [stop, error] = std::from_chars(text.data(), end, value);
            if (text.empty() || error != std::errc{} || stop != end)
                return "wants a whole number from 0 to 18446744073709551615, got \"" + text + "\"";
            return {};
        },
        "0 TO 2^64-1");
}

}  // namespace inkfront::cli
