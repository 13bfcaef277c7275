/*
 * Shows interface nodes on a canvas under a camera and finds where they land on the screen.
 */
#include "InterfaceTest.h"

#include "engine/content/Builder.h"
#include "engine/graphics/Camera.h"

InterfaceTest::InterfaceTest(Registry classes) : EngineTest(std::move(classes)) {
    camera = &Build("{Camera: {}, children: [{name: Canvas, Canvas: {}}]}");
}

void InterfaceTest::Show(const std::string& nodes) {
    const Value list = Value::ParseYaml(nodes, {std::make_shared<std::string>("test.yaml"), 1});
    for (const Value& node : list.Items()) Builder::Build(Blueprint::From(node), camera->Child(0));
    // One frame runs so that the new nodes are up to date before a test reads their positions.
    RunFrames(1);
}

Node& InterfaceTest::At(std::string_view path) const {
    return *Ref(camera->Child(0).Find(path));
}

Vec2 InterfaceTest::PixelOf(std::string_view path) const {
    const Vec2 point = Camera::Main()->WorldToScreen(At(path).Position());
    // Whole pixels let tests compare exactly: 99.7 becomes 100.
    return {std::round(point.x), std::round(point.y)};
}

// GoogleTest finds this by its name and prints a Vec2 with it when a check fails.
void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}
