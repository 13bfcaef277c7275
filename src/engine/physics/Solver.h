#pragma once

// What the .cpp files of this folder share about Box2D. Nothing outside the folder includes it.

#include <box2d/box2d.h>

#include <optional>

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

inline b2Vec2 ToSolver(Vec2 vector) {
    return {vector.x, vector.y};
}
inline Vec2 FromSolver(b2Vec2 vector) {
    return {vector.x, vector.y};
}
inline Rect FromSolver(const b2AABB& box) {
    return {FromSolver(box.lowerBound), FromSolver(box.upperBound)};
}

inline Collider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

/// One convex piece of a collider: a circle, a polygon, an edge of terrain, or the filling of terrain.
struct ShapePart {
    /// The solver knows terrain only as an outline. A sensor around it lets searches find its inside too.
    bool IsFilling() const { return fixture.IsSensor() && !ColliderOf(fixture).IsTrigger(); }
    bool Contains(Vec2 point) const;
    /// The point itself when it is inside. Nothing for a filling that does not hold it.
    std::optional<Vec2> NearestPoint(Vec2 point) const;
    /// `convex` is a circle or a polygon.
    bool Overlaps(const ShapePart& convex) const;
    Rect Bounds() const;

    b2Fixture& fixture;
    int index = 0;
};

inline ShapePart PartOf(const b2BroadPhase& broadPhase, int proxyId) {
    const auto& proxy = *static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
    return {*proxy.fixture, proxy.childIndex};
}

/// Calls `visit(const ShapePart&)` for every part in an area, and for some that are only near it.
template <class Visitor>
void ForEachPartNear(const b2World& world, const Rect& area, const Visitor& visit) {
    struct Walker {
        bool QueryCallback(int32 proxyId) {
            visit(PartOf(broadPhase, proxyId));
            return true;
        }

        const b2BroadPhase& broadPhase;
        const Visitor& visit;
    } walker{world.GetContactManager().m_broadPhase, visit};
    walker.broadPhase.Query(&walker, {ToSolver(area.min), ToSolver(area.max)});
}

/// Makes a joint and keeps it in `slot`, which becomes null when one of the joint's bodies goes.
inline void MakeJoint(b2Joint*& slot, b2JointDef& definition) {
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&slot);
    slot = definition.bodyA->GetWorld()->CreateJoint(&definition);
}

inline void DropJoint(b2Joint*& slot) {
    if (slot) slot->GetBodyA()->GetWorld()->DestroyJoint(slot);
    slot = nullptr;
}
