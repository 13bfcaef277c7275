/*
 * Keeps component classes by name. `Declare` makes the entry with what they all share, and `Add`
 * completes it from the type.
 */
#include "engine/content/Registry.h"

const ClassInfo* Registry::Find(std::string_view name) const {
    const auto found = classes.find(name);
    return found == classes.end() ? nullptr : &found->second;
}

const ClassInfo* Registry::Find(const std::type_info& type) const {
    for (const auto& [name, info] : classes) {
        if (*info.type == type) return &info;
    }
    return nullptr;
}

ClassInfo& Registry::Declare(const std::type_info& type) {
    const std::string name = ClassNameOf(type);
    // The name lacks its namespace, so two classes that differ only in namespace collide here.
    const auto [entry, isNew] = classes.try_emplace(name);
    if (!isNew) throw std::logic_error("the class " + name + " is registered twice");

    ClassInfo& info = entry->second;
    info.name = name;
    info.type = &type;
    // The cast relies on callers passing a `Component*` as `object`, not a pointer to the derived
    // class.
    info.fields.push_back({"enabled", false, [](void* object, const Reader& reader) {
                               static_cast<Component*>(object)->SetEnabled(reader.As<bool>());
                           }});
    return info;
}
