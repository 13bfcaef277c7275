#pragma once

#include <fmt/core.h>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "platform/drawing/Screenshot.h"
#include "support/EngineTest.h"

/// An engine with a camera that shows 8 by 4 units around the origin, at 100 pixels to the unit.
class DrawingTest : public EngineTest {
protected:
    static constexpr uint32_t NOTHING = 0, RED = 0xff0000, GREEN = 0x00ff00, BLUE = 0x0000ff;

    explicit DrawingTest(Registry classes = {}) : EngineTest(std::move(classes)) {
        Screen::Resize(800, 400);
        WritePicture("white", 100, 100, R"(<rect width="100" height="100" fill="#fff"/>)");
    }
    ~DrawingTest() override { Screen::Resize(1280, 720); }

    void WritePicture(const std::string& name, int width, int height, std::string_view shapes,
                      std::string_view attributes = {}) {
        overlay.Write("art/" + name + ".svg",
                      fmt::format(R"(<svg width="{0}" height="{1}" viewBox="0 0 {0} {1}" {2}>{3}</svg>)", width, height,
                                  attributes, shapes));
    }

    void Shoot() { shot = TakeScreenshot(); }

    /// The colour of the last shot at a point of the world.
    uint32_t ColorAt(Vec2 point) const {
        const Vec2 pixel = camera.WorldToScreen(point);
        return shot.Row(shot.height - 1 - static_cast<int>(pixel.y))[static_cast<int>(pixel.x)] & 0xffffff;
    }

    Camera& camera = *Build("Camera: {size: 2}").Get<Camera>();
    Bitmap shot;
};
