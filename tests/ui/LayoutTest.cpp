/*
 * Checks where boxes come to stand on the screen, by comparing whole pixels after a frame has laid
 * them out.
 */
#include "InterfaceTest.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/layout/Box.h"

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, AnchorsHoldOnAnyScreenAtAnyZoomEvenWhileSwitchedOff) {
    Show(R"(
- name: Bar
  active: false
  Box: {anchor: top-edge, pivot: top, size: [-40, 100]}
  children: [{name: Group, children: [{name: Coins, position: [-80, 0], Box: {anchor: right, size: 50}}]}])");
    // The expected scale is the smaller of width / 1280 and height / 720. Coins is 20 + 80 from
    // the right edge and 50 from the top: at 1024x768 the scale is 0.8, which gives 1024 - 80 =
    // 944 and 768 - 40 = 728.
    const struct {
        int width, height;
        float cameraSize;
        Vec2 pixel;
    } cases[] = {{1280, 720, 5, {1180, 670}}, {1024, 768, 7.5f, {944, 728}}, {2340, 1080, 3, {2190, 1005}}};

    for (const auto& [width, height, cameraSize, pixel] : cases) {
        Screen::Resize(width, height);
        Camera::Main()->size = cameraSize;
        camera->Translate({31, -4});
        RunFrames(1);
        EXPECT_EQ(PixelOf("Bar/Group/Coins"), pixel);
        EXPECT_EQ(At("Bar/Group/Coins").LocalPosition(), (Vec2{-80, 0}));
    }
}

TEST_F(LayoutTest, AnAnchoredNodeCanBePutOnAPointOfTheWorld) {
    Show("[{name: Key, Box: {anchor: top-left}}]");
    At("Key").SetPosition({0, 0});
    RunFrames(1);
    EXPECT_EQ(PixelOf("Key"), (Vec2{640, 360}));
}

TEST_F(LayoutTest, FlowsCloseUpOverWhatIsSwitchedOff) {
    // The inactive child takes neither room nor gap: the row is 100 + 10 + 80 + 10 + 80 = 280
    // wide. In the grid each cell is 100x60, so Last begins the second row with its middle at 640
    // - 105 + 50 = 585 and 360 - 65 + 30 = 325.
    const struct {
        const char* flow;
        Vec2 size, last;
    } cases[] = {{"row", {280, 60}, {740, 360}}, {"column", {100, 160}, {640, 300}}, {"grid", {210, 130}, {585, 325}}};

    for (const auto& [flow, size, last] : cases) {
        Show(fmt::format(R"(
- name: {0}
  Box: {{}}
  Layout: {{flow: {0}, columns: 2, gap: 10, fit: true}}
  children:
    - Box: {{size: [100, 60]}}
    - {{active: false, Box: {{size: 500}}}}
    - Box: {{size: [80, 40]}}
    - {{name: Last, Box: {{anchor: top-left, size: [80, 40]}}}})",
                         flow));
        EXPECT_EQ(At(flow).Get<Box>()->Size(), size) << flow;
        EXPECT_EQ(PixelOf(flow + std::string("/Last")), last) << flow;
    }
}
