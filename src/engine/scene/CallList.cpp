/*
 * Calls one member function on the components of a pass, holding newcomers in joining until the
 * next Run, so that a call may add components without disturbing the walk over members.
 */
#include "engine/scene/CallList.h"

#include <algorithm>

void CallList::Add(Component& component) {
    if (!Wants(component) || (component.listedPasses & pass)) return;
    component.listedPasses |= pass;
    joining.emplace_back(&component);
}

void CallList::Run() {
    std::erase_if(members, [this](Component* member) {
        if (member && Wants(*member)) return false;
        // Without clearing its bit, Add would refuse the component when it runs again.
        if (member) member->listedPasses &= ~pass;
        return true;
    });

    const auto runsBefore = [](const Component* a, const Component* b) { return a->RunsBefore(*b); };
    for (Component* joiner : joining) {
        if (joiner) members.insert(std::upper_bound(members.begin(), members.end(), joiner, runsBefore), joiner);
    }
    joining.clear();

    for (Component* member : members) {
        if (member && member->running) (member->*call)();
    }
}
