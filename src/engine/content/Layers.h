#pragma once

#include <string_view>

struct Location;

inline constexpr int LAYER_COUNT = 32;

/// The number of a layer that `tables/layers.yaml` names. Throws `ContentError`.
int LayerNamed(std::string_view name);
int LayerNamed(std::string_view name, const Location& askedAt);
