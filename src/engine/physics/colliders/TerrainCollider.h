#pragma once

#include <vector>

#include "engine/physics/Collider.h"

/// Solid ground with any outline that does not cross itself, in either direction. It does not meet other terrain.
class TerrainCollider final : public Collider {
public:
    static void Describe(Schema<TerrainCollider>& schema);

    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(const std::vector<Vec2>& value) { Change(points, value); }

private:
    void OnLoad() override;
    void AddShapes(const Affine& placement) override { AddOutline(points, placement); }
    bool IsSymmetric() const override { return false; }

    std::vector<Vec2> points;
};
