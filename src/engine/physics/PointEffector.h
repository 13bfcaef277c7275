#pragma once

#include "engine/scene/Component.h"

/// Pushes every solid collider in its node's trigger away from the node, equally hard at any distance.
class PointEffector final : public Component {
public:
    static void Describe(Schema<PointEffector>& schema);

    /// A negative force pulls.
    float force = 0;

private:
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
};
