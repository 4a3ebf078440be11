/// Tuning sweeps for balance runs: "KEY=FROM:TO:STEP" over a tuning key, and the grid of every
/// combination of several sweeps.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "headless/balance.h"

namespace inkfront::headless {

/// The most points one sweep, or the grid of all sweeps, may have.
inline constexpr size_t kMaxSweepPoints = 10000;

struct SweepAxis {
    std::string key;
    /// The values in the form the key is stored in ("150", "0.5").
    std::vector<std::string> values;
};

/// Parses "KEY=FROM:TO:STEP" (FROM <= TO, STEP > 0, whole numbers for an integer key). Throws
/// std::invalid_argument with one line naming the fault: not a tuning key, a bad range, a step
/// of zero or less, more than kMaxSweepPoints values.
SweepAxis ParseSweep(const std::string& text);

/// Every combination of the axes' values, the first axis changing slowest; one empty point
/// without axes. Throws std::invalid_argument for a key swept twice or a grid of more than
/// kMaxSweepPoints points.
std::vector<SweepPoint> SweepGrid(const std::vector<SweepAxis>& axes);

}  // namespace inkfront::headless
