#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/layout/Anchor.h"

class Box;

/// Lines up those of its children that have a box and are switched on, by setting their positions in every frame.
class Layout : public Component {
public:
    enum class Flow { Row, Column, Grid };

    static void Describe(Schema<Layout>& schema);

private:
    void OnLoad() override;
    void OnLateFrame() override;

    /// The size of the cell that an item is centred in.
    Vec2 CellOf(const Box& item) const;
    /// Finds the items' centres, measured from the top left of the block that they form, and returns the block's size.
    Vec2 Measure();

    Flow flow = Flow::Row;
    int columns = 1;
    Vec2 gap;
    Vec2 padding;
    /// Where the block lies in the node's own box.
    Anchor align = Anchor::Centre;
    /// Whether the node's own box takes the size of the block.
    bool fit = false;

    struct Item {
        Box* box;
        Vec2 centre;
    };
    std::vector<Item> items;
    Vec2 largest;
};

constexpr auto EnumNames(Layout::Flow) {
    return std::array{"row", "column", "grid"};
}
