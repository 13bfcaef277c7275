#pragma once

#include "engine/scene/Component.h"

/// Marks a single ball of fire. Its collider does the hurting.
class FireSmallSpin : public Component {};
