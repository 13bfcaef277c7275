/*
 * Collects the active child boxes in each late frame, measures the block they form and moves them
 * into it. `Measure` needs `items` and `largest` to be filled first, and leaves the centres in
 * `items` for the last loop. Both are rebuilt each time, so no box pointer is used beyond its
 * frame.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/content/Schema.h"
#include "engine/ui/layout/Box.h"

void Layout::Describe(Schema<Layout>& schema) {
    schema.Order(ENGINE_ORDER)
        .Field("flow", &Layout::flow)
        .Field("columns", &Layout::columns)
        .Field("gap", &Layout::gap)
        .Field("padding", &Layout::padding)
        .Field("align", &Layout::align)
        .Field("fit", &Layout::fit);
}

void Layout::OnLoad() {
    Require(columns > 0, "needs at least one column");
}

void Layout::OnLateFrame() {
    items.clear();
    largest = {};
    for (const Node& child : node->Children()) {
        Box* box = child.IsActive() ? child.Get<Box>() : nullptr;
        if (!box) continue;
        items.push_back({box, {}});
        largest = {std::max(largest.x, box->Size().x), std::max(largest.y, box->Size().y)};
    }

    const Vec2 block = Measure() + padding * 2;
    Box* own = node->Get<Box>();
    // The node's own box has to take its new size before `Area` is read below, or the items would
    // be aligned in the old rectangle.
    if (own && fit) own->SetSize(block);
    const Vec2 topLeft = AlignedCorner(block, own ? own->Area() : Rect{}, align) + Vec2{padding.x, block.y - padding.y};
    for (const auto& [box, centre] : items) {
        box->MoveCornerTo(topLeft + centre - box->Size() / 2);
    }
}

Vec2 Layout::CellOf(const Box& item) const {
    return {flow == Flow::Row ? item.Size().x : largest.x, flow == Flow::Column ? item.Size().y : largest.y};
}

Vec2 Layout::Measure() {
    const size_t perLine = flow == Flow::Row ? items.size() : flow == Flow::Column ? 1 : columns;
    Vec2 block;
    Vec2 pen;
    for (size_t i = 0; i < items.size(); ++i) {
        // With 3 columns, the item at index 3 starts the second line. Without items a row has a
        // `perLine` of 0, but then the loop does not run.
        if (i > 0 && i % perLine == 0) pen = {0, block.y + gap.y};
        const Vec2 cell = CellOf(*items[i].box);
        // The pen counts downwards while y points up, so y is negated.
        items[i].centre = {pen.x + cell.x / 2, -pen.y - cell.y / 2};
        block = {std::max(block.x, pen.x + cell.x), pen.y + cell.y};
        pen.x += cell.x + gap.x;
    }
    return block;
}
