#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// The running components that take part in one pass of the frame, in calling order.
class CallList {
public:
    CallList(uint8_t pass, void (Component::*call)()) : pass(pass), call(call) {}

    /// The component is called from the next `Run` on, until it stops running.
    void Add(Component& component);
    void Run();

private:
    bool Wants(const Component& component) const { return component.running && (component.wantedPasses & pass); }

    uint8_t pass;
    void (Component::*call)();
    std::vector<Ref<Component>> members;
    std::vector<Ref<Component>> joining;
};
