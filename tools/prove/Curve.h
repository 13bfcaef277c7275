#pragma once

#include <span>
#include <string>

#include "prove/Workers.h"

/// The curve of difficulty over the campaign: for each chapter of each mode that was played, the HP and hearts that its
/// levels cost, on average over the seeds. Empty when no level of the campaign was played.
std::string CurveOf(std::span<const Trial> trials, const Tally& tally);
