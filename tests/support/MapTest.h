#pragma once

#include "engine/content/Bindings.h"
#include "support/EngineTest.h"

/// A component with one field of each kind that a map can set.
class Gadget : public Component {
public:
    static void Describe(Schema<Gadget>& schema);

    void Use() { ++uses; }

    int hp = 0;
    Color tint;
    std::vector<Ref<Node>> targets;
    Bindings onUse;
    int uses = 0;
};

/// For tests of maps. It has the templates `test/level`, `test/gadget` (which follows a path), `test/area` (which has a
/// size) and `test/empty`.
class MapTest : public EngineTest {
protected:
    MapTest();

    /// A map's text, in which the first line of `body` is line 2.
    static std::string MapOf(std::string_view body);
    /// The first child of the level's root.
    Node& BuildLevel(std::string_view name);
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return Distance(arg, Vec2(x, y)) < 0.001f;
}
