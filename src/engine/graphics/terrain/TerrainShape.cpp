/*
 * Draws a polygon of ground from a mesh that is made when first needed and dropped when what it
 * was cut from changes. Running shapes stand in one shared list, in which a merging shape finds
 * its neighbours, so new corners on one also cost its neighbours their meshes. The mesh lies in
 * the space of the anchor taken at the start, and drawing leads it back to the node.
 */
#include "engine/graphics/terrain/TerrainShape.h"

#include "engine/content/Assets.h"
#include "engine/graphics/DrawQueue.h"

namespace {

/// More than any outline or strip sticks out, and than any gap between shapes that touch.
constexpr float MARGIN = 0.6f;
constexpr Rect WHOLE_WORLD{{-2000, -2000}, {2000, 2000}};

std::vector<TerrainShape*> runningShapes;

}  // namespace

void TerrainShape::Describe(Schema<TerrainShape>& schema) {
    schema.Extends<Drawable>()
        .Field("points", &TerrainShape::points)
        .Required("style", &TerrainShape::style)
        .Field("merge", &TerrainShape::merge);
}

void TerrainShape::SetPoints(std::vector<Vec2> corners) {
    // Neighbours are found by extent, so this call reaches those at the old outline, and the one
    // below those at the new.
    DropMeshes();
    points = std::move(corners);
    extent = Rect::Enclosing(points);
    DropMeshes();
}

void TerrainShape::SetStyle(const TerrainStyle& newStyle) {
    style = &newStyle;
    mesh.reset();
}

Rect TerrainShape::Bounds() const {
    return extent.Grown(MARGIN);
}

void TerrainShape::Draw(DrawList& list) {
    PrepareMesh(list).DrawFill(list);
}

void TerrainShape::DrawOverlay(DrawList& list) {
    PrepareMesh(list).DrawRim(list);
}

const TerrainMesh& TerrainShape::PrepareMesh(DrawList& list) {
    if (!mesh) {
        std::vector<Polygon> covers;
        for (const TerrainShape* other : Neighbours()) {
            // At equal order each of the two covers the other, so neither has a rim where they
            // meet.
            if (other->order <= order) covers.push_back(other->AnchoredPoints());
        }
        mesh.emplace(Contour(AnchoredPoints(), std::move(covers)), *style);
    }
    // Mesh points are in anchor space; the inverse takes them back to the node's coordinates
    // before the pen's own transform applies.
    list.pen.toScreen = list.pen.toScreen * anchor.Inverse();
    return *mesh;
}

void TerrainShape::OnLoad() {
    extent = Rect::Enclosing(points);
    Require(
        WHOLE_WORLD.Contains(extent.min) && WHOLE_WORLD.Contains(extent.max) && WHOLE_WORLD.Contains(node->Position()),
        "a point is too far out");
}

void TerrainShape::OnEnable() {
    runningShapes.push_back(this);
    DropMeshes();
}

void TerrainShape::OnStart() {
    anchor = Affine::From(node->Position(), node->Rotation(), {1, 1});
    // Neighbours are sought around the anchor, so they have to be looked up again once it is set.
    DropMeshes();
}

void TerrainShape::OnDisable() {
    std::erase(runningShapes, this);
    DropMeshes();
}

void TerrainShape::OnGather(DrawQueue& queue) {
    if (!style) return;
    queue.Add(*this);
    queue.AddOverlay(*this);
}

Polygon TerrainShape::AnchoredPoints() const {
    Polygon anchored;
    for (Vec2 point : points) anchored.push_back(anchor.Point(point));
    return anchored;
}

std::vector<TerrainShape*> TerrainShape::Neighbours() const {
    std::vector<TerrainShape*> neighbours;
    if (!merge) return neighbours;
    const Rect reach = anchor.Bounds(Bounds());
    for (TerrainShape* other : runningShapes) {
        if (other != this && other->merge && other->anchor.Bounds(other->extent).Overlaps(reach))
            neighbours.push_back(other);
    }
    return neighbours;
}

void TerrainShape::DropMeshes() {
    mesh.reset();
    for (TerrainShape* other : Neighbours()) other->mesh.reset();
}
