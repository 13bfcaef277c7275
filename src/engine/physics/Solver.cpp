/*
 * Answers geometric questions about single parts of colliders. Distances are worked out in the
 * space of the body, where the solver keeps its shapes, and carried back to the world. Terrain
 * needs two kinds of part: its edges give the nearest points and its filling tells inside from
 * outside, so searches must look at both.
 */
#include "engine/physics/Solver.h"

namespace {

Vec2 NearestOnSegment(Vec2 from, Vec2 to, Vec2 point) {
    // For a segment from (0, 0) to (4, 0) and the point (1, 3) the share is 4 / 16, which gives
    // (1, 0). The ends must differ, or this divides by zero.
    return Lerp(from, to, Dot(point - from, to - from) / (to - from).LengthSquared());
}

Vec2 NearestOnPolygon(const b2PolygonShape& polygon, Vec2 point) {
    Vec2 nearest = FromSolver(polygon.m_vertices[0]);
    // `before` trails `i` and starts at the last corner, so the closing edge is tested as well.
    for (int i = 0, before = polygon.m_count - 1; i < polygon.m_count; before = i++) {
        const Vec2 onEdge =
            NearestOnSegment(FromSolver(polygon.m_vertices[before]), FromSolver(polygon.m_vertices[i]), point);
        if ((onEdge - point).LengthSquared() < (nearest - point).LengthSquared()) nearest = onEdge;
    }
    return nearest;
}

/// For a point outside the shape, in the space of its body.
Vec2 NearestOnSurface(const b2Shape& shape, int index, Vec2 point) {
    if (shape.m_type == b2Shape::e_polygon) return NearestOnPolygon(static_cast<const b2PolygonShape&>(shape), point);
    if (shape.m_type == b2Shape::e_circle) {
        return MoveTowards(FromSolver(static_cast<const b2CircleShape&>(shape).m_p), point, shape.m_radius);
    }
    const b2Vec2* corners = static_cast<const b2ChainShape&>(shape).m_vertices;
    return NearestOnSegment(FromSolver(corners[index]), FromSolver(corners[index + 1]), point);
}

// Counts the edges straight above the point: an odd number means inside, whichever way the outline
// runs. The last corner must repeat the first, as in a chain made as a loop.
bool Encloses(const b2ChainShape& loop, b2Vec2 point) {
    bool isInside = false;
    for (int i = 1; i < loop.m_count; ++i) {
        const b2Vec2 from = loop.m_vertices[i - 1];
        const b2Vec2 to = loop.m_vertices[i];
        // Skips edges that do not span the point's x. A corner between two edges is thus not
        // counted twice, and a vertical edge never reaches the division.
        if ((from.x < point.x) == (to.x < point.x)) continue;
        if (point.y < from.y + (to.y - from.y) * (point.x - from.x) / (to.x - from.x)) isInside = !isInside;
    }
    return isInside;
}

}  // namespace

bool ShapePart::Contains(Vec2 point) const {
    if (!IsFilling()) return fixture.TestPoint(ToSolver(point));
    // Relies on the outline being the first fixture of its collider.
    const auto& outline = static_cast<const b2ChainShape&>(*ColliderOf(fixture).fixtures[0]->GetShape());
    return Encloses(outline, fixture.GetBody()->GetLocalPoint(ToSolver(point)));
}

std::optional<Vec2> ShapePart::NearestPoint(Vec2 point) const {
    if (Contains(point)) return point;
    // The edges are parts of their own and answer for points outside.
    if (IsFilling()) return std::nullopt;
    const b2Body& body = *fixture.GetBody();
    const Vec2 local = NearestOnSurface(*fixture.GetShape(), index, FromSolver(body.GetLocalPoint(ToSolver(point))));
    return FromSolver(body.GetWorldPoint(ToSolver(local)));
}

bool ShapePart::Overlaps(const ShapePart& convex) const {
    // The centre is enough: a shape that crosses the outline is found by the edges, and one that
    // does not is wholly inside or outside.
    if (IsFilling()) return Contains(convex.Bounds().Centre());
    return b2TestOverlap(fixture.GetShape(), index, convex.fixture.GetShape(), 0, fixture.GetBody()->GetTransform(),
                         convex.fixture.GetBody()->GetTransform());
}

Rect ShapePart::Bounds() const {
    b2AABB box;
    fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), index);
    return FromSolver(box);
}
