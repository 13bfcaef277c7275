#pragma once

#include "gameplay/enemies/Monster.h"

class LineRenderer;
struct RayHit;

/// Climbs and drops on a thread from the ceiling, and bites each time it meets a hero.
///
/// `isGrounded` means that its next or present move is upward.
class Spider : public Monster {
public:
    static void Describe(Schema<Spider>& schema);

    void Die(std::string_view animName) override;
    void Spawn(Vec2 pos, Vec2 scale) override;

private:
    void OnLoad() override;
    void Init() override { SpinThread(); }
    void OnStep() override;
    void OnFrame() override;
    void OnCollisionStay(const Collision&) override {}
    void SetIdle() override;
    bool IsGrounded() override;
    void OnContact(const Collision& collision) override;
    Routine DoAttack(Ref<PlayerController> pc) override;

    RayHit Probe(Vec2 direction, float length) const;
    void SpinThread();
    void StartMoving();
    void CheckTop();
    void Bite(PlayerController& hero, Vec2 point);

    /// Where the thread is fixed.
    Ref<Node> webTransform;
    Ref<LineRenderer> line;
    /// How far above the ground it stops.
    float groundRange = 0.5f;
    Vec2 ceilingCheckDirection = UP;
};
