#pragma once

#include <optional>

#include "engine/scene/Component.h"

class b2Body;
class b2Joint;
class Body;

/// Ties a point of the `Body` on its node to another body, or to the world. The two bodies do not collide.
/// It takes hold in the first step after it is enabled or connected.
class Joint : public Component {
public:
    static void Describe(Schema<Joint>& schema);

    Body* ConnectedBody() const { return connectedBody; }
    /// Null stands for the world. While the other body is off, the joint holds nothing.
    void Connect(Body* other);

    /// In the space of its own node.
    Vec2 anchor;
    /// In the space of the other body's node, or of the world. Without it, wherever `anchor` is when it takes hold.
    std::optional<Vec2> connectedAnchor;

protected:
    /// A body, and the point in the world at which it is held.
    struct End {
        b2Body& body;
        Vec2 point;
    };

    void OnLoad() override;

    b2Joint* joint = nullptr;

private:
    friend class Physics;

    /// Makes `joint`.
    virtual void TakeHold(End own, End other) = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Sync();

    Ref<Body> connectedBody;
    Ref<Body> ownBody;
    /// Tells a connected body that is gone from none at all.
    bool isTiedToBody = false;
};
