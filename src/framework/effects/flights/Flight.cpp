/*
 * Moves one icon in two stages: `Appear` grows it at the source, then `Travel` carries it to the
 * target along a curve. The curve starts wherever the first stage left the icon, and its end is
 * read anew at each step, so a moving target is still met.
 */
#include "framework/effects/flights/Flight.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {

constexpr float GROWTH = 0.14f;
constexpr float TAKE_OFF_DELAY = 0.02f;

Vec2 Bezier(Vec2 start, Vec2 bend, Vec2 end, float t) {
    return Lerp(Lerp(start, bend, t), Lerp(bend, end, t), t);
}

}  // namespace

Routine Flight::Appear(Vec2 offset, bool followsSource) {
    icon.SetPosition(from.Position() + offset);
    icon.SetLocalScale(0);
    icon.SetActive(true);
    while (icon.LocalScale().x < 1) {
        if (followsSource) icon.SetPosition(from.Position() + offset);
        icon.SetLocalScale(MoveTowards(icon.LocalScale(), {1, 1}, GROWTH));
        co_await tick;
    }
}

Routine Flight::Travel(float speed, float scatter) {
    // Arrivals pay hearts and open prisons, so flights draw on the game's own stream.
    RandomStream& random = Random();
    const Vec2 start = icon.Position();
    // From (0, 0) to a target at (4, 3), the bend lies between 0 and 4 in x and between 0 and 2 in
    // y, before the scatter is added.
    Vec2 bend{random.Range(start.x, to.Position().x), random.Range(start.y, to.Position().y - 1)};
    bend += random.InUnitCircle() * scatter;
    co_await RealSeconds(TAKE_OFF_DELAY);

    for (float t = 0; t < 1;) {
        icon.SetPosition(Bezier(start, bend, to.Position(), t));
        t += Time::RealDelta() * speed;
        speed += Time::RealDelta();
        co_await tick;
    }
    // The loop ends once `t` reaches 1, without drawing that step, so the icon is put exactly on
    // the target here.
    icon.SetPosition(to.Position());
}
