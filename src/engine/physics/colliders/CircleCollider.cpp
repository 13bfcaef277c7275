/*
 * Gives the base class one circle.
 */
#include "engine/physics/colliders/CircleCollider.h"

#include "engine/content/Schema.h"

void CircleCollider::Describe(Schema<CircleCollider>& schema) {
    schema.Extends<Collider>().Field("radius", &CircleCollider::radius);
}

void CircleCollider::AddShapes(const Affine& placement) {
    // Axes of lengths 2 and 3 turn a radius of 0.5 into 1.5.
    AddCircle(placement.origin, radius * std::max(placement.xAxis.Length(), placement.yAxis.Length()));
}
