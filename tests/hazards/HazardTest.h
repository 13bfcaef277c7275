#pragma once

#include "engine/physics/Body.h"
#include "level/YardTest.h"

/// The yard, with the means to lay out hazards around its hero.
class HazardTest : public YardTest {
protected:
    static constexpr float START = -6;

    /// `points` are from the object, as a polyline in a map gives them.
    Node& PlacePath(std::string_view type, float x, float height, std::initializer_list<Vec2> points,
                    std::string_view changes = "") {
        std::string markers;
        for (const Vec2 point : points) markers += fmt::format("{{position: [{}, {}]}}, ", point.x, point.y);
        return Place(type, x, height, fmt::format("Path/active: true, Path/children: [{}], {}", markers, changes));
    }

    /// A slab of ground, 1 thick, whose underside is `height` above the floor.
    void Roof(float x, float height) { Place("level/terrain", x, height + 1); }

    static void PutHero(float x, float height = 0) { Hero().node->SetPosition({x, FLOOR + height}); }
    static int Hits() { return Hero().maxHp - Hero().currentHp; }

    float SecondsUntil(const std::function<bool()>& condition, float maxSeconds = 10) {
        const double start = Time::Now();
        game.Await("the condition", condition, maxSeconds);
        return static_cast<float>(Time::Now() - start);
    }
};
