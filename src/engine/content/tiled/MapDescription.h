#pragma once

#include "engine/content/Value.h"

struct TiledMap;

/// The map as one node, written as a template would be. docs/levels.md has the rules. Throws `ContentError`.
Value DescribeMap(const TiledMap& map);
