#include "platform/window/FramePacer.h"

#include <algorithm>

#include "engine/core/Time.h"

int FramePacer::TakeFrames(Moment now) {
    constexpr auto FRAME = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::FRAME_RATE;
    if (due == Moment{}) due = now;
    // Half a frame of lateness is put up with, so that a display that is itself at 60 Hz never makes it stutter.
    const auto owed = 1 + std::max<int64_t>(0, (now - due - FRAME / 2) / FRAME);
    due = owed > MOST_FRAMES_AT_ONCE ? now + FRAME : due + owed * FRAME;
    return static_cast<int>(std::min<int64_t>(owed, MOST_FRAMES_AT_ONCE));
}
