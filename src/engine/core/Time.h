#pragma once

#include <cstdint>

#include "engine/core/Current.h"

/// The game's clock. It counts frames, never the wall, so a game runs the same at any speed.
class Time : public Current<Time> {
public:
    static constexpr int FRAME_RATE = 60;
    static constexpr float FRAME = 1.0f / FRAME_RATE;
    static constexpr float STEP = 0.02f;

    /// Seconds of game time since the start. Stands still at scale 0.
    static double Now() { return Get().now; }
    static double RealNow() { return static_cast<double>(Get().frame) / FRAME_RATE; }
    /// Game time of this frame, or of this physics step while one runs.
    static float Delta() { return Get().inStep ? STEP : FRAME * Get().frameScale; }
    static float RealDelta() { return Get().inStep ? STEP : FRAME; }
    static uint64_t Frame() { return Get().frame; }

    static float Scale() { return Get().scale; }
    /// Takes effect with the next frame.
    static void SetScale(float scale) { Get().scale = scale; }

    /// How far this frame is from the last physics step to the next, from 0 to 1.
    static float StepBlend();

    void BeginFrame();
    /// False when physics has caught up with the frame.
    bool BeginStep();
    void EndStep() { inStep = false; }

private:
    double now = 0;
    double unstepped = 0;
    uint64_t frame = 0;
    float scale = 1;
    float frameScale = 1;
    bool inStep = false;
};
