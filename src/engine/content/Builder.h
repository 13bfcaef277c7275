#pragma once

#include <vector>

#include "engine/content/Blueprint.h"

class Component;
class Node;

/// Makes nodes from blueprints: first all nodes and components, then their fields, so that a reference can point
/// anywhere. On a `ContentError` nothing of the new tree is left.
class Builder {
public:
    /// The new last child of `parent`, switched on or off as its content says.
    static Node& Build(const Blueprint::Shared& blueprint, Node& parent);
    /// The same, but switched off whatever its content says.
    static Node& BuildOff(const Blueprint::Shared& blueprint, Node& parent);
    /// References that leave the copy find what they find from the original.
    static Node& Copy(const Node& original, Node& parent);

private:
    struct Unread {
        Component* component;
        const Value* fields;
    };

    static void Populate(Node& node, const Blueprint::Shared& blueprint, std::vector<Unread>& unread);
};
