#pragma once

#include "engine/physics/Collider.h"

/// A rectangle about its offset whose two short sides are half circles.
class CapsuleCollider final : public Collider {
public:
    static void Describe(Schema<CapsuleCollider>& schema);

private:
    void AddShapes(const Affine& placement) override;

    Vec2 size{0.5f, 1};
};
