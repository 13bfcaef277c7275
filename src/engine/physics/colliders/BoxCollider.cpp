/*
 * Gives the base class one box, scaled by `size` before the placement applies.
 */
#include "engine/physics/colliders/BoxCollider.h"

#include "engine/content/Schema.h"

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Extends<Collider>().Field("size", &BoxCollider::size);
}

void BoxCollider::AddShapes(const Affine& placement) {
    AddBox(placement * Affine::From({}, 0, size));
}
