/*
 * Measures boss fights, the first start after a launch, starts and retries across the game modes,
 * and the allocations of steady play. Figures that come from many levels go through `Worst`, so
 * that the report names the level to look at. Tests that need a cold start construct their own
 * `DrawnGame` for each level, whereas those of the fixture stay in one game from start to end.
 */
#include <gtest/gtest.h>

#include <thread>

#include "DrawnGame.h"
#include "Measure.h"
#include "engine/physics/Physics.h"
#include "framework/flow/GameController.h"
#include "framework/flow/LevelManager.h"
#include "playtest/pilot/Pilot.h"

namespace {

/// One for each boss.
constexpr std::array BOSS_LEVELS{8, 16, 24, 32, 40, 48};
// The first of these also serves as the level of the allocation test.
constexpr std::array SAMPLE_LEVELS{9, 28, 100, 150, 201, 275};

// The game is a base class, so each test begins with a fresh launch and keeps that game to its
// end.
class LevelBench : public testing::Test, protected DrawnGame {
protected:
    // Gives the milliseconds of the longest frame in the half second from the set-up on, with the
    // set-up itself in the first frame.
    double Enter(int level, GameMode mode = GameMode::Block) {
        return LongestFrameAfter([=] { GameController::Instance->SetUp(level, mode); });
    }
};

TEST(BossBench, Fights) {
    // These collect differently: one 99th percentile for each fight, but one count of draw calls
    // for each frame in an arena. The medians in the two reports are thus over fights and over
    // frames.
    Worst milliseconds, drawCalls;
    for (const int level : BOSS_LEVELS) {
        DrawnGame drawn;
        drawn.game.Start(GameMode::Block, level);
        const std::string name = fmt::format("level {}", level);

        // The pilot's thinking between two frames counts too, so the game's own share is smaller.
        Pilot pilot(drawn.game);
        std::vector<double> frames;
        bool isInArena = false;
        double start = SecondsOn(CLOCK_THREAD_CPUTIME_ID);
        const Subscription steps =
            pilot.onStep.Subscribe([&](const RouteStep& step) { isInArena = step.room.name.starts_with("arena"); });
        const Subscription ticks = pilot.onFrame.Subscribe([&] {
            drawn.Draw();
            const double end = SecondsOn(CLOCK_THREAD_CPUTIME_ID);
            // `start` moves on in every frame, also in those that are then skipped. If the
            // exchange came after the return, the first frame in the arena would be charged with
            // the whole way there.
            const double seconds = end - std::exchange(start, end);
            if (!isInArena) return;
            frames.push_back(seconds * 1000);
            drawCalls.Note(static_cast<double>(drawn.batches.Batches().size()), name);
        });
        pilot.Solve();
        // A route without a step in an arena leaves `frames` empty, and `Percentile` then throws.
        milliseconds.Note(Percentile(frames, 99), name);
    }
    milliseconds.Report("bosses: ms to simulate and list a frame, 99th percentile", 2);
    drawCalls.Report("bosses: draw calls in a frame", 40);
}

TEST(LaunchBench, FirstLevel) {
    Worst start;
    for (const int level : SAMPLE_LEVELS) {
        // A new game for each level, because a second level in the same game would find things
        // already loaded and drawn.
        DrawnGame drawn;
        start.Note(drawn.LongestFrameAfter([=] { GameController::Instance->SetUp(level, GameMode::Block); }),
                   fmt::format("level {}", level));
    }
    start.Report("levels: ms to start the first after a launch", 50);
}

TEST_F(LevelBench, EveryLevelInTurn) {
    Worst start, retry, speed;
    game.Start(GameMode::Block, 1);
    Draw();
    // The index into the totals is the number of the game mode.
    for (size_t index = 0; index < LevelManager::totalLevels.size(); ++index) {
        const auto mode = static_cast<GameMode>(index);
        for (int level = 1; level <= LevelManager::GetTotalLevel(mode); ++level) {
            const std::string name = fmt::format("{} {}", NameOf(mode), level);
            start.Note(Enter(level, mode), name);
            speed.Note(SecondsOf([&] { game.Wait(1); }) * 1000, name);
            // The same level again after a second of play, so this start finds the level's content
            // already used once. That is why its target is 16 ms and not 50.
            retry.Note(Enter(level, mode), name);
        }
    }
    start.Report("levels: ms to start", 50);
    retry.Report("levels: ms to retry", 16);
    speed.Report("levels: ms for a second of play, undrawn", 10);
}

TEST_F(LevelBench, Allocations) {
    const auto allocationsIn = [&](float seconds) {
        return AllocationsOf([&] {
            for (int i = 0; i < FramesIn(seconds); ++i) {
                game.RunFrames(1);
                Draw();
            }
        });
    };
    // Runs right and then left and adds up the allocations of both ways. The first 0.1 s after
    // each key press is left out, so that 1.2 s of running are counted in a lap.
    const auto runAbout = [&] {
        double allocations = 0;
        for (const PlayerInput way : {PlayerInput::Right, PlayerInput::Left}) {
            game.Hold(way);
            game.Wait(0.1f);
            allocations += allocationsIn(0.6f);
            game.Release(way);
        }
        return allocations;
    };
    game.Start(GameMode::Block, SAMPLE_LEVELS[0]);
    // The pools and the atlas fill up first, the backdrop on another thread and in real time.
    allocationsIn(10);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    allocationsIn(10);
    Report("frames: allocations in 5 s of standing", allocationsIn(5), 0);
    // Steps physics directly, without the game's frames or any drawing, so that a miss here can be
    // told from one in the figure above.
    Report("physics: allocations in 100 steps", AllocationsOf([] {
               for (int step = 0; step < 100; ++step) Physics::Get().Step();
           }),
           0);
    // Five uncounted laps let whatever running needs for the first time be allocated before the
    // lap that is reported.
    for (int lap = 0; lap < 5; ++lap) runAbout();
    Report("frames: allocations in running to and fro", runAbout(), 0);
}

}  // namespace
