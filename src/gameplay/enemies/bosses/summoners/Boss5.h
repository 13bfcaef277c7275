#pragma once

#include "gameplay/enemies/bosses/summoners/SummoningBoss.h"

class BoxCollider;
class LineRenderer;
class SpiderWebBall;

/// The spider queen. She drops on the hero from the ceiling, bites, and rests. From half her HP on she hides high up
/// between her drops, and spits webs until her brood is dead.
///
/// For her, `isGrounded` lasts from a landing to the top of the next climb.
class Boss5 : public SummoningBoss {
public:
    enum class Phase { Biting, Spiders };

    static void Describe(Schema<Boss5>& schema);

    bool ReleaseMonster() override;
    void Die(std::string_view animName) override;
    /// Hangs the thread from the ceiling above her.
    void SetWebPoint();

    Phase attackType = Phase::Biting;

private:
    void OnLoad() override;
    void OnFrame() override;
    void OnStep() override;
    void SetUp() override;
    void Init() override;
    /// Ends a drop at the ground.
    bool IsGrounded() override;
    void Flinch() override;
    void OnHurt(Vec2 from) override;
    Routine DoAttack() override;

    /// Ends a climb at the ceiling, and says whether it did.
    bool IsTop();
    void BeginMove();
    void EndMove();
    /// Lets the next frame begin a climb or a drop.
    void MoveOn();
    Routine DoReady();
    Routine DoDropDown();
    Routine DoReleaseMonster();
    Routine SpitWebs();
    Routine DoDie();

    /// Her thread.
    Ref<LineRenderer> line;
    /// Where the thread meets her.
    Vec2 webOffset{0, 2};
    Ref<SpiderWebBall> webBall;
    Ref<BoxCollider> bc2d;
    float groundRange = 0.5f;
    Vec2 ceilingCheckDirection = UP;
    AudioClip shootSFX;
};
