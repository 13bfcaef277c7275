#include "engine/physics/colliders/CapsuleCollider.h"

#include "engine/content/Schema.h"

namespace {

/// The middle is a little slimmer than the ends, so that its corners never catch on anything.
constexpr float WAIST = 0.04f;

}  // namespace

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
    schema.Extends<Collider>().Field("size", &CapsuleCollider::size);
}

void CapsuleCollider::AddShapes(const Affine& placement) {
    Vec2 along = placement.yAxis * size.y;
    Vec2 across = placement.xAxis * size.x;
    if (along.Length() < across.Length()) std::swap(along, across);
    const float radius = across.Length() / 2;
    const Vec2 spine = along.Normalized() * (along.Length() - 2 * radius);

    AddCircle(placement.origin - spine / 2, radius);
    if (spine == Vec2{}) return;
    AddCircle(placement.origin + spine / 2, radius);
    AddBox({MoveTowards(across, {}, WAIST), spine, placement.origin});
}
