#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

class Label;

/// Pops up a counter's change, like "+3" or "-1", followed by the `unit`'s inline picture.
Routine PopPlusText(Ref<Label> label, int amount, std::string_view unit, int halfWaves);
