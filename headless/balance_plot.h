/// The balance summary as a small standalone SVG chart, three panels one above the other: the
/// win rate per stage, the median duration per stage and the share of runs in which a tent fell
/// before its first spawn, one line per series (a skill at a sweep point).
#pragma once

#include <string>
#include <vector>

#include "headless/balance.h"

namespace inkfront::headless {

std::string BalancePlotSvg(const std::vector<BalanceRow>& rows);

}  // namespace inkfront::headless
