#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/scene/Component.h"

/// Base of every component that is seen. It is drawn while it runs, by order and then in tree order.
///
/// Its node gets `OnBecameVisible` and `OnBecameInvisible` as its bounds enter and leave the camera's view.
class Drawable : public Component {
public:
    static void Describe(Schema<Drawable>& schema);

    /// A rectangle around all that it draws, in the coordinates that it draws in.
    virtual Rect Bounds() const = 0;
    /// The list's pen is set up with `Space`, the colour, the opacity of the nodes, the blend and the clip rectangle.
    /// Must not change the game: it is called only for frames that are shown, and only when the bounds are in view.
    virtual void Draw(DrawList& list) = 0;
    /// For one that also calls `DrawQueue::AddOverlay`: the part that lies over all others of its order.
    virtual void DrawOverlay(DrawList&) {}
    /// Whether it draws in the world's coordinates instead of its node's.
    virtual bool IsInWorldSpace() const { return false; }

    /// From the coordinates that it draws in to the world.
    Affine Space() const { return IsInWorldSpace() ? Affine{} : node->Transform(); }
    Rect WorldBounds() const { return Space().Bounds(Bounds()); }

    /// Higher is in front. Inside a canvas, the canvas's order takes its place.
    int order = 0;
    Color color;
    Blend blend = Blend::Alpha;

protected:
    void OnGather(DrawQueue& queue) override;

private:
    friend class Graphics;

    bool isOnScreen = false;
};
