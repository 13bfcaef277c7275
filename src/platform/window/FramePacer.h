#pragma once

#include <chrono>

/// Decides how many frames to run before each picture, so that the game makes 60 a second on any display.
class FramePacer {
public:
    using Moment = std::chrono::steady_clock::time_point;

    /// After a longer stall the rest of the lost time is let go.
    static constexpr int MOST_FRAMES_AT_ONCE = 4;

    /// When the next frame should run.
    Moment Due() const { return due; }
    /// How many frames to run now that `Due` has come.
    int TakeFrames(Moment now);

private:
    Moment due;
};
