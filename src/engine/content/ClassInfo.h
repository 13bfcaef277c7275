#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

class Component;
struct Reader;
struct Value;

/// What content may say about a class: the result of its `Describe`.
struct ClassInfo {
    struct Field {
        std::string_view name;
        bool required;
        /// `object` is the `Component` of a component class, and the record itself otherwise.
        std::function<void(void* object, const Reader&)> read;
    };

    struct Operation {
        using Call = std::function<void(Component&)>;

        std::string_view name;
        /// How many arguments it takes. Operations of one name differ in it.
        size_t arity = 0;
        /// Reads the list of arguments into a call that only lacks its target.
        std::function<Call(const Reader& arguments)> bind;
    };

    /// Throws `ContentError` for an unknown field.
    const Field& FieldFor(const Value& entry) const;
    /// The one of that name that takes `arity` arguments, or else the first of that name.
    const Operation* FindOperation(std::string_view operation, size_t arity) const;
    /// Sets the fields from a map. Throws `ContentError`.
    void ReadFields(void* object, const Reader& reader) const;

    std::string name;
    const std::type_info* type = nullptr;
    int order = 0;
    /// Null for a class that only serves as a base.
    std::unique_ptr<Component> (*make)() = nullptr;
    bool (*includes)(const Component&) = nullptr;
    std::vector<Field> fields;
    std::vector<Operation> operations;
};
