#pragma once

#include "engine/graphics/Screen.h"
#include "platform/text/TrueTypeFont.h"
#include "support/EngineTest.h"

/// An engine with a camera, a canvas and the real font.
class InterfaceTest : public EngineTest {
protected:
    explicit InterfaceTest(Registry classes = {});
    ~InterfaceTest() override { Screen::Resize(1280, 720); }

    /// Builds a list of nodes on the canvas, and runs a frame.
    void Show(const std::string& nodes);
    Node& At(std::string_view path) const;
    /// Where a node is on the screen, to the nearest pixel.
    Vec2 PixelOf(std::string_view path) const;

    TrueTypeFont font;
    Ref<Node> camera;
};

void PrintTo(Vec2 point, std::ostream* out);
