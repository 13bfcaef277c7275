/*
 * Turns a blueprint into live nodes in two passes. `Populate` creates the whole tree and notes
 * each component with its unread fields; `BuildOff` then reads those fields and calls `OnLoad`.
 * `Build` and `Copy` both go through `BuildOff` and set the active state last.
 */
#include "engine/content/Builder.h"

#include "engine/content/ClassInfo.h"
#include "engine/content/Reader.h"

Node& Builder::Build(const Blueprint::Shared& blueprint, Node& parent) {
    Node& node = BuildOff(blueprint, parent);
    node.SetActive(blueprint->active);
    return node;
}

Node& Builder::BuildOff(const Blueprint::Shared& blueprint, Node& parent) {
    Node& node = parent.AddDormantChild();
    std::vector<Unread> unread;
    Populate(node, blueprint, unread);
    // Undoes what `Populate` took from the blueprint, for the root alone; nodes below keep their
    // own flag.
    node.active = false;
    try {
        for (const auto& [component, fields] : unread)
            component->info->ReadFields(component, {*fields, component->node});
        // A loop of its own, so that `OnLoad` runs only once the fields of the whole tree are
        // read.
        for (const Unread& entry : unread) entry.component->OnLoad();
    } catch (const ContentError&) {
        node.Destroy();
        throw;
    }
    return node;
}

Node& Builder::Copy(const Node& original, Node& parent) {
    if (!original.source) throw std::logic_error("\"" + original.name + "\" was not loaded, so it cannot be copied");
    // Built beside the original first, so that references which climb out of the tree are looked
    // up from the same place.
    Node& copy = BuildOff(original.source, *original.parent);
    copy.SetParent(parent);
    copy.SetActive(original.active);
    return copy;
}

void Builder::Populate(Node& node, const Blueprint::Shared& blueprint, std::vector<Unread>& unread) {
    node.source = blueprint;
    node.name = blueprint->name;
    node.tag = blueprint->tag;
    node.layer = blueprint->layer.value_or(node.layer);
    node.active = blueprint->active;
    node.localPosition = blueprint->position;
    node.localRotation = blueprint->rotation;
    node.localScale = blueprint->scale;
    node.opacity = blueprint->opacity;
    for (const auto& [info, fields] : blueprint->components) {
        Component& component = node.Attach(info->make(), info);
        component.written = &fields.where;
        unread.push_back({&component, &fields});
    }
    for (const Blueprint::Shared& child : blueprint->children) Populate(node.AddDormantChild(), child, unread);
}
