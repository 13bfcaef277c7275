#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

class Drawable;
class Node;

/// The drawables of a frame. It walks the live nodes in tree order and calls each running component's `OnGather`.
class DrawQueue {
public:
    /// What a node passes down to all below it.
    struct Scope {
        std::optional<int> order;
        /// In the world, as drawn.
        std::optional<Rect> clip;
        float opacity = 1;
    };

    struct Entry {
        Drawable* drawable;
        Scope scope;
        int order;
        bool isOverlay;
        size_t treeIndex;
    };

    void Gather(const Node& root);
    /// Puts the entries in drawing order.
    void Sort();
    std::span<const Entry> Entries() const { return entries; }

    void Add(Drawable& drawable);
    void AddOverlay(Drawable& drawable);
    /// For a canvas: the rest of the node that is being gathered, and all below it, is drawn at `order` in tree order.
    void FixOrder(int order) { scope.order = order; }
    /// For a mask: the rest of that node, and all below it, is cut off outside a rectangle in the node's coordinates.
    void Clip(const Node& node, const Rect& area);

private:
    void Visit(const Node& node);

    Scope scope;
    std::vector<Entry> entries;
};
