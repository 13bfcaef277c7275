/*
 * Copies the world positions of a path's children once, at creation, and checks at load that an
 * active path has some.
 */
#include "gameplay/level/terrain/WayPoint.h"

#include "engine/content/Schema.h"

void WayPoint::Describe(Schema<WayPoint>& schema) {
    schema.Order(-100);
}

void WayPoint::RequirePoints() const {
    Require(node->ChildCount() > 0, "the path has no points");
}

void WayPoint::OnLoad() {
    if (node->IsActive()) RequirePoints();
}

void WayPoint::OnCreate() {
    for (const Node& point : node->Children()) wayPoints.push_back(point.Position());
}
