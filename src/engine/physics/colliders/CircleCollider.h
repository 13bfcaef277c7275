#pragma once

#include "engine/physics/Collider.h"

/// A circle about its offset. It stays round, growing with the larger of its node's two scales.
class CircleCollider final : public Collider {
public:
    static void Describe(Schema<CircleCollider>& schema);

private:
    void AddShapes(const Affine& placement) override;

    float radius = 0.5f;
};
