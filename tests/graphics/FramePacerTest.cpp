/*
 * Feeds FramePacer made-up times and counts the frames it asks for, so nothing here waits on a
 * clock.
 */
#include "platform/window/FramePacer.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(FramePacerTest, MakesSixtyFramesASecondOnAnyDisplay) {
    for (int hertz : {30, 50, 60, 75, 144}) {
        const std::chrono::nanoseconds refresh = std::chrono::nanoseconds(1s) / hertz;
        const FramePacer::Moment start{1h};
        FramePacer pacer;
        int frames = 0;
        for (auto now = start; now < start + 10s; now = std::max(now, pacer.Due())) {
            frames += pacer.TakeFrames(now);
            // Moves on to the display's next refresh. At 30 hertz a turn then has to take about
            // two frames.
            now += refresh - (now - start) % refresh;
        }
        EXPECT_NEAR(frames, 600, 3) << hertz;
    }
}

TEST(FramePacerTest, LetsALongStallGo) {
    FramePacer pacer;
    pacer.TakeFrames(FramePacer::Moment{1h});
    EXPECT_EQ(pacer.TakeFrames(pacer.Due() + 5s), FramePacer::MOST_FRAMES_AT_ONCE);
    EXPECT_EQ(pacer.TakeFrames(pacer.Due()), 1);
}
