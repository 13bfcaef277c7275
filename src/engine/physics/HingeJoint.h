#pragma once

#include <optional>

#include "engine/scene/Component.h"

class b2Joint;
class Body;

/// Pins a point of the `Body` on its node to another body, or to the world, and lets it swing about that point.
/// The two bodies do not collide. It takes hold in the first step after it is enabled or connected.
class HingeJoint final : public Component {
public:
    struct Limits {
        static void Describe(Schema<Limits>& schema);

        float min = 0;
        float max = 0;
    };

    static void Describe(Schema<HingeJoint>& schema);

    Body* ConnectedBody() const { return connectedBody; }
    /// Null stands for the world. While the other body is off, the joint holds nothing.
    void Connect(Body* other);

    /// In the space of its own node.
    Vec2 anchor;
    /// In the space of the other body's node, or of the world. Without it, wherever `anchor` is when it takes hold.
    std::optional<Vec2> connectedAnchor;
    /// Degrees that it may turn from where it took hold.
    std::optional<Limits> limits;

private:
    friend class Physics;

    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override;
    void Sync();

    Ref<Body> connectedBody;
    Ref<Body> ownBody;
    /// Tells a connected body that is gone from none at all.
    bool isTiedToBody = false;
    b2Joint* joint = nullptr;
};
