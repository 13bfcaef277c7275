#pragma once

#include "engine/content/Assets.h"
#include "platform/device/Folders.h"
#include "platform/drawing/BatchList.h"
#include "platform/drawing/Rasteriser.h"
#include "playtest/Playtest.h"

/// A player's game, far into the campaign and freshly launched, whose frames are made ready to paint as a window's are.
/// It shares no parsed file and no rasterised picture with an earlier one.
class DrawnGame {
public:
    DrawnGame();

    /// Builds the draw list, and rasterises the pictures that are new in it.
    void Draw();
    /// Paints the frame that `Draw` made ready, as a window without a graphics card does.
    void Paint() { rasteriser.Paint(batches, picture); }
    /// The longest frame of the next half second, in milliseconds. `action` is part of the first.
    double LongestFrameAfter(const std::function<void()>& action);

    Assets assets;
    TemporaryFolder data;
    Playtest game;
    DrawList drawList;
    DrawList nearby;
    BatchList batches{LargePictures::Draft};
    Rasteriser rasteriser;
    Bitmap picture;
};
