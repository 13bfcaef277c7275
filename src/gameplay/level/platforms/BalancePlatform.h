#pragma once

#include "engine/scene/Component.h"

/// A see-saw that keeps returning to level. It sits on the plank's body.
class BalancePlatform : public Component {
private:
    static constexpr float LEVELLING = 0.05f;

    void OnStep() override { node->SetRotation(Lerp(node->Rotation(), 0, LEVELLING)); }
};
