#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Current.h"
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"

class b2Body;
class b2World;
class Body;
class Collider;
class ContactTracker;
class Joint;

struct RayHit {
    explicit operator bool() const { return collider != nullptr; }

    Collider* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
};

/// Moves the bodies, tells components what touches them, and answers where colliders are. docs/physics.md has the
/// rules.
///
/// Queries allocate nothing, see triggers, and take terrain as filled. They see a collider from the moment it is
/// switched on, and a move of its node from the next step on. What they return is valid until the frame ends.
class Physics : public Current<Physics> {
public:
    static constexpr Vec2 GRAVITY{0, -9.81f};

    Physics();
    ~Physics();

    /// The first collider on the way. One that holds `origin` is hit there. A ray without length or direction hits
    /// nothing.
    static RayHit Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask = ALL_LAYERS);
    /// The collider nearest to the centre among those in the circle, or null.
    static Collider* OverlapCircle(Vec2 centre, float radius, LayerMask mask = ALL_LAYERS);
    /// The start of `buffer`, filled with the colliders in the circle: nearest first, equals by age.
    static std::span<Collider*> OverlapCircle(Vec2 centre, float radius, LayerMask mask, std::span<Collider*> buffer);
    static Collider* OverlapPoint(Vec2 point, LayerMask mask = ALL_LAYERS) { return OverlapCircle(point, 0, mask); }
    static std::span<Collider*> OverlapPoint(Vec2 point, LayerMask mask, std::span<Collider*> buffer) {
        return OverlapCircle(point, 0, mask, buffer);
    }

    /// Whether the solid collider held up or pushed back the body in the last step. One that let it through, as a
    /// one-way platform does from below, did not.
    static bool Holds(const Collider& collider, const Body& body);

    /// Advances by `Time::STEP`, then makes the contact calls.
    void Step();

private:
    friend class Body;
    friend class Collider;
    friend class Joint;
    friend class NodeBody;

    class Mourner;
    struct Overlap {
        float distance;
        Collider* collider;
    };

    /// The solver's world, with every running collider in it.
    static const b2World& ReadyWorld();
    /// Brings the solver's world in line with the nodes and components.
    void Sync();

    std::unique_ptr<ContactTracker> contacts;
    std::unique_ptr<Mourner> mourner;
    std::unique_ptr<b2World> world;
    /// A static body without shapes, for joints that hold something to the world.
    b2Body* earth = nullptr;

    // The running components, oldest first.
    std::vector<Body*> bodies;
    std::vector<Collider*> colliders;
    std::vector<Joint*> joints;

    std::vector<Overlap> overlaps;
    uint32_t stintsBegun = 0;
    bool hasNewColliders = false;
};
