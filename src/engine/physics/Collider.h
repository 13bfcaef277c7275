#pragma once

#include <array>
#include <span>

#include "engine/physics/NodeBody.h"
#include "engine/scene/Component.h"

class b2Fixture;
class b2Shape;
class Body;
class OneWayEffector;

/// A shape that takes part in physics, placed, turned and scaled by its node. Scaled to 0, it is off.
///
/// It belongs to the nearest `Body` on or above its node; without one it is fixed, but goes where its node goes.
/// Contact calls go to the components of its own node, and to those of its body's node.
class Collider : public Component {
public:
    static void Describe(Schema<Collider>& schema);

    /// A trigger reports what enters it, and stops nothing.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value) { Change(isTrigger, value); }
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value) { Change(offset, value); }

    bool HasTag(std::string_view tag) const { return node->tag == tag; }
    /// Null for a collider without a body.
    Body* AttachedBody() const { return body; }
    /// The point of the shape nearest to `point`: that point itself when it is inside, or when the collider is off.
    Vec2 ClosestPoint(Vec2 point) const;
    /// The upright box around it in the world; for one that is off, the position of its node.
    Rect Bounds() const;

    /// Whether a running `OneWayEffector` lets things through it from below.
    bool IsOneWay() const;

    /// Whether a `OneWayEffector` on or above its node applies to it.
    bool usedByEffector = true;

protected:
    /// Sets a field that the shape is made from.
    template <class T>
    void Change(T& field, const T& value) {
        field = value;
        isOutdated = true;
    }

    // For `AddShapes`, in the space of the body. A shape without extent is left out.
    void AddCircle(Vec2 centre, float radius);
    /// A square of size 1 about the origin, as `placement` puts it.
    void AddBox(const Affine& placement);
    /// A closed outline that does not cross itself. It can be a collider's only shape.
    void AddOutline(std::span<const Vec2> corners, const Affine& placement);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Body;
    friend class ContactTracker;
    friend class Physics;
    friend struct ShapePart;

    /// Adds up to three shapes. `placement` leads from the collider's space, offset included, to that of the body.
    virtual void AddShapes(const Affine& placement) = 0;
    /// Whether it is its own mirror image, and so can be kept when its node turns round.
    virtual bool IsSymmetric() const { return true; }

    void FindOwners();
    void Sync();
    /// The solver body that the shapes belong on, brought up to date.
    const NodeBody& Host();
    void AddFixture(const b2Shape& shape, bool isSensor);
    void DropFixtures();
    std::span<b2Fixture* const> Fixtures() const { return {fixtures.data(), fixtureCount}; }

    bool isTrigger = false;
    Vec2 offset;
    /// Two colliders rub with the geometric mean of their frictions, so one of 0 slides on everything.
    float friction = 0.4f;
    /// The friction under it while its body's `velocity.x` is 0: a walker without friction still stands on a slope.
    float grip = 0;
    float bounciness = 0;

    Ref<Body> body;
    Ref<OneWayEffector> oneWay;
    /// Stands in for a body when there is none.
    NodeBody post;
    std::array<b2Fixture*, 3> fixtures{};
    size_t fixtureCount = 0;
    /// Counts up whenever any collider is switched on, so each time this one is on it is a stranger to the others.
    uint32_t stint = 0;

    // What the fixtures were made for.
    const Node* madeUnder = nullptr;
    uint32_t madeAtRevision = 0;
    Affine madePlacement;
    int madeLayer = 0;
    bool isOutdated = true;
};
