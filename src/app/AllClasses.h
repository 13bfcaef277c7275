#pragma once

#include "engine/content/Registry.h"

/// Every class that the game's content can name.
Registry AllClasses();
