#pragma once

#include <optional>
#include <span>
#include <vector>

#include "playtest/pilot/sight/Danger.h"

class Scenery;

/// One use of the controls: steer toward `x`, perhaps with a jump, until the hero stands there. Counted in physics
/// steps.
struct Move {
    static constexpr int NO_JUMP = -1;

    bool IsJump() const { return jumpAt != NO_JUMP; }

    float x = 0;
    int jumpAt = NO_JUMP;
    int steerAt = 0;
    int leastSteps = 1;
};

/// What a move is expected to come to.
struct Course {
    int Steps() const { return static_cast<int>(path.size()); }
    Vec2 End() const { return path.back(); }
    /// The first step, from `from` on, in which one of the dangers gets him, if he sets off `start` steps from now.
    std::optional<int> FirstHit(std::span<const Danger* const> dangers, int start, Caution caution, int from = 0) const;
    /// All that he passes through.
    Rect Bounds() const;

    Move move;
    /// His feet after each step.
    std::vector<Vec2> path;
    /// Whether it ends with firm ground under him.
    bool isLanded = false;
    bool hasBumpedHead = false;
    int stepsInAir = 0;
    /// For how many of those he did not need to steer.
    int slack = 0;
};

/// A stand-in for the hero that tries moves out in the mind. It is a little weaker than he is, to be on the safe side.
class Ghost {
public:
    static constexpr Vec2 SIZE{0.6f, 1.2f};
    static constexpr float GRAVITY = 9.81f * 2.4f;
    /// The least floor on either side of his feet that he calls firm.
    static constexpr float FOOTHOLD = 0.07f;

    static Rect BodyAt(Vec2 feet) { return Rect::Around(feet + UP * (SIZE.y / 2), SIZE); }
    /// The seconds until what rises at that speed comes down at that height, if it gets so high.
    static std::optional<float> TimeToLand(float upSpeed, float height);

    Ghost(const PlayerController& hero, const Scenery& scenery);

    Course Try(const Move& move, Vec2 from, float upSpeed = 0) const;

    const float runSpeed;
    const float jumpSpeed;

private:
    struct State {
        Vec2 feet;
        float upSpeed = 0;
        bool isGrounded = true;
        bool hasBumpedHead = false;
    };

    void Step(State& state, float across) const;
    void Collide(State& state, float heightBefore) const;

    const Scenery& scenery;
};
