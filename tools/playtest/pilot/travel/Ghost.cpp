/*
 * Plays a move out one physics step at a time and records where the feet go. Ghost::Try drives
 * Step, which moves the state in small parts and calls Collide after each, and Collide alone
 * decides whether he stands, slides or bumps his head. The Course that comes out can then be held
 * against moving dangers with FirstHit, without playing it again. The scenery is kept by reference
 * and must outlive the ghost.
 */
#include "playtest/pilot/travel/Ghost.h"

#include "gameplay/hero/PlayerController.h"
#include "playtest/pilot/travel/Scenery.h"

namespace {

// Scales the speed of the jump and of steering in the air, but not running on the ground.
constexpr float WEAKNESS = 0.985f;
constexpr float RADIUS = Ghost::SIZE.x / 2;
constexpr int MOST_STEPS = 150;
/// The upward part of the normal of the steepest slope that he stands on.
constexpr float LEAST_FLATNESS = 0.64f;

// Divides by the squared length of the edge, so it relies on Scenery::Add to drop edges whose ends
// coincide.
Vec2 NearestOn(const Scenery::Edge& edge, Vec2 point) {
    const Vec2 along = edge.to - edge.from;
    return Lerp(edge.from, edge.to, Dot(point - edge.from, along) / along.LengthSquared());
}

}  // namespace

// Looks at every second step only. `path[step]` is where he is after `step + 1` steps, hence the 1
// in the time: with `start` 10, step 1 is checked at 12 steps from now.
std::optional<int> Course::FirstHit(std::span<const Danger* const> dangers, int start, Caution caution,
                                    int from) const {
    if (dangers.empty()) return std::nullopt;
    for (int step = std::max(from, std::min(1, Steps() - 1)); step < Steps(); step += 2) {
        const Rect body = Ghost::BodyAt(path[step]);
        const float seconds = static_cast<float>(start + step + 1) * Time::STEP;
        for (const Danger* danger : dangers) {
            if (danger->Hits(body, seconds, caution)) return step;
        }
    }
    return std::nullopt;
}

Rect Course::Bounds() const {
    const Rect feet = Rect::Enclosing(path);
    return {Ghost::BodyAt(feet.min).min, Ghost::BodyAt(feet.max).max};
}

// Takes the later root of the flight equation, the one on the way down. A speed of 10 and a height
// of 1 give (10 + 7.27) / 23.54, about 0.73 seconds.
std::optional<float> Ghost::TimeToLand(float upSpeed, float height) {
    const float square = upSpeed * upSpeed - 2 * GRAVITY * height;
    if (square < 0 || upSpeed + std::sqrt(square) < 0) return std::nullopt;
    return (upSpeed + std::sqrt(square)) / GRAVITY;
}

Ghost::Ghost(const PlayerController& hero, const Scenery& scenery)
    : runSpeed(hero.moveSpeed), jumpSpeed(hero.jumpForce * Time::STEP * WEAKNESS), scenery(scenery) {}

Course Ghost::Try(const Move& move, Vec2 from, float upSpeed) const {
    Course course{.move = move};
    course.path.reserve(move.IsJump() ? 64 : 8);
    State state{from, upSpeed, upSpeed == 0};
    for (int step = 0; step < MOST_STEPS && scenery.area.Contains(state.feet); ++step) {
        // Works only on this very step and on the ground: a jump that finds him in the air is
        // lost.
        if (step == move.jumpAt && state.isGrounded) state.upSpeed = jumpSpeed;
        const float before = state.feet.x;
        const float stride = step < move.steerAt ? 0 : runSpeed * Time::STEP * (state.isGrounded ? 1 : WEAKNESS);
        const float across = Clamp(move.x - before, -stride, stride);
        Step(state, across);
        course.path.push_back(state.feet);

        const bool isThere = std::abs(move.x - state.feet.x) < 0.02f;
        if (!state.isGrounded) {
            ++course.stepsInAir;
            course.slack += isThere;
            continue;
        }
        // A wall counts as the end of the move too, or he would push against it until the steps
        // run out.
        const bool isBlocked = across != 0 && std::abs(state.feet.x - before) < 0.1f * std::abs(across);
        if ((isThere || isBlocked) && step >= move.jumpAt && step + 1 >= move.leastSteps) {
            course.isLanded = scenery.IsFirm(state.feet, FOOTHOLD);
            break;
        }
    }
    // A start outside the area leaves the path empty, but End() needs a point.
    if (course.path.empty()) course.path.push_back(from);
    course.hasBumpedHead = state.hasBumpedHead;
    return course;
}

void Ghost::Step(State& state, float across) const {
    state.upSpeed -= GRAVITY * Time::STEP;
    state.isGrounded = false;
    // No part falls or rises more than 0.24, so that he cannot skip a thin edge: 0.5 in one step
    // makes 3 parts.
    const int parts = 1 + static_cast<int>(std::abs(state.upSpeed) * Time::STEP / (RADIUS * 0.8f));
    for (int part = 0; part < parts; ++part) {
        const float heightBefore = state.feet.y;
        state.feet += Vec2{across, state.upSpeed * Time::STEP} / static_cast<float>(parts);
        Collide(state, heightBefore);
    }
}

void Ghost::Collide(State& state, float heightBefore) const {
    for (const Scenery::Edge& edge : scenery.Near(state.feet.x)) {
        if (std::max(edge.from.y, edge.to.y) < state.feet.y || std::min(edge.from.y, edge.to.y) > state.feet.y + SIZE.y)
            continue;
        // Three circles, one above the other, make up the body. Only the lowest can stand on
        // something.
        for (const float height : {RADIUS, SIZE.y / 2, SIZE.y - RADIUS}) {
            const Vec2 centre = state.feet + UP * height;
            const Vec2 nearest = NearestOn(edge, centre);
            if ((centre - nearest).LengthSquared() >= RADIUS * RADIUS) continue;

            const Vec2 normal = (centre - nearest).Normalized();
            const float depth = RADIUS - Distance(centre, nearest);
            const bool isFloor = height == RADIUS && normal.y > LEAST_FLATNESS;
            // A one-way edge bears him only from above: not while he rises, nor if he was more
            // than 0.1 below it before this part.
            if (edge.isOneWay && (!isFloor || state.upSpeed > 0 || heightBefore < nearest.y - 0.1f)) continue;
            if (isFloor && state.upSpeed <= 0) {
                // Straight up, not along the normal, so that he does not creep down a slope while
                // standing.
                state.feet.y += depth / normal.y;
                state.upSpeed = 0;
                state.isGrounded = true;
                continue;
            }
            state.feet += normal * depth;
            if (normal.y < -0.3f && state.upSpeed > 0) {
                // A flat ceiling has a normal.x of 0 and stops him, a slanted one lets part of the
                // speed through.
                state.upSpeed *= normal.x * normal.x;
                state.hasBumpedHead = true;
            }
        }
    }
}
