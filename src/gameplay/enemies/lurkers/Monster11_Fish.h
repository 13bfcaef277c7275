#pragma once

#include "engine/scene/Component.h"

/// Marks a harmless fish, which is only there to be looked at.
class Monster11_Fish : public Component {};
