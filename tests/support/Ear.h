#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/sound/OpenAlDevice.h"

/// Listens to what the game mixes, on the loopback device.
class Ear {
public:
    /// Anything fainter counts as silence.
    static constexpr float SILENCE = 1e-4f;

    explicit Ear(std::function<void()> runFrame) : runFrame(std::move(runFrame)) {}

    /// Runs the game for a while, and returns the root mean square of each frame's samples.
    std::vector<float> Levels(float seconds);
    float Loudest(float seconds);

    std::unique_ptr<OpenAlDevice> device = OpenAlDevice::OpenLoopback();

private:
    std::function<void()> runFrame;
};
