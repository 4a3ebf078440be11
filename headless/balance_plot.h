/// The balance summary as a small standalone SVG chart: the win rate per stage above, the
/// median duration per stage below, one line per series (a skill at a sweep point).
#pragma once

#include <string>
#include <vector>

#include "headless/balance.h"

namespace inkfront::headless {

std::string BalancePlotSvg(const std::vector<BalanceRow>& rows);

}  // namespace inkfront::headless
