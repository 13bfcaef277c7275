#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Ref.h"

class Drawable;
class Node;

/// Something about a node that an `Animator` drives along curves, and can put back as it found it.
class NodeProperty {
public:
    enum class Kind { Move, Turn, Scale, Opacity, Color };

    /// A `Color` is that of the node's `Drawable`, which it must have.
    NodeProperty(Node& node, Kind kind);

    bool Is(const Node& other, Kind otherKind) const;
    Curve::Type CurveType() const;

    /// Marks the present value as the one that `Drive` fades from.
    void BeginFade();
    /// Moves, turns and scales apply on top of the node's own; opacity and colour replace it.
    void Drive(const Sample& keyed, float fade);
    /// Fades back to the node's own value, and leaves it alone once it is there.
    void Release(float fade);

private:
    Sample Get() const;
    void Set(const Sample& value);
    Sample OnTopOfRest(const Sample& keyed) const;
    /// A node that was put elsewhere by others is at rest there.
    void NoticeRest();

    Ref<Node> node;
    Ref<Drawable> drawable;
    Kind kind;
    bool isDriven = false;
    Sample rest;
    Sample fadeFrom;
    Sample written;
};
