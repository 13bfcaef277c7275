#pragma once

#include "engine/ui/layout/Box.h"

class Camera;

/// The root of the interface: a box that hangs below a camera and covers its view at any zoom.
///
/// It measures at least 1280 by 720, and more along the axis on which the screen is longer than that shape.
/// All that is below it is drawn at its order, in the order of the tree.
class Canvas : public Box {
public:
    static void Describe(Schema<Canvas>& schema);

    /// How many pixels of a screen of that size one pixel of a canvas covers.
    static float Density(Vec2 screenSize);

private:
    void OnLoad() override;
    void OnEnable() override { CoverView(); }
    void OnLateFrame() override { CoverView(); }
    void OnGather(DrawQueue& queue) override;

    void CoverView();

    int order = 100;
    Ref<Camera> camera;
};
