/*
 * Gathers which colliders touch in a step and turns that into enter, stay and exit calls. The
 * solver reports solid touches to PreSolve and their force to PostSolve, FindWhatEnters adds what
 * overlaps a trigger, and Deliver tidies the list and compares it with that of the step before.
 * CarryRiders reads the last step's pairs, so it must run before BeginStep sets them aside. A pair
 * is known by the stints of its colliders, so one that was switched off and on again makes new
 * pairs.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/physics/Body.h"
#include "engine/physics/Collision.h"
#include "engine/physics/OneWayEffector.h"

namespace {

/// More than meet at once in a level, so that no step has to allocate.
constexpr size_t USUAL_PAIRS = 256;
/// A resting body sinks a little into what holds it. A ledge no higher than this is that, and not an obstacle.
constexpr float SEAM_DEPTH = 0.03f;
/// How far below a one-way surface a body's feet may be for it still to land.
constexpr float LANDING_DEPTH = 0.06f;
/// Two bodies that close in or part more slowly than this are at rest on each other.
constexpr float RESTING_SPEED = 0.01f;
/// A body stands or rides on a surface whose normal is at least this upright.
constexpr float FLOOR_SLOPE = 0.5f;

/// Whether a body that slides along `along` only grazes the corner where the next piece of a flat surface begins.
bool GrazesCorner(const Rect& slider, const Rect& piece, Vec2 velocity, Vec2 normal, Vec2 along) {
    // Swaps the axes: along x the overlap is measured in y, and the other way round.
    const Vec2 across{along.y, along.x};
    const float depth = std::min(Dot(piece.max - slider.min, across), Dot(slider.max - piece.min, across));
    const float speed = Dot(velocity, along);
    // From the slider's centre to the near side of the piece, counted in the direction of the
    // axis. It is above 0 while the centre has yet to get there when moving forwards, or is still
    // beyond the far side when moving back.
    const Vec2 gap = speed > 0 ? piece.min - slider.Centre() : slider.Centre() - piece.max;
    // All three must hold: a shallow overlap, a corner still ahead, and a normal against the
    // motion. Feet at 0.98 on a floor whose next piece tops out at 1 overlap by 0.02 and slide on;
    // at 0.95 the step is an obstacle.
    return depth < SEAM_DEPTH && Dot(gap, along) > 0 && speed * Dot(normal, along) < 0;
}

/// `normal` points from the piece to the slider, and `velocity` is the slider's as seen from the piece.
bool IsSeam(const ShapePart& slider, const ShapePart& piece, Vec2 velocity, Vec2 normal) {
    if (slider.fixture.GetBody()->GetType() != b2_dynamicBody || Dot(velocity, normal) > -RESTING_SPEED) return false;
    const Rect sliderBounds = slider.Bounds();
    const Rect pieceBounds = piece.Bounds();
    // RIGHT is for sliding over a floor or under a ceiling, UP for sliding along a wall.
    return GrazesCorner(sliderBounds, pieceBounds, velocity, normal, RIGHT) ||
           GrazesCorner(sliderBounds, pieceBounds, velocity, normal, UP);
}

template <class Argument>
void Tell(const Collider& collider, void (Component::*call)(Argument&), Argument& argument) {
    const Body* body = collider.AttachedBody();
    collider.node->Notify(call, argument);
    // A collider on the body's own node has been told already, and must not hear of it twice.
    if (body && body->node != collider.node) body->node->Notify(call, argument);
}

}  // namespace

ContactTracker::ContactTracker() {
    pairs.reserve(USUAL_PAIRS);
    earlierPairs.reserve(USUAL_PAIRS);
    blows.reserve(USUAL_PAIRS);
}

void ContactTracker::CarryRiders() const {
    // The last argument is the height of the normal from carrier to rider. Above 0.5 means a
    // surface less than 60 degrees from level, with the rider on top.
    const auto carry = [](const Body& carrier, Body& rider, float upright) {
        const bool rides = rider.type == BodyType::Dynamic && upright > FLOOR_SLOPE;
        if (carrier.moveTarget && rides) rider.carry = carrier.VelocityOfMove();
    };
    for (const Pair& pair : pairs) {
        // The colliders come from the previous step and may be gone by now.
        if (pair.isTrigger || !pair.first || !pair.second || !pair.first->body || !pair.second->body) continue;
        carry(*pair.first->body, *pair.second->body, pair.normal.y);
        // The stored normal leads from first to second, so it is turned round when the second one
        // carries.
        carry(*pair.second->body, *pair.first->body, -pair.normal.y);
    }
}

void ContactTracker::BeginStep() {
    // Swapping keeps the memory of both lists in use. The earlier list stays sorted from its
    // Deliver, which Find depends on.
    earlierPairs.swap(pairs);
    pairs.clear();
    blows.clear();
}

bool ContactTracker::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Sensors get no contacts from the solver; FindWhatEnters looks for their overlaps instead.
    return !a->IsSensor() && !b->IsSensor() && LayersMeet(ColliderOf(*a), ColliderOf(*b));
}

void ContactTracker::PreSolve(b2Contact* contact, const b2Manifold*) {
    const ShapePart partA{*contact->GetFixtureA(), contact->GetChildIndexA()};
    const ShapePart partB{*contact->GetFixtureB(), contact->GetChildIndexB()};
    Collider& a = ColliderOf(partA.fixture);
    Collider& b = ColliderOf(partB.fixture);

    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const Vec2 point = FromSolver(manifold.points[0]);
    const Vec2 normal = FromSolver(manifold.normal);
    // The speed of B as seen from A at the touching point, spin included. The normal leads from A
    // to B, so a negative product means that they close in.
    const Vec2 velocity = FromSolver(partB.fixture.GetBody()->GetLinearVelocityFromWorldPoint(manifold.points[0]) -
                                     partA.fixture.GetBody()->GetLinearVelocityFromWorldPoint(manifold.points[0]));
    const float approach = -Dot(velocity, normal);

    if (LetsThrough(a, b, point, normal, approach) || LetsThrough(b, a, point, -normal, approach) ||
        IsSeam(partB, partA, velocity, normal) || IsSeam(partA, partB, -velocity, -normal)) {
        // The solver enables a contact again at its next update, so this is decided afresh each
        // time. Returning here also keeps the touch off the list, so nobody is told of it.
        return contact->SetEnabled(false);
    }
    // A contact keeps the friction it was given. Without the reset, the grip of a standing walker
    // would still hold once it walks.
    contact->ResetFriction();
    contact->SetFriction(std::max({contact->GetFriction(), GripOf(a, -normal), GripOf(b, normal)}));

    Pair& pair = List(a, b);
    pair.point = point;
    // Turned, if need be, to lead from the pair's first collider to its second, whichever of them
    // the solver calls A.
    pair.normal = a.stint < b.stint ? normal : -normal;
    pair.relativeSpeed = velocity.Length();
}

void ContactTracker::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    // Kept apart from the pairs, which are not sorted yet and so cannot be searched by key; Tidy
    // joins the two.
    blows.push_back({KeyOf(ColliderOf(*contact->GetFixtureA()), ColliderOf(*contact->GetFixtureB())),
                     *std::max_element(impulse->normalImpulses, impulse->normalImpulses + impulse->count)});
}

void ContactTracker::FindWhatEnters(Collider& trigger) {
    if (!trigger.isTrigger) return;
    for (b2Fixture* fixture : trigger.Fixtures()) {
        const ShapePart area{*fixture};
        ForEachPartNear(*fixture->GetBody()->GetWorld(), area.Bounds(), [&](const ShapePart& part) {
            Collider& other = ColliderOf(part.fixture);
            // Colliders of the same body are passed over, and so are two that both have none. The
            // search goes by the upright box, so the exact overlap is tested last.
            if (other.body != trigger.body && LayersMeet(trigger, other) && part.Overlaps(area)) List(trigger, other);
        });
    }
}

void ContactTracker::Deliver() {
    static constexpr Calls ENTER{&Component::OnCollisionEnter, &Component::OnTriggerEnter};
    static constexpr Calls STAY{&Component::OnCollisionStay, &Component::OnTriggerStay};
    static constexpr Calls EXIT{&Component::OnCollisionExit, &Component::OnTriggerExit};

    // Has to come first: the search below needs sorted pairs without duplicates.
    Tidy();
    for (const Pair& earlier : earlierPairs) {
        if (!earlier.isAnnounced) continue;
        // A pair that went from solid to trigger, or back, counts as ended in its old kind and
        // begins anew in the other.
        if (Pair* lasting = Find(pairs, earlier.key); lasting && lasting->isTrigger == earlier.isTrigger) {
            lasting->isAnnounced = true;
        } else if (earlier.first && earlier.second) {
            Announce(earlier, EXIT);
        }
    }
    for (Pair& pair : pairs) {
        // An earlier call of this step may have switched one of the two off.
        const bool bothRun = pair.first->IsRunning() && pair.second->IsRunning();
        // The key differs if one of them was switched off and on again in between, as it then has
        // a new stint.
        if (!bothRun || KeyOf(*pair.first, *pair.second) != pair.key) continue;
        // The mark is set only when the call is made, so a pair that was skipped before its enter
        // never gets an exit.
        Announce(pair, std::exchange(pair.isAnnounced, true) ? STAY : ENTER);
    }
}

bool ContactTracker::Holds(const Collider& collider, const Body& body) const {
    return std::ranges::any_of(pairs, [&](const Pair& pair) {
        if (pair.isTrigger || !pair.first || !pair.second) return false;
        const auto holds = [&](const Collider& a, const Collider& b) { return &a == &collider && b.body == &body; };
        return holds(*pair.first, *pair.second) || holds(*pair.second, *pair.first);
    });
}

float ContactTracker::GripOf(const Collider& collider, Vec2 surfaceNormal) {
    // This is the body's own speed, without what carries it, so a walker at rest on a moving
    // platform keeps its grip.
    const bool stands = surfaceNormal.y > FLOOR_SLOPE && collider.body && collider.body->velocity.x == 0;
    return stands ? collider.grip : 0;
}

uint64_t ContactTracker::KeyOf(const Collider& a, const Collider& b) {
    // The smaller stint goes into the upper half, so the order of the arguments does not matter: 7
    // and 3 give the same key as 3 and 7.
    return uint64_t{std::min(a.stint, b.stint)} << 32 | std::max(a.stint, b.stint);
}

ContactTracker::Pair* ContactTracker::Find(std::vector<Pair>& sorted, uint64_t key) {
    const auto found = std::ranges::lower_bound(sorted, key, {}, &Pair::key);
    return found != sorted.end() && found->key == key ? &*found : nullptr;
}

void ContactTracker::Announce(const Pair& pair, const Calls& calls) {
    const auto tell = [&](Collider& own, Collider& other, Vec2 normal) {
        if (pair.isTrigger) return Tell(own, calls.trigger, other);
        const Collision collision{own, other, pair.point, normal, pair.relativeSpeed, pair.impulse};
        Tell(own, calls.solid, collision);
    };
    // Each side gets the normal that points away from the other, hence the opposite signs.
    tell(*pair.first, *pair.second, -pair.normal);
    tell(*pair.second, *pair.first, pair.normal);
}

bool ContactTracker::LayersMeet(const Collider& a, const Collider& b) {
    std::optional<LayerMask>& met = layersMet[a.node->layer];
    // Looked up once for each layer and then kept, as this runs for every candidate pair.
    if (!met) met = LayerMask::MeetingLayer(a.node->layer);
    return met->Has(b.node->layer);
}

bool ContactTracker::LetsThrough(const Collider& platform, const Collider& other, Vec2 point, Vec2 normal,
                                 float approach) {
    if (!platform.IsOneWay()) return false;
    if (!platform.oneWay->IsTop(normal)) return true;
    // Whatever was held a step ago stays held, even if it has sunk deeper than a landing allows.
    if (Find(earlierPairs, KeyOf(platform, other))) return false;
    if (approach < -RESTING_SPEED) return true;

    const Rect bounds = other.Bounds();
    const Vec2 feet{bounds.Centre().x, normal.y > 0 ? bounds.min.y : bounds.max.y};
    // How far the touch lies above the feet, against the landing depth plus the way closed in one
    // step. With an approach of 6 and a step of, say, 0.02, that is 0.06 + 0.12 = 0.18, so a fast
    // fall still lands.
    return Dot(point - feet, normal) > LANDING_DEPTH + std::max(approach, 0.0f) * Time::STEP;
}

ContactTracker::Pair& ContactTracker::List(Collider& a, Collider& b) {
    const bool isInOrder = a.stint < b.stint;
    // The sequence is the place in the list before sorting. The reference returned holds only
    // until the next listing, which may move the pairs.
    return pairs.emplace_back(Pair{.key = KeyOf(a, b),
                                   .sequence = static_cast<uint32_t>(pairs.size()),
                                   .isTrigger = a.isTrigger || b.isTrigger,
                                   .first = isInOrder ? &a : &b,
                                   .second = isInOrder ? &b : &a});
}

/// Sorts the pairs and keeps the earliest listing of each, with the hardest blow of the step.
void ContactTracker::Tidy() {
    // Two colliders can touch with several parts and be listed more than once. The sort need not
    // keep equal keys in order, so the sequence decides which listing comes first and survives.
    std::ranges::sort(pairs, {}, [](const Pair& pair) { return std::pair(pair.key, pair.sequence); });
    pairs.erase(std::ranges::unique(pairs, {}, &Pair::key).begin(), pairs.end());
    for (const Blow& blow : blows) {
        if (Pair* pair = Find(pairs, blow.key)) pair->impulse = std::max(pair->impulse, blow.impulse);
    }
}
