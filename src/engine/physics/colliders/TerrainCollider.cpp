/*
 * Reads an outline from content and checks it on loading.
 */
#include "engine/physics/colliders/TerrainCollider.h"

#include "engine/content/Schema.h"

void TerrainCollider::Describe(Schema<TerrainCollider>& schema) {
    schema.Extends<Collider>().Required("points", &TerrainCollider::points);
}

void TerrainCollider::OnLoad() {
    Require(points.size() >= 3, "an outline needs at least 3 points");
    // `ShapePart::IsFilling` knows a filling by its being a sensor on a collider that is no
    // trigger.
    Require(!IsTrigger(), "terrain cannot be a trigger");
}
