/*
 * Turns the solid colliders around an area into edges and sorts these into columns one unit wide,
 * so that a question about some x has to go through one column only. The constructor picks the
 * colliders and Add cuts them up, while height, floor and firmness are all answered through
 * EdgeAt. Everything is taken at the moment of construction, so a scenery has to be built anew
 * once things have moved.
 */
#include "playtest/pilot/travel/Scenery.h"

#include "engine/physics/OneWayEffector.h"
#include "engine/physics/Physics.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/physics/colliders/TerrainCollider.h"
#include "playtest/pilot/Pilot.h"
#include "playtest/pilot/sight/Harm.h"

namespace {

constexpr size_t MOST_SOLIDS = 512;
/// More than half a hero's width.
constexpr float COLUMN_OVERLAP = 0.5f;
/// How far the floor may lie above or below the feet, as it does on a slope.
constexpr float FOOT_PLAY = 0.35f;
/// Rise over run.
constexpr float STEEPEST_FLOOR = 1.3f;

/// The upper side first.
std::vector<Vec2> CornersOf(const Rect& rect) {
    return {{rect.min.x, rect.max.y}, rect.max, {rect.max.x, rect.min.y}, rect.min};
}

// Terrain and boxes come in their own space and go through the transform, so a tilted box keeps
// its slanted sides. Other shapes give their bounds, which are in the world already and must skip
// it.
std::vector<Vec2> OutlineOf(const Collider& solid) {
    std::vector<Vec2> corners;
    if (const auto* terrain = dynamic_cast<const TerrainCollider*>(&solid)) {
        corners = terrain->Points();
    } else if (const auto* box = dynamic_cast<const BoxCollider*>(&solid)) {
        corners = CornersOf(Rect::Around({}, box->Size()));
    } else {
        return CornersOf(solid.Bounds());
    }
    for (Vec2& corner : corners) corner = solid.node->Transform().Point(corner + solid.Offset());
    return corners;
}

}  // namespace

// One column more than the whole units of the width, so that the right border has one too: a width
// of 4 makes 5.
Scenery::Scenery(const Pilot& pilot, const Rect& area) : area(area), columns(static_cast<size_t>(area.Size().x) + 1) {
    static const LayerMask SOLID = LayerMask::Of({"Default", "Ground", "Static", "Dynamic", "Breakable"});
    std::array<Collider*, MOST_SOLIDS> buffer{};
    for (const Collider* solid : Physics::OverlapCircle(area.Centre(), area.Size().Length() / 2, SOLID, buffer)) {
        if (solid->IsTrigger() || CanHarm(*solid)) continue;
        // Things on the move will be elsewhere by the time he gets there, but the one under his
        // feet must stay or he would have no floor to start from.
        const bool isAtHand = Distance(solid->ClosestPoint(pilot.Feet()), pilot.Feet()) < FOOT_PLAY;
        if (isAtHand || !pilot.lookout.IsOnTheMove(*solid)) Add(*solid);
    }
}

void Scenery::Add(const Collider& solid) {
    const OneWayEffector* effector = solid.node->GetInParents<OneWayEffector>();
    const bool isOneWay = effector && effector->IsRunning() && solid.usedByEffector;
    const float middle = solid.Bounds().Centre().y;
    const std::vector<Vec2> corners = OutlineOf(solid);
    for (size_t i = 0; i < corners.size(); ++i) {
        const Edge edge{corners[i], corners[(i + 1) % corners.size()], &solid, isOneWay};
        const Vec2 along = edge.to - edge.from;
        const bool isTop = std::abs(along.x) > std::abs(along.y) && (edge.from.y + edge.to.y) / 2 > middle;
        // One-way solids keep only their upper side. An edge without length has no direction and
        // would make the ghost divide by zero.
        if (along == Vec2{} || (isOneWay && !isTop)) continue;

        // The overlap lets a body find edges that reach it from the next column. An edge from 2.2
        // to 3.1 goes into columns 1 to 3 if the area begins at 0.
        const float left = std::min(edge.from.x, edge.to.x) - COLUMN_OVERLAP - area.min.x;
        const float right = std::max(edge.from.x, edge.to.x) + COLUMN_OVERLAP - area.min.x;
        for (auto column = static_cast<size_t>(std::max(left, 0.0f));
             column < columns.size() && static_cast<float>(column) <= right; ++column) {
            columns[column].push_back(edge);
        }
    }
}

std::span<const Scenery::Edge> Scenery::Near(float x) const {
    // Outside the area there is nothing to stand on, nor a column to look in.
    if (x < area.min.x || x > area.max.x) return {};
    return columns[static_cast<size_t>(x - area.min.x)];
}

// Returns the first edge that fits, not the nearest. Walls fail the test for steepness.
const Scenery::Edge* Scenery::EdgeAt(Vec2 point) const {
    for (const Edge& edge : Near(point.x)) {
        const Vec2 along = edge.to - edge.from;
        const bool isAcross = (point.x - edge.from.x) * (point.x - edge.to.x) <= 0;
        if (!isAcross || std::abs(along.y) > STEEPEST_FLOOR * std::abs(along.x)) continue;
        if (std::abs(edge.HeightAt(point.x) - point.y) < FOOT_PLAY) return &edge;
    }
    return nullptr;
}

std::optional<float> Scenery::HeightAt(Vec2 point) const {
    const Edge* floor = EdgeAt(point);
    return floor ? std::optional(floor->HeightAt(point.x)) : std::nullopt;
}

const Collider* Scenery::FloorAt(Vec2 point) const {
    const Edge* floor = EdgeAt(point);
    return floor ? floor->collider : nullptr;
}

// Needs floor at both sides of the feet, perhaps from two colliders. A gap between them goes
// unnoticed.
bool Scenery::IsFirm(Vec2 feet, float width) const {
    return FloorAt(feet - RIGHT * width) && FloorAt(feet + RIGHT * width);
}
