#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/layout/Anchor.h"

/// Gives its node a rectangle, anchored in that of the nearest box above it.
///
/// The node's local position is measured from the anchor, so code and animators move, turn and scale it like any other.
class Box : public Component {
public:
    static void Describe(Schema<Box>& schema);

    /// In the node's own space.
    const Rect& Area() const { return area; }
    Vec2 Size() const { return area.Size(); }
    /// Along an axis on which the anchor stretches it, the size is added to that of the box above.
    void SetSize(Vec2 value);
    /// Moves the node so that the bottom left corner lies at a point of its parent's space, whatever the anchor.
    void MoveCornerTo(Vec2 point) { node->SetLocalPosition(point - area.min - node->LocalOrigin()); }
    /// Whether a point of the world lies in it. Never while it is scaled to nothing.
    bool Contains(Vec2 point) const;

protected:
    void OnLoad() override { Arrange(); }
    void OnEnable() override { Arrange(); }

private:
    /// Finds its own place, and then that of every box below it, switched off or not.
    void Arrange();
    static void ArrangeBelow(const Node& parent);

    Anchor anchor = Anchor::Centre;
    /// The point of the rectangle that the node sits on.
    Anchor pivot = Anchor::Centre;
    Vec2 size;
    Rect area;
};
