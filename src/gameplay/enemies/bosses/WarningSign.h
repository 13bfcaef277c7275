#pragma once

#include "engine/physics/LayerMask.h"
#include "gameplay/enemies/bosses/BossHazard.h"

/// Marks the ground where a boss's hazard is about to strike.
class WarningSign : public BossHazard {
public:
    void SetPos(Vec2 pos);
    /// Goes to the first of `layers` under that point. False, and it stays as it is, if there is nothing.
    bool MarkBelow(Vec2 point, LayerMask layers);
    void Hide() { node->SetActive(false); }
};
