/*
 * Turns a polygon into a rim of corners, each telling whether the edge after it is open. The
 * constructor settles the winding and stores the polygon among the solids before it walks the
 * edges, since each edge is tested against all of them. Rounding comes afterwards, as it picks
 * corners by those open flags.
 */
#include "engine/graphics/terrain/Contour.h"

namespace {

/// A neighbour this near to an edge lies against it.
constexpr float TOUCHING = 0.03f;
constexpr float SHORTEST_CUT = 0.08f;
/// How far along its edges a corner is rounded, and in how many steps.
constexpr float ROUNDING = 0.18f;
constexpr int ROUNDING_STEPS = 5;
/// The sine of the slightest turn that is rounded.
constexpr float SLIGHTEST_ROUNDED_TURN = 0.2f;

template <class Visitor>
void ForEachEdge(const Polygon& polygon, const Visitor& visit) {
    for (size_t i = 0; i < polygon.size(); ++i) visit(polygon[i], polygon[(i + 1) % polygon.size()]);
}

// Flips for each edge that a ray to the right crosses, so an odd count means inside. Level edges
// fail the height test, which keeps the division from zero.
bool Contains(const Polygon& polygon, Vec2 point) {
    bool isInside = false;
    ForEachEdge(polygon, [&](Vec2 a, Vec2 b) {
        if ((a.y > point.y) != (b.y > point.y)) isInside ^= point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y);
    });
    return isInside;
}

}  // namespace

Contour::Contour(Polygon polygon, std::vector<Polygon> neighbours) : solids(std::move(neighbours)) {
    float area = 0;
    ForEachEdge(polygon, [&](Vec2 a, Vec2 b) { area += Cross(a, b); });
    // A negative sum means clockwise. `AddEdge` takes the right of an edge as outside, so the
    // order must be settled first.
    if (area < 0) std::ranges::reverse(polygon);
    solids.push_back(std::move(polygon));
    ForEachEdge(solids.back(), [&](Vec2 from, Vec2 to) { AddEdge(from, to); });
}

void Contour::Round() {
    std::vector<Corner> rounded;
    for (int i = 0; i < Count(); ++i) {
        const Vec2 in = EdgeAt(i - 1), out = EdgeAt(i), tip = At(i).position;
        if (!At(i - 1).isOpen || !At(i).isOpen || Cross(in.Normalized(), out.Normalized()) < SLIGHTEST_ROUNDED_TURN) {
            rounded.push_back(At(i));
            continue;
        }
        // Under half of either edge, so the roundings at its two ends never meet: an edge of 0.2
        // gives up 0.09 at each.
        const float reach = std::min({ROUNDING, in.Length() * 0.45f, out.Length() * 0.45f});
        const Vec2 from = tip - in.Normalized() * reach, to = tip + out.Normalized() * reach;
        for (int step = 0; step <= ROUNDING_STEPS; ++step) {
            const float t = static_cast<float>(step) / ROUNDING_STEPS;
            rounded.push_back({Lerp(Lerp(from, tip, t), Lerp(tip, to, t), t), true});
        }
    }
    corners = std::move(rounded);
}

bool Contour::IsSolidAt(Vec2 point) const {
    return std::ranges::any_of(solids, [&](const Polygon& solid) { return Contains(solid, point); });
}

void Contour::AddEdge(Vec2 from, Vec2 to) {
    const Vec2 direction = (to - from).Normalized();
    if (direction == Vec2{}) return;
    const float length = Distance(from, to);
    const Vec2 outside = from - direction.Perpendicular() * TOUCHING;

    std::vector<float> cuts{length};
    for (const Polygon& solid : solids) {
        ForEachEdge(solid, [&](Vec2 a, Vec2 b) {
            const float sideOfA = Cross(direction, a - outside), sideOfB = Cross(direction, b - outside);
            if ((sideOfA > 0) == (sideOfB > 0)) return;
            const float along = Dot(direction, Lerp(a, b, sideOfA / (sideOfA - sideOfB)) - outside);
            if (along > SHORTEST_CUT && along < length - SHORTEST_CUT) cuts.push_back(along);
        });
    }
    std::ranges::sort(cuts);

    float start = 0;
    for (float end : cuts) {
        // A piece that is too short joins the next one, as `start` stays put.
        if (end < length && end - start < SHORTEST_CUT) continue;
        const bool isOpen = !IsSolidAt(outside + direction * ((start + end) / 2));
        // The edge's own start is always kept, later cuts only where openness changes: with a
        // neighbour along 0.4 to 1 of a unit edge, corners land at 0 and 0.4.
        if (start == 0 || corners.back().isOpen != isOpen) corners.push_back({from + direction * start, isOpen});
        start = end;
    }
}
