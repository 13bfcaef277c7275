#pragma once

#include "engine/scene/Component.h"

/// Insets a box that fills the canvas, on both sides, by what a notch takes from the left of the screen.
class SafeAreaHandler : public Component {
private:
    void OnLoad() override;
    void OnStart() override;

    Rect rect;
};
