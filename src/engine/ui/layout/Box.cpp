/*
 * Computes a box's rectangle in its node's space from the nearest box above, and passes a change
 * on to the boxes below.
 */
#include "engine/ui/layout/Box.h"

#include "engine/content/Schema.h"

void Box::Describe(Schema<Box>& schema) {
    schema.Order(ENGINE_ORDER).Field("anchor", &Box::anchor).Field("pivot", &Box::pivot).Field("size", &Box::size);
}

void Box::SetSize(Vec2 value) {
    if (std::exchange(size, value) != value) Arrange();
}

bool Box::Contains(Vec2 point) const {
    const Affine& toWorld = node->Transform();
    return toWorld.Determinant() != 0 && area.Contains(toWorld.Inverse().Point(point));
}

void Box::Arrange() {
    const Box* outer = node->Parent()->GetInParents<Box>();
    const Rect frame = outer ? outer->area : Rect{};
    node->SetLocalOrigin(AlignedCorner({}, frame, anchor));

    const Vec2 extent = size + frame.Size() * SpanOf(anchor);
    // The pivot falls on the node's origin: an extent of 100 by 40 with a centre pivot puts the
    // corner at (-50, -20).
    const Vec2 corner = -extent * PointOf(pivot);
    const Rect arranged{corner, corner + extent};
    // The boxes below are placed by this rectangle, so when it is unchanged the walk ends here.
    if (std::exchange(area, arranged) != arranged) ArrangeBelow(*node);
}

void Box::ArrangeBelow(const Node& parent) {
    for (const Node& child : parent.Children()) {
        if (Box* box = child.Get<Box>()) {
            box->Arrange();
        } else {
            ArrangeBelow(child);
        }
    }
}
