#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

/// An enumeration counted from 0 whose names are known, and which content can therefore spell:
///
///     enum class Side { Left, Right };
///     constexpr auto EnumNames(Side) { return std::array{"Left", "Right"}; }
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    EnumNames(value);
};

/// Empty for a value outside the enumeration.
template <NamedEnum E>
constexpr std::string_view NameOf(E value) {
    const auto names = EnumNames(value);
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : "";
}
