#pragma once

#include "engine/graphics/Drawable.h"

class Box;

/// A picture of the interface. One that has slices stretches over the node's box; any other keeps its shape inside it.
/// On a node without a box it has its own size, with its pivot on the node.
class Image : public Drawable {
public:
    static void Describe(Schema<Image>& schema);

    Rect Bounds() const override;
    void Draw(DrawList& list) override;

    /// Gives the node's box the size of the picture.
    void SetNativeSize();

    Sprite sprite;
    /// The share that is shown: from the left, or clockwise from the top when it is `radial`.
    float fill = 1;

private:
    void OnCreate() override;

    bool IsSliced() const { return sprite->slice != Borders{}; }
    /// The size of one pixel of the borders.
    float BorderScale(Vec2 size) const;
    void DrawSector(DrawList& list, const Rect& area) const;

    bool radial = false;
    /// Lets a picture without slices lose its shape.
    bool stretch = false;
    Ref<Box> box;
};
