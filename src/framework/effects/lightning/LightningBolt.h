#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class LineRenderer;
class Node;
class Template;

/// One link of a `ChainLightning`: a few jagged lines over a straight glow.
class LightningBolt {
public:
    LightningBolt(float segmentLength, int index) : SegmentLength(segmentLength), Index(index) {}

    /// Makes its lines, disabled, under `parent`. Each template needs a `LineRenderer` on its root.
    void Init(int lineRendererCount, const Template& line, const Template& glow, Node& parent);
    void Activate();
    void DrawLightning(Vec2 source, Vec2 target);

    float SegmentLength;
    int Index;
    bool IsActive = false;

private:
    std::vector<Ref<LineRenderer>> lineRenderer;
    Ref<LineRenderer> lightRenderer;
};
