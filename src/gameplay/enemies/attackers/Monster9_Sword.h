/*
 * Connects a monster's frame, push probe and contacts to a Chase, which in turn drives the monster
 * through the reference it is given.
 */
#pragma once

#include "gameplay/enemies/Monster.h"
#include "gameplay/enemies/attackers/Chase.h"

class ParticleSystem;

/// The swordsman: it chases a hero that it sees, and slashes.
class Monster9_Sword : public Monster {
public:
    static void Describe(Schema<Monster9_Sword>& schema);

    void ResetMove() { canMove = true; }

private:
    void OnLoad() override;
    void OnEnable() override;
    void OnFrame() override { chase.RunFrame(lookRange, killLayer); }
    bool IsPushing() override { return chase.ProbePush(); }
    bool IsGrounded() override { return ProbeGround(); }
    void OnContact(const Collision& collision) override { chase.OnContact(collision); }
    Routine DoAttack(Ref<PlayerController> pc) override;

    float lookRange = 6;
    LayerMask killLayer;
    Ref<ParticleSystem> slashPS;
    // No dash speed and no clip are set, so it sets off at chase speed with its walk animation.
    Chase chase{*this, {.patrolMargin = 0.05f, .mindsGaps = true, .pauseAfterContact = 0.7f}};
};
