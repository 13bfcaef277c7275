#pragma once

#include "engine/scene/Component.h"

/// Marks a node, and does nothing else.
class Reservation2 : public Component {};
