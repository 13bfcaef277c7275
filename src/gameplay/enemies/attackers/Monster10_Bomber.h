#pragma once

#include <optional>

#include "gameplay/enemies/Monster.h"
#include "gameplay/enemies/attackers/Chase.h"

class Bomb;

/// Runs at a hero that it sees, and blows itself up with its bomb.
class Monster10_Bomber : public Monster {
public:
    static void Describe(Schema<Monster10_Bomber>& schema);

    void Die(std::string_view animName) override;
    void ResetMove() { canMove = true; }

private:
    void OnLoad() override;
    void OnEnable() override;
    void SetUp() override;
    void OnStep() override;
    void OnFrame() override { chase.RunFrame(lookRange, killLayer); }
    bool IsPushing() override { return chase.ProbePush(); }
    bool IsGrounded() override { return ProbeGround(); }
    void OnContact(const Collision& collision) override { chase.OnContact(collision); }
    Routine DoAttack(Ref<PlayerController> pc) override;

    void CarryBomb();

    float lookRange = 6;
    LayerMask killLayer;
    Ref<Bomb> bomb;
    /// The bomb's own picture. While the bomb is carried, the rig draws it.
    Ref<Node> bombLook;

    /// Where it holds the bomb, for as long as it does.
    std::optional<Vec2> grip;
    Chase chase{*this,
                {.dashSpeed = 3, .clip = "run", .patrolMargin = 0.1f, .mindsGaps = false, .pauseAfterContact = 2}};
};
