#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/Drawable.h"
#include "engine/graphics/terrain/TerrainMesh.h"

/// A polygon of ground: filled, outlined, and with grass or snow on top.
class TerrainShape : public Drawable {
public:
    static void Describe(Schema<TerrainShape>& schema);

    /// The polygon's corners in the node's coordinates, in either direction.
    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> corners);
    void SetStyle(const TerrainStyle& newStyle);

    Rect Bounds() const override;
    void Draw(DrawList& list) override;
    void DrawOverlay(DrawList& list) override;

private:
    void OnLoad() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnGather(DrawQueue& queue) override;

    /// Also moves the pen to where the mesh is made.
    const TerrainMesh& PrepareMesh(DrawList& list);
    Polygon AnchoredPoints() const;
    /// The running shapes, this one aside, that it grows together with.
    std::vector<TerrainShape*> Neighbours() const;
    void DropMeshes();

    std::vector<Vec2> points;
    const TerrainStyle* style = nullptr;
    /// Whether it grows together with the merging shapes it touches: there it has no outline and no strip, unless the
    /// other shape's order is higher. Off for what moves or breaks.
    bool merge = true;

    Rect extent;
    /// Where it stood when it started. The mesh is made there, so that patterns line up from shape to shape.
    Affine anchor;
    /// Made when it is first drawn.
    std::optional<TerrainMesh> mesh;
};
