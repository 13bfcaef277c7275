#pragma once

#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"

struct CanvasExtensions {
    /// Where a point of the world lies on a canvas, measured from its centre.
    static Vec2 WorldToCanvas(const Canvas& canvas, Vec2 world_position, const Camera* camera = nullptr) {
        const Rect view = (camera ? camera : Camera::Main())->View();
        const Vec2 offset = world_position - view.Centre();
        return Vec2{offset.x / view.Size().x, offset.y / view.Size().y} * canvas.Size();
    }
};
