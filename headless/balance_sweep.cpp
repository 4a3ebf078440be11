/*
 * Turns sweep texts into lists of setting values and multiplies those lists out into a grid of
 * points. ParseSweep splits one text, checks its numbers against the key's definition and expands
 * the range into strings; SweepGrid then combines the resulting axes. Both check the size limit
 * before they build their result, and nothing is kept between calls.
 */
#include "headless/balance_sweep.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/core/from_chars.h"
#include "game/definitions/tuning_keys.h"

namespace inkfront::headless {

namespace {

// The whole text has to be used up, so "" and "1x" both throw. Infinity and NaN are refused here
// because NaN would pass the step and order comparisons in ParseSweep. `sweep` only serves the
// message.
double Number(const std::string& text, const std::string& sweep) {
    double v = 0;
    auto [end, error] = engine::FromChars(text.data(), text.data() + text.size(), v);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(v))
        throw std::invalid_argument("--sweep " + sweep + ": \"" + text + "\" is not a number");
    return v;
}

}  // namespace

SweepAxis ParseSweep(const std::string& text) {
    const size_t eq = text.find('=');
    const size_t c1 = text.find(':', eq == std::string::npos ? 0 : eq);
    // Without a first colon the search is skipped: npos + 1 wraps to 0 and would start again at
    // the beginning.
    const size_t c2 = c1 == std::string::npos ? c1 : text.find(':', c1 + 1);
    if (eq == std::string::npos || c2 == std::string::npos ||
        text.find(':', c2 + 1) != std::string::npos)
        throw std::invalid_argument("--sweep wants KEY=FROM:TO:STEP, got \"" + text + "\"");
    SweepAxis axis;
    axis.key = text.substr(0, eq);
    const HC::TuningKey* key = HC::FindTuningKey(axis.key);
    if (!key)
        throw std::invalid_argument("--sweep " + text + ": " + axis.key + " is not a tuning key");
    const double from = Number(text.substr(eq + 1, c1 - eq - 1), text);
    const double to = Number(text.substr(c1 + 1, c2 - c1 - 1), text);
    const double step = Number(text.substr(c2 + 1), text);
    if (step <= 0) throw std::invalid_argument("--sweep " + text + ": the step must be above 0");
    if (to < from) throw std::invalid_argument("--sweep " + text + ": the range runs backwards");
    if (!key->InRange(from) || !key->InRange(to))
        throw std::invalid_argument(fmt::format("--sweep {}: {} takes values from {} to {}", text,
                                                axis.key, key->min, key->max));
    // TO may be fractional for an integer key, as it only bounds the range: 1:4.5:2 gives 1 and 3.
    if (!key->isFloat() && (from != std::floor(from) || step != std::floor(step)))
        throw std::invalid_argument("--sweep " + text + ": " + axis.key + " takes whole numbers");
    // A little slack so that 0.1:0.3:0.1 ends at 0.3 despite rounding.
    const double count = std::floor((to - from) / step + 1e-9) + 1;
    // Compared as a double, since a tiny step can give a count too large to convert to size_t.
    if (count > static_cast<double>(kMaxSweepPoints))
        throw std::invalid_argument(
            fmt::format("--sweep {}: {:.0f} values, more than {}", text, count, kMaxSweepPoints));
    for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
        // Multiplying by the index keeps rounding errors from adding up; six significant digits
        // then hide what is left, so 0.1 + 2 * 0.1 prints as "0.3".
        const double v = from + static_cast<double>(i) * step;
        axis.values.push_back(key->isFloat() ? fmt::format("{:.6g}", v)
                                             : fmt::format("{}", std::llround(v)));
    }
    return axis;
}

std::vector<SweepPoint> SweepGrid(const std::vector<SweepAxis>& axes) {
    size_t total = 1;
    for (size_t i = 0; i < axes.size(); ++i) {
        for (size_t j = 0; j < i; ++j)
            if (axes[j].key == axes[i].key)
                throw std::invalid_argument("--sweep " + axes[i].key + " is given twice");
        // Checked after each axis, so the product cannot overflow. An axis without values makes
        // the grid empty.
        total *= axes[i].values.size();
        if (total > kMaxSweepPoints)
            throw std::invalid_argument(
                fmt::format("the sweeps make more than {} points", kMaxSweepPoints));
    }
    // The single empty point is the seed that the first axis extends; starting from no points
    // would leave the grid empty.
    std::vector<SweepPoint> grid(1);
    for (const SweepAxis& axis : axes) {
        std::vector<SweepPoint> next;
        // Values 1, 2 and then 5, 6 give (1,5), (1,6), (2,5), (2,6).
        for (const SweepPoint& point : grid)
            for (const std::string& value : axis.values) {
                SweepPoint p = point;
                p.emplace_back(axis.key, value);
                next.push_back(std::move(p));
            }
        grid = std::move(next);
    }
    return grid;
}

}  // namespace inkfront::headless
