#pragma once

#include <tuple>
#include <type_traits>

#include "engine/content/ClassInfo.h"
#include "engine/content/Reader.h"

/// The name of a class as it is spelt in the code.
std::string ClassNameOf(const std::type_info& type);

/// How a component or a plain record declares what content may set and call:
///
///     void SpringPad::Describe(Schema<SpringPad>& schema) {
///         schema.Field("force", &SpringPad::force).Required("anim", &SpringPad::anim);
///         schema.Operation("Launch", &SpringPad::Launch);
///     }
///
/// A class without a `Describe` of its own has that of its base.
template <class T>
class Schema {
public:
    explicit Schema(ClassInfo& info) : info(info) {}

    /// A field that keeps its C++ default unless content sets it.
    template <class Member>
    Schema& Field(std::string_view name, Member member) {
        return AddField(name, false, member);
    }
    /// A field that content must set, and not to nothing or an empty list.
    template <class Member>
    Schema& Required(std::string_view name, Member member) {
        return AddField(name, true, member);
    }

    /// A function that buttons, animation events and level events can be bound to. Overloads of one name must differ
    /// in their number of parameters.
    template <class Owner, class Result, class... Params>
    Schema& Operation(std::string_view name, Result (Owner::*method)(Params...)) {
        info.operations.push_back(
            {name, sizeof...(Params), [method](const Reader& reader) -> ClassInfo::Operation::Call {
                 return Bind(method, reader, std::index_sequence_for<Params...>{});
             }});
        return *this;
    }

    /// Takes over the fields, operations and order of a base class.
    template <std::derived_from<Component> Base>
    Schema& Extends() {
        Schema<Base>::Fill(info);
        return *this;
    }

    /// Classes of a lower order get every call earlier. The default is 0.
    Schema& Order(int order) {
        info.order = order;
        return *this;
    }

    static void Fill(ClassInfo& info) { Run(&T::Describe, info); }

private:
    template <class Described>
    static void Run(void (*describe)(Schema<Described>&), ClassInfo& info) {
        Schema<Described> schema(info);
        describe(schema);
    }

    static T& Cast(void* object) {
        using Stored = std::conditional_t<std::derived_from<T, Component>, Component, T>;
        return static_cast<T&>(*static_cast<Stored*>(object));
    }

    template <class Member>
    Schema& AddField(std::string_view name, bool required, Member member) {
        info.fields.push_back(
            {name, required, [member](void* object, const Reader& reader) { Read(reader, Cast(object).*member); }});
        return *this;
    }

    template <class Owner, class Result, class... Params, size_t... INDEX>
    static auto Bind(Result (Owner::*method)(Params...), const Reader& reader, std::index_sequence<INDEX...>) {
        const std::vector<Value>& given = reader.value.Items();
        if (given.size() != sizeof...(Params)) {
            reader.Fail("the operation takes " + std::to_string(sizeof...(Params)) + " argument(s)");
        }
        return [method, ... arguments = reader.With(given[INDEX]).template As<std::decay_t<Params>>()](
                   Component& target) { (static_cast<T&>(target).*method)(arguments...); };
    }

    ClassInfo& info;
};

/// A plain struct with a `Describe`. It is written as a map of its fields.
template <class T>
concept Record = !std::derived_from<T, Component> && requires(Schema<T> & schema) {
    T::Describe(schema);
};

template <Record T>
void Read(const Reader& reader, T& result) {
    static const ClassInfo info = [] {
        ClassInfo described;
        described.name = ClassNameOf(typeid(T));
        Schema<T>::Fill(described);
        return described;
    }();
    info.ReadFields(&result, reader);
}
