#pragma once

#include "engine/graphics/lines/LineRenderer.h"

/// A jagged bolt between two points.
class LightningLine : public LineRenderer {
public:
    static void Describe(Schema<LightningLine>& schema);

    /// Shows a fresh random bolt from `start` to `end`, until the next call or `Clear`.
    void Strike();
    void Clear() { points.clear(); }

    Vec2 start;
    Vec2 end;

private:
    /// How far the bolt may stray to the side, as a share of its length.
    float chaos = 0.15f;
};
