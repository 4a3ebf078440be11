// The check of an option that counts something (frames, levels, jobs, a creative stage): a whole
// number of one or more, refused in one plain line.
#pragma once

#include <CLI/CLI.hpp>
#include <charconv>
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

}  // namespace inkfront::cli
