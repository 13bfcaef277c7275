#include <gtest/gtest.h>

#include "DrawnGame.h"
#include "Measure.h"
#include "platform/drawing/Rasteriser.h"

namespace {

/// Main level 3, where a window first shows a level, with the hero running to and fro.
TEST(DrawingBench, PaintingALevel) {
    DrawnGame drawn;
    drawn.game.Start(GameMode::Block, 3);
    Rasteriser rasteriser;
    Bitmap picture;
    std::vector<double> milliseconds;
    for (int lap = 0; lap < 3; ++lap) {
        for (const PlayerInput way : {PlayerInput::Right, PlayerInput::Left}) {
            drawn.game.Hold(way);
            for (int frame = 0; frame < FramesIn(1); ++frame) {
                drawn.game.RunFrames(1);
                drawn.Draw();
                milliseconds.push_back(SecondsOf([&] { rasteriser.Paint(drawn.batches, picture); }) * 1000);
            }
            drawn.game.Release(way);
        }
    }
    Report("drawing: ms to paint a frame of level 3 at 1280x720, median", Percentile(milliseconds, 50), 2);
}

}  // namespace
