#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

struct Reader;

/// A set of layers. Content writes one name, a list of names, or `all`.
struct LayerMask {
    /// Looks each name up, so keep the result. Throws `ContentError`.
    static LayerMask Of(std::initializer_list<std::string_view> names);
    /// The layers whose colliders meet those of `layer`, by `tables/layers.yaml`.
    static LayerMask MeetingLayer(int layer);

    constexpr bool Has(int layer) const { return bits >> layer & 1; }
    constexpr void Add(int layer) { bits |= 1u << layer; }

    uint32_t bits = 0;
};

inline constexpr LayerMask ALL_LAYERS{~0u};

void Read(const Reader& reader, LayerMask& result);
