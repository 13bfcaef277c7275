#pragma once

#include <vector>

#include "engine/graphics/Drawable.h"
#include "engine/graphics/lines/Ribbon.h"

/// A streak that its node leaves behind in the world. It is cleared when the node is switched off.
class TrailRenderer : public Drawable {
public:
    static void Describe(Schema<TrailRenderer>& schema);

    void Clear() { marks.clear(); }

    Rect Bounds() const override;
    void Draw(DrawList& list) override;
    bool IsInWorldSpace() const override { return true; }

    /// While it is off, what is there fades away.
    bool emitting = true;

private:
    struct Mark {
        Vec2 position;
        double time;
        /// Whether the streak begins here after a break.
        bool isFirst;
    };

    void OnCreate() override;
    void OnDisable() override { Clear(); }
    void OnLateFrame() override;

    /// Seconds until a piece of the streak is gone.
    float time = 0.3f;
    float width = 0.2f;
    float endWidth = 0;
    Color endTint = WHITE.WithAlpha(0);
    /// Stretched over the streak, with its right edge at the node.
    Sprite sprite;

    std::vector<Mark> marks;
    std::vector<Ribbon::Point> path;
    bool wasEmitting = false;
};
