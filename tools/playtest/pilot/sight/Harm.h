#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

class Component;
class Node;
class PlayerController;

/// Whether a component of that class is on the node or above it.
bool IsPartOf(const Node& node, std::string_view className);

/// Whether it is a collider or a flame that hurts a hero, now or when it is switched on.
bool CanHarm(const Component& source);
/// Whether it is part of a monster's body.
bool IsMonster(const Component& source);
/// Whether it is a monster, a shot or part of a boss fight that goes where the hero makes it go, and so has no rhythm.
bool IsWilful(const Component& source);
/// Where it would hurt that hero now.
std::optional<Rect> HarmOf(const Component& source, const PlayerController& hero);
