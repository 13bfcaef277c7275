/*
 * Keeps the size from which `AddShapes` makes the box; setting it goes through the base class's
 * `Change`.
 */
#pragma once

#include "engine/physics/Collider.h"

/// A rectangle about its offset.
class BoxCollider final : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { Change(size, value); }

private:
    void AddShapes(const Affine& placement) override;

    Vec2 size{1, 1};
};
