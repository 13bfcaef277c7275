#pragma once

#include "engine/scene/Component.h"

/// Marks the row along the top of the in-level display.
class TopPanel : public Component {};
