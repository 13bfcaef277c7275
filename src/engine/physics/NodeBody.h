#pragma once

#include "engine/core/Math.h"

class b2Body;
class Node;

/// A body of the solver that is kept where a node is. It has the node's position and rotation, but never a scale.
class NodeBody {
public:
    b2Body* Get() const { return body; }
    /// From the world to the body's own space.
    Affine FromWorld() const;

    /// Makes a static body at the node.
    void Create(const Node& node);
    void Destroy();

    /// Puts the body where the node is, and says whether something else had moved the node.
    bool Follow(const Node& node);
    /// Puts the node where the solver has moved the body.
    void Lead(Node& node);

private:
    void Remember(const Node& node);

    b2Body* body = nullptr;
    // Where each of the two was when they last agreed.
    Vec2 nodePosition;
    float nodeRotation = 0;
    Vec2 bodyPosition;
    float bodyAngle = 0;
};
