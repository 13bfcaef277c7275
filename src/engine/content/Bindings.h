#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

class Component;
struct ClassInfo;
struct Reader;

/// One call that content wires up: `Class.Operation`, with `(arguments)` and `on <node>` where needed.
///
/// Without `on`, the target is the nearest component of that class on the own node or above it; when there is none,
/// it is looked for in the whole world at the time of the call.
class Binding {
public:
    /// Does nothing when the target is gone.
    void Invoke() const;
    /// "Class.Operation", with the class that the target really has.
    std::string Name() const;
    /// Whether `name` is the operation of the target's class, or of one of its bases.
    bool Matches(std::string_view name) const;

    friend void Read(const Reader& reader, Binding& result);

private:
    Component* Target() const;

    const ClassInfo* info = nullptr;
    std::string_view operation;
    std::function<void(Component&)> call;
    mutable Ref<Component> target;
    bool searchesWorld = false;
};

/// The calls that content binds to a button or an event, written as one binding or a list of them.
class Bindings {
public:
    void Invoke() const;
    const std::vector<Binding>& All() const { return bindings; }

    friend void Read(const Reader& reader, Bindings& result);

private:
    std::vector<Binding> bindings;
};
