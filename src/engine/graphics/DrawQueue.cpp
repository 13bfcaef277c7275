/*
 * Collects what is to be drawn and puts it in order. Gather starts an empty list, Visit walks down
 * the tree and lets components add entries under the scope inherited so far, and Sort comes after
 * that.
 */
#include "engine/graphics/DrawQueue.h"

#include "engine/graphics/Drawable.h"

void DrawQueue::Gather(const Node& root) {
    entries.clear();
    scope = {};
    Visit(root);
}

void DrawQueue::Sort() {
    // An overlay follows the plain entries of its order. The tree index makes each key unique, so
    // equal orders cannot swap.
    std::ranges::sort(entries, {},
                      [](const Entry& entry) { return std::tuple(entry.order, entry.isOverlay, entry.treeIndex); });
}

void DrawQueue::Add(Drawable& drawable) {
    entries.push_back({&drawable, scope, scope.order.value_or(drawable.order), false, entries.size()});
}

void DrawQueue::AddOverlay(Drawable& drawable) {
    Add(drawable);
    entries.back().isOverlay = true;
}

void DrawQueue::Clip(const Node& node, const Rect& area) {
    Affine drawn = node.Transform();
    drawn.origin += node.DrawOffset();
    const Rect inWorld = drawn.Bounds(area);
    scope.clip = scope.clip ? scope.clip->Within(inWorld) : inWorld;
}

void DrawQueue::Visit(const Node& node) {
    // Restored at the end, so that siblings do not inherit changes.
    const Scope outer = scope;
    scope.opacity *= node.opacity;
    for (Component& component : node.Components()) {
        if (component.IsRunning()) component.OnGather(*this);
    }
    for (const Node& child : node.Children()) {
        if (child.IsLive()) Visit(child);
    }
    scope = outer;
}
