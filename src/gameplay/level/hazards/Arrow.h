#pragma once

#include "engine/scene/Component.h"

class Body;
class TrailRenderer;

/// An arrow of an `ArrowTrap`. It flies along its up direction until it hits something, and is then loaded again.
class Arrow : public Component {
public:
    static void Describe(Schema<Arrow>& schema);

    void Shoot(float power);
    /// Puts it back into its shooter, where it slides forward.
    void SetDefault();
    /// Whether it flies.
    bool IsActive() const;

private:
    void OnCreate() override;
    void OnCollisionEnter(const Collision& collision) override;

    void Hold();
    Routine DoLoad();

    Ref<Body> rb2d;
    Ref<TrailRenderer> trail;

    /// Where it waits for the shot, and where it slides there from.
    Vec2 readyPos, defaultPos;
};
