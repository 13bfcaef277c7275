/*
 * Turns a collider into solver fixtures, on the nearest body or, without one, on a post of its
 * own. Sync compares the node with what the fixtures were made for, and if they no longer fit it
 * drops them and calls AddShapes, whose helpers end in AddFixture. Setters only mark the shape as
 * outdated, so a change shows after the next Sync; ClosestPoint and Bounds ask for a ready world
 * first. Fixtures that come or go flag the body, which then spreads its mass anew.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <vector>

#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/OneWayEffector.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Solver.h"

namespace {

/// The solver aborts on shapes and edges smaller than about half of this.
constexpr float MIN_EXTENT = 0.012f;
/// Placements that differ by less are the same but for rounding.
constexpr float PLACEMENT_TOLERANCE = 0.001f;

bool AreAlike(const Affine& a, const Affine& b) {
    const float difference = (a.xAxis - b.xAxis).LengthSquared() + (a.yAxis - b.yAxis).LengthSquared() +
                             (a.origin - b.origin).LengthSquared();
    return difference < PLACEMENT_TOLERANCE * PLACEMENT_TOLERANCE;
}

b2PolygonShape BoxShape(const Affine& placement) {
    const std::array corners = {ToSolver(placement.Point({-0.5f, -0.5f})), ToSolver(placement.Point({0.5f, -0.5f})),
                                ToSolver(placement.Point({0.5f, 0.5f})), ToSolver(placement.Point({-0.5f, 0.5f}))};
    // Set builds the convex hull itself, so a mirrored placement, which turns the corners
    // clockwise, does no harm.
    b2PolygonShape box;
    box.Set(corners.data(), corners.size());
    return box;
}

/// Counter-clockwise, so that the solid side is the inside, and without edges too short for the solver.
std::vector<b2Vec2> TidyLoop(std::span<const Vec2> corners, const Affine& placement) {
    std::vector<b2Vec2> loop;
    for (const Vec2 corner : corners) {
        const b2Vec2 placed = ToSolver(placement.Point(corner));
        // Measured from the last corner kept, not the last one given, so a curve of many tiny
        // steps is thinned out and not lost.
        if (loop.empty() || b2Distance(placed, loop.back()) >= MIN_EXTENT) loop.push_back(placed);
    }
    while (loop.size() > 1 && b2Distance(loop.front(), loop.back()) < MIN_EXTENT) loop.pop_back();

    // Twice the signed area, summed over triangles that fan out from the first corner. (0,0),
    // (1,0), (1,1) gives 1 and stays; the opposite direction gives -1 and is reversed.
    float area = 0;
    for (size_t i = 2; i < loop.size(); ++i) area += b2Cross(loop[i - 1] - loop[0], loop[i] - loop[0]);
    if (area < 0) std::ranges::reverse(loop);
    return loop;
}

}  // namespace

void Collider::Describe(Schema<Collider>& schema) {
    schema.Order(ENGINE_ORDER)
        .Field("isTrigger", &Collider::isTrigger)
        .Field("offset", &Collider::offset)
        .Field("friction", &Collider::friction)
        .Field("grip", &Collider::grip)
        .Field("bounciness", &Collider::bounciness)
        .Field("usedByEffector", &Collider::usedByEffector);
}

Vec2 Collider::ClosestPoint(Vec2 point) const {
    Physics::ReadyWorld();
    std::optional<Vec2> closest;
    for (b2Fixture* fixture : Fixtures()) {
        // An outline has one child for each of its edges, so the nearest point has to be sought
        // among them all.
        for (int i = 0; i < fixture->GetShape()->GetChildCount(); ++i) {
            const std::optional<Vec2> found = ShapePart{*fixture, i}.NearestPoint(point);
            if (found && (!closest || Distance(point, *found) < Distance(point, *closest))) closest = found;
        }
    }
    return closest.value_or(point);
}

bool Collider::IsOneWay() const {
    return oneWay && oneWay->IsRunning() && usedByEffector;
}

Rect Collider::Bounds() const {
    Physics::ReadyWorld();
    if (fixtureCount == 0) return {node->Position(), node->Position()};
    Rect bounds = ShapePart{*fixtures[0]}.Bounds();
    for (b2Fixture* fixture : Fixtures().subspan(1)) {
        const Rect part = ShapePart{*fixture}.Bounds();
        bounds = bounds.Including(part.min).Including(part.max);
    }
    return bounds;
}

void Collider::OnEnable() {
    Physics& physics = Physics::Get();
    physics.colliders.push_back(this);
    physics.hasNewColliders = true;
    stint = ++physics.stintsBegun;
    FindOwners();
}

void Collider::OnDisable() {
    std::erase(Physics::Get().colliders, this);
    // Before the post goes, since destroying a solver body frees its fixtures and would leave the
    // pointers here dangling.
    DropFixtures();
    post.Destroy();
}

void Collider::FindOwners() {
    madeUnder = node->Parent();
    oneWay = node->GetInParents<OneWayEffector>();
    Body* nearest = node->GetInParents<Body>();
    if (nearest == body) return;
    // Must come before the new body is set, so that the old one is told that its shape has
    // changed.
    DropFixtures();
    post.Destroy();
    body = nearest;
}

void Collider::Sync() {
    const bool isIntact = fixtureCount > 0 && !isOutdated && madeLayer == node->layer;
    if (isIntact && madeAtRevision == node->TransformRevision()) return;
    // A collider without fixtures never counts as intact, so it gets past the check above at each
    // call.
    madeAtRevision = node->TransformRevision();
    if (madeUnder != node->Parent() || (body && !node->IsWithin(*body->node))) FindOwners();

    const NodeBody& host = Host();
    if (!host.Get()) return;
    // From the collider's space through the world into that of the host. When a body moves with
    // its colliders, this stays the same but for rounding, and the fixtures are kept.
    Affine placement = host.FromWorld() * node->Transform() * Affine{.origin = offset};
    // Undoes a mirroring: at scale -1 across, the x axis (-1, 0) becomes (1, 0) again, and without
    // an offset the old fixtures still fit.
    if (IsSymmetric()) placement.xAxis *= Sign(placement.Determinant());
    // The count is read again because FindOwners may have dropped the fixtures since isIntact was
    // worked out.
    if (isIntact && fixtureCount > 0 && AreAlike(placement, madePlacement)) return;

    DropFixtures();
    if (placement.Determinant() != 0) AddShapes(placement);
    madePlacement = placement;
    madeLayer = node->layer;
    isOutdated = false;
}

const NodeBody& Collider::Host() {
    if (body) return body->solid;
    if (!post.Get()) post.Create(*node);
    post.Follow(*node);
    return post;
}

void Collider::AddCircle(Vec2 centre, float radius) {
    if (2 * radius < MIN_EXTENT) return;
    b2CircleShape circle;
    circle.m_p = ToSolver(centre);
    circle.m_radius = radius;
    AddFixture(circle, isTrigger);
}

void Collider::AddBox(const Affine& placement) {
    const float longSide = std::max(placement.xAxis.Length(), placement.yAxis.Length());
    // Area over the longer side is the thickness of the box. At length 1, a thickness of 0.01 is
    // left out and 0.02 is kept; a box of no size fails too, as 0 is not above 0.
    if (std::abs(placement.Determinant()) > MIN_EXTENT * longSide) AddFixture(BoxShape(placement), isTrigger);
}

void Collider::AddOutline(std::span<const Vec2> corners, const Affine& placement) {
    const std::vector<b2Vec2> loop = TidyLoop(corners, placement);
    if (loop.size() < 3) return;
    b2ChainShape outline;
    outline.CreateLoop(loop.data(), static_cast<int32>(loop.size()));
    AddFixture(outline, false);

    Rect bounds{FromSolver(loop[0]), FromSolver(loop[0])};
    for (const b2Vec2 corner : loop) bounds = bounds.Including(FromSolver(corner));
    // The chain is only a line, so a search of the solver well inside it would find nothing. This
    // sensor covers the inside without stopping anything, and is grown so that it cannot be too
    // flat.
    AddFixture(BoxShape(Affine::From(bounds.Centre(), 0, bounds.Grown(MIN_EXTENT).Size())), true);
}

void Collider::AddFixture(const b2Shape& shape, bool isSensor) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.isSensor = isSensor;
    // Only the ratio between the shapes counts, since the body scales the sum to its own mass.
    // Triggers weigh nothing.
    definition.density = isSensor ? 0 : 1;
    definition.friction = friction;
    definition.restitution = bounciness;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    // The solver copies the shape, so the caller's may be a local one. A fourth fixture would make
    // at() throw.
    fixtures.at(fixtureCount++) = (body ? body->solid : post).Get()->CreateFixture(&definition);
    if (body) body->shapeHasChanged = true;
}

void Collider::DropFixtures() {
    for (b2Fixture* fixture : Fixtures()) fixture->GetBody()->DestroyFixture(fixture);
    fixtureCount = 0;
    if (body) body->shapeHasChanged = true;
}
