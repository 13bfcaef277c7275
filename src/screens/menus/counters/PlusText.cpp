/*
 * Writes the change into the label and then plays the pop-up on it.
 */
#include "screens/menus/counters/PlusText.h"

#include <fmt/core.h>

#include "engine/ui/Label.h"
#include "framework/effects/text/PopUp.h"

namespace {

constexpr int FRAMES_PER_HALF_WAVE = 45;

}  // namespace

Routine PopPlusText(Ref<Label> label, int amount, std::string_view unit, int halfWaves) {
    // A negative number brings its own minus, and 0 gets no sign.
    label->SetText(fmt::format("{}{}{}", amount > 0 ? "+" : "", amount, unit));
    // Three half waves last 135 ticks.
    const PopUp style{.color = label->color, .halfWaves = halfWaves, .bobTicks = halfWaves * FRAMES_PER_HALF_WAVE};
    co_await PopUp::Play(*label, style);
}
