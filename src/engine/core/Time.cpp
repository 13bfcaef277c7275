/*
 * Adds up scaled frame time and spends it in fixed physics steps, carrying what is left over to
 * later frames.
 */
#include "engine/core/Time.h"

#include "engine/core/Math.h"

namespace {

constexpr double EXACT_STEP = 0.02;
constexpr double ROUNDING = 1e-9;

}  // namespace

float Time::StepBlend() {
    return Clamp01(static_cast<float>(Get().unstepped / EXACT_STEP));
}

void Time::BeginFrame() {
    ++frame;
    frameScale = scale;
    const double delta = static_cast<double>(scale) / FRAME_RATE;
    now += delta;
    unstepped += delta;
}

bool Time::BeginStep() {
    // Rounding may leave six frames a hair short of five steps; the margin still lets the fifth
    // run.
    inStep = unstepped >= EXACT_STEP - ROUNDING;
    if (inStep) unstepped -= EXACT_STEP;
    return inStep;
}
