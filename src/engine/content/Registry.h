#pragma once

#include <map>

#include "engine/content/Schema.h"

/// The component classes that content can name. Each folder adds its own in its `Classes.cpp`.
class Registry {
public:
    /// An abstract class can be named in bindings only.
    template <std::derived_from<Component> T>
    void Add() {
        ClassInfo& info = Declare(typeid(T));
        info.includes = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
        if constexpr (!std::is_abstract_v<T>) {
            info.make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        Schema<T>::Fill(info);
    }

    const ClassInfo* Find(std::string_view name) const;
    const ClassInfo* Find(const std::type_info& type) const;

private:
    ClassInfo& Declare(const std::type_info& type);

    std::map<std::string, ClassInfo, std::less<>> classes;
};
