#pragma once

#include "gameplay/enemies/bosses/jumpers/JumpingBoss.h"

class AcidBall;
class ParticleSystem;

/// The slime king, who spits acid that rains down on the arena. Beaten, he rises and splits in two, and the fight
/// lasts until both halves are dead.
class Boss2 : public JumpingBoss {
public:
    static void Describe(Schema<Boss2>& schema);

    Boss2() : JumpingBoss({10, 0.7f}) {}

    /// Starts the volley of acid.
    void ThrowAxe() override;
    void Die(std::string_view animName) override;
    /// Releases the clones.
    void Deactive() override;

private:
    void OnLoad() override;
    void Flinch() override;
    void OnDefeated() override {}

    Routine DoThrowAcid();
    Routine DoDie();
    Routine DoRise();
    void Split();
    void KeepInView() const;
    Routine KeepInViewFor(float seconds);

    std::vector<Ref<AcidBall>> acidBalls;
    Ref<Node> shootPos;
    std::vector<Ref<Monster>> clones;
    /// The glow while he rises, and the burst of the split.
    Ref<ParticleSystem> glowPS, glowPS2;
    AudioClip throwSFX, spitSFX, splitSFX, flySFX, rumbleSFX, transformSFX;
};
