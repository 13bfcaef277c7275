#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/content/Value.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

/// A value on its way into a field. A type becomes readable by an overload of `Read(const Reader&, Type&)`.
struct Reader {
    const Value& value;
    /// The node that references are looked up from. Null in a table.
    Node* node = nullptr;

    Reader With(const Value& inner) const { return {inner, node}; }

    template <class T>
    T As() const {
        T result{};
        Read(*this, result);
        return result;
    }

    /// The node that a reference names; docs/content.md has the rules.
    Node& FindNode(std::string_view reference) const;
    /// The position of the value's text among `names`.
    size_t Choose(std::span<const char* const> names) const;

    [[noreturn]] void Fail(std::string_view message) const { value.Fail(message); }
    /// Fails with `unknown <kind> "<the value's text>"`.
    [[noreturn]] void FailUnknown(std::string_view kind) const;
};

void Read(const Reader& reader, bool& result);
void Read(const Reader& reader, int& result);
void Read(const Reader& reader, float& result);
void Read(const Reader& reader, std::string& result);
/// `[x, y]`, or one number for both.
void Read(const Reader& reader, Vec2& result);
/// `"#rrggbb"`, `"#rrggbbaa"`, `[r, g, b]` or `[r, g, b, a]`.
void Read(const Reader& reader, Color& result);

template <NamedEnum E>
void Read(const Reader& reader, E& result) {
    result = static_cast<E>(reader.Choose(EnumNames(E{})));
}

void Read(const Reader& reader, Ref<Node>& result);

template <std::derived_from<Component> T>
void Read(const Reader& reader, Ref<T>& result) {
    const auto target = reader.As<Ref<Node>>();
    result = target ? target->template Get<T>() : nullptr;
    if (target && !result) reader.Fail("\"" + target->name + "\" lacks the component that is referred to");
}

template <class T>
void Read(const Reader& reader, std::optional<T>& result) {
    result = reader.value.IsNull() ? std::nullopt : std::optional(reader.As<T>());
}

/// A single text is a list of one.
template <class T>
void Read(const Reader& reader, std::vector<T>& result) {
    result.clear();
    if (reader.value.IsText()) return result.push_back(reader.As<T>());
    for (const Value& item : reader.value.Items()) result.push_back(reader.With(item).As<T>());
}

/// Besides a list of references, `Holder/*` is all children of a node.
void Read(const Reader& reader, std::vector<Ref<Node>>& result);

template <class T, size_t COUNT>
void Read(const Reader& reader, std::array<T, COUNT>& result) {
    const std::vector<Value>& items = reader.value.Items();
    if (items.size() != COUNT) reader.Fail("\"" + reader.value.key + "\" needs " + std::to_string(COUNT) + " entries");
    for (size_t i = 0; i < COUNT; ++i) Read(reader.With(items[i]), result[i]);
}

template <class T, class Compare>
void Read(const Reader& reader, std::map<std::string, T, Compare>& result) {
    result.clear();
    for (const Value& entry : reader.value.Entries()) Read(reader.With(entry), result[entry.key]);
}
