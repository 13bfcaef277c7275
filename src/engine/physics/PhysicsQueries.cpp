/*
 * Answers ray and circle queries from the solver's broad phase. Both go through `ReadyWorld`,
 * which first syncs if there are new colliders, and then test each candidate part exactly, as the
 * tree compares only enlarged boxes. The circle query gathers its finds in a list shared by all
 * calls, so one must not run inside another.
 */
#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/physics/Solver.h"

namespace {

/// Keeps the nearest hit while the solver's tree is walked along a ray.
struct RayWalker {
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        const ShapePart part = PartOf(broadPhase, proxyId);
        Collider& collider = ColliderOf(part.fixture);
        // Returning the fraction unchanged lets the walk go on as if this part were not there.
        if (!mask.Has(collider.node->layer)) return input.maxFraction;

        b2RayCastOutput output;
        if (part.Contains(FromSolver(input.p1))) {
            output = {ToSolver(-direction), 0};
        } else if (part.IsFilling() || !part.fixture.RayCast(&output, input, part.index)) {
            return input.maxFraction;
        }
        if (!hit || output.fraction * length < hit.distance) {
            hit = {&collider, {}, FromSolver(output.normal), output.fraction * length};
        }
        // Cuts the ray off at this hit, so farther parts drop out. A fraction of 0, from a start
        // inside, ends the walk.
        return output.fraction;
    }

    const b2BroadPhase& broadPhase;
    Vec2 direction;
    float length;
    LayerMask mask;
    RayHit hit;
};

}  // namespace

RayHit Physics::Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
    direction = direction.Normalized();
    const Vec2 end = origin + direction * length;
    // The solver needs two distinct ends. At x = 1000000 a length of 0.01 is lost in rounding, so
    // that ray hits nothing too. The negated form also turns away a NaN.
    if (!(length > 0 && (end - origin).LengthSquared() > 0)) return {};

    RayWalker walker{ReadyWorld().GetContactManager().m_broadPhase, direction, length, mask};
    walker.broadPhase.RayCast(&walker, {ToSolver(origin), ToSolver(end), 1});
    if (walker.hit) walker.hit.point = origin + direction * walker.hit.distance;
    return walker.hit;
}

Collider* Physics::OverlapCircle(Vec2 centre, float radius, LayerMask mask) {
    Collider* nearest = nullptr;
    OverlapCircle(centre, radius, mask, {&nearest, 1});
    return nearest;
}

std::span<Collider*> Physics::OverlapCircle(Vec2 centre, float radius, LayerMask mask, std::span<Collider*> buffer) {
    std::vector<Overlap>& overlaps = Get().overlaps;
    overlaps.clear();
    ForEachPartNear(ReadyWorld(), Rect{centre, centre}.Grown(radius), [&](const ShapePart& part) {
        Collider& collider = ColliderOf(part.fixture);
        if (!mask.Has(collider.node->layer)) return;
        const std::optional<Vec2> nearest = part.NearestPoint(centre);
        // With a radius of 0 this keeps the parts that hold the centre, as their nearest point is
        // the centre itself.
        if (nearest && Distance(centre, *nearest) <= radius)
            overlaps.push_back({Distance(centre, *nearest), &collider});
    });
    std::ranges::sort(overlaps, {},
                      [](const Overlap& found) { return std::pair(found.distance, found.collider->stint); });

    size_t count = 0;
    for (const Overlap& found : overlaps) {
        // A collider of several parts can turn up more than once. After the sort its nearest part
        // comes first, so A 0.1, A 0.2, B 0.3 gives A, B.
        const bool isListed = std::ranges::count(buffer.first(count), found.collider) > 0;
        if (!isListed && count < buffer.size()) buffer[count++] = found.collider;
    }
    return buffer.first(count);
}
