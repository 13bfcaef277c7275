#include <gtest/gtest.h>

#include <thread>

#include "DrawnGame.h"
#include "Measure.h"
#include "framework/flow/Chapter.h"
#include "playtest/pilot/Pilot.h"

namespace {

constexpr std::array BOSS_LEVELS{8, 16, 24, 32, 40, 48};
/// The campaign's first round of the four looks.
constexpr int CHAPTERS = 4;

/// Milliseconds of processor time for each frame of a level won by its route, painted as the window paints it: the
/// game's frame and its painting, but not the pilot's thinking between frames. `isCounted` picks the frames.
std::vector<double> PlayedFrames(int level, const std::function<bool(const RouteStep&)>& isCounted) {
    DrawnGame drawn;
    drawn.game.Start(GameMode::Block, level);
    Pilot pilot(drawn.game);
    std::vector<double> frames;
    bool isCounting = false;
    double start = 0;
    const Subscription steps = pilot.onStep.Subscribe([&](const RouteStep& step) { isCounting = isCounted(step); });
    const Subscription ticks = pilot.onTick.Subscribe([&] { start = SecondsOn(CLOCK_THREAD_CPUTIME_ID); });
    const Subscription frameEnds = pilot.onFrame.Subscribe([&] {
        drawn.Draw();
        drawn.Paint();
        if (isCounting) frames.push_back((SecondsOn(CLOCK_THREAD_CPUTIME_ID) - start) * 1000);
    });
    pilot.Solve();
    return frames;
}

/// The first levels that a window shows, with the hero running to and fro: in level 1 the camera follows him, in level
/// 3 it mostly stands at the edge.
TEST(DrawingBench, PaintingALevel) {
    for (const int level : {1, 3}) {
        DrawnGame drawn;
        drawn.game.Start(GameMode::Block, level);
        // The large pictures are rasterised on other threads, and in real time.
        drawn.Draw();
        std::this_thread::sleep_for(std::chrono::seconds(2));
        std::vector<double> milliseconds;
        for (int lap = 0; lap < 3; ++lap) {
            for (const PlayerInput way : {PlayerInput::Right, PlayerInput::Left}) {
                drawn.game.Hold(way);
                for (int frame = 0; frame < FramesIn(1); ++frame) {
                    drawn.game.RunFrames(1);
                    drawn.Draw();
                    milliseconds.push_back(SecondsOf([&] { drawn.Paint(); }) * 1000);
                }
                drawn.game.Release(way);
            }
        }
        Report(fmt::format("drawing: ms to paint a frame of level {} at 1280x720, median", level),
               Percentile(milliseconds, 50), 2);
    }
}

TEST(DrawingBench, PlayingTheBusiestLevels) {
    Worst milliseconds;
    for (int chapter = 0; chapter < CHAPTERS; ++chapter) {
        int busiest = 0;
        size_t mostTriangles = 0;
        for (int place = 0; place < LEVELS_PER_CHAPTER; ++place) {
            const int level = chapter * LEVELS_PER_CHAPTER + place + 1;
            if (IsBossLevel(level)) continue;
            DrawnGame drawn;
            drawn.game.Start(GameMode::Block, level);
            drawn.game.Wait(1);
            drawn.Draw();
            if (drawn.batches.Vertices().size() > mostTriangles) {
                mostTriangles = drawn.batches.Vertices().size();
                busiest = level;
            }
        }
        const auto always = [](const RouteStep&) { return true; };
        milliseconds.Note(Percentile(PlayedFrames(busiest, always), 99), fmt::format("level {}", busiest));
    }
    for (const int level : BOSS_LEVELS) {
        const auto inArena = [](const RouteStep& step) { return step.room.name.starts_with("arena"); };
        milliseconds.Note(Percentile(PlayedFrames(level, inArena), 99), fmt::format("level {}", level));
    }
    milliseconds.Report("levels and bosses: ms to simulate and paint a frame, 99th percentile", 8);
}

}  // namespace
