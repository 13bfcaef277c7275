#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Current.h"
#include "engine/graphics/DrawQueue.h"

class Camera;
class DrawList;

/// Turns the world into a draw list, and tells nodes when they come into view or leave it.
class Graphics : public Current<Graphics> {
public:
    /// Runs in every frame, shown or not, so that the game is the same without a window.
    void UpdateVisibility();

    /// Fills the list with what the main camera sees, at `scale` times the size of the screen, and `nearby` now and
    /// then with what lies just out of view, so that its pictures can be made before it comes in. Otherwise `nearby` is
    /// left empty.
    void Draw(DrawList& list, int scale = 1, DrawList* nearby = nullptr);

private:
    friend class Camera;

    std::vector<Camera*> cameras;
    DrawQueue queue;
    int64_t framesDrawn = 0;
};
