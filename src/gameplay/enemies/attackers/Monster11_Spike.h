#pragma once

#include "gameplay/enemies/Monster.h"
#include "gameplay/enemies/attackers/Aim.h"

class ProjectileObject;

/// The thrower: it patrols until it first sees a hero, and from then on holds its ground and throws.
class Monster11_Spike : public Monster {
public:
    static void Describe(Schema<Monster11_Spike>& schema);

private:
    void OnLoad() override;
    void Init() override;
    void OnFrame() override;
    bool IsPushing() override { return ProbePush(true); }
    bool IsGrounded() override;

    void BeginThrow();
    void OnRigEvent(std::string_view event);

    Ref<ProjectileObject> spike;
    Ref<Node> shootPos;
    /// The impulse of a throw.
    float force = 2;
    /// Seconds between throws.
    float throwTimer = 1;
    LayerMask killLayer;
    Aim aim{*this};
};
