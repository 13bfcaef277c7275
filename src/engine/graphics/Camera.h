#pragma once

#include "engine/scene/Component.h"

/// Shows the world around its node, never turned. Screen points are in pixels from the bottom left, as in `Screen`.
class Camera : public Component {
public:
    static void Describe(Schema<Camera>& schema);

    /// The camera that the game is seen through: of those running, the first that was enabled. Null if none runs.
    static Camera* Main();

    /// The part of the world that it shows.
    Rect View() const;
    float UnitsPerPixel() const;
    Vec2 WorldToScreen(Vec2 point) const { return (point - View().min) / UnitsPerPixel(); }
    Vec2 ScreenToWorld(Vec2 point) const { return View().min + point * UnitsPerPixel(); }

    /// Half the height of the view, in units.
    float size = 5;

private:
    void OnEnable() override;
    void OnDisable() override;
};
