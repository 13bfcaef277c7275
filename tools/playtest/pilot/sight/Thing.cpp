/*
 * Follows one named object: whether it is on, where it is and how it moves. Each Look adds a
 * position to a short trail, from which speed, heading and stillness are worked out. The trail
 * follows the part that physics moves, which may lie below the object itself. Bounds and harm are
 * read afresh from the whole object on each call.
 */
#include "playtest/pilot/sight/Thing.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "gameplay/enemies/Monster.h"
#include "playtest/pilot/sight/Harm.h"

namespace {

/// Any three frames hold two physics steps or three, and six hold exactly five.
constexpr size_t LEAST_TRAIL = 3;
constexpr size_t FULL_TRAIL = 7;
constexpr float LEAST_SPEED = 0.1f;

// Prefers the node of a body, then that of a collider, as the object's own node may stay put while
// a child moves.
Node& MovingPartOf(Node& object) {
    if (const Body* body = object.GetInChildren<Body>()) return *body->node;
    const Collider* collider = object.GetInChildren<Collider>();
    return collider ? *collider->node : object;
}

}  // namespace

Thing::Thing(Node& object) : node(&object), movingPart(&MovingPartOf(object)) {
    Look();
}

void Thing::Look() {
    trail.push_back(movingPart ? movingPart->Position() : Position());
    if (trail.size() > FULL_TRAIL) trail.pop_front();
}

// Tells whether there are enough positions to judge the speed, even if they are all the same.
bool Thing::HasBeenSeenMoving() const {
    return trail.size() >= LEAST_TRAIL;
}

bool Thing::IsOn() const {
    if (!node || !node->IsLive()) return false;
    const Monster* monster = node->Get<Monster>();
    return !monster || !monster->isDead;
}

bool Thing::Harms(const PlayerController& hero) const {
    bool harms = false;
    if (node) node->ForEach<Component>([&](const Component& part) { harms |= HarmOf(part, hero).has_value(); });
    return harms;
}

Vec2 Thing::Velocity() const {
    // Seven positions span six frames, hence the size less one. A single position gives no speed.
    return trail.size() < 2 ? Vec2{}
                            : (trail.back() - trail.front()) / (Time::FRAME * static_cast<float>(trail.size() - 1));
}

bool Thing::IsHeading(Vec2 direction) const {
    // The speed along the direction, so moving across it does not count. The limit fits a
    // direction of length 1.
    return Dot(Velocity(), direction) > LEAST_SPEED;
}

bool Thing::IsStill() const {
    return Velocity().Length() <= LEAST_SPEED;
}

Rect Thing::Bounds() const {
    return BoundsPreferring(false);
}

Rect Thing::Area() const {
    return BoundsPreferring(true);
}

// Encloses the running colliders of the preferred kind, or those of the other kind if there are
// none. With neither, the result is a rect of no size at the object's position.
Rect Thing::BoundsPreferring(bool triggers) const {
    std::vector<Vec2> preferred, others;
    if (node) {
        node->ForEach<Collider>([&](const Collider& collider) {
            if (!collider.IsRunning()) return;
            std::vector<Vec2>& corners = collider.IsTrigger() == triggers ? preferred : others;
            corners.insert(corners.end(), {collider.Bounds().min, collider.Bounds().max});
        });
    }
    // Only a fallback: this point is not used when there are preferred corners.
    if (others.empty()) others.push_back(Position());
    return Rect::Enclosing(preferred.empty() ? others : preferred);
}
