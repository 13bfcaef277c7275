#pragma once

#include "gameplay/enemies/Monster.h"

/// The splitter: a flyer that leaves its `clones` behind. With `useDieEffect` it bursts at once and counts as a kill;
/// without, as the halves do, it melts away and drops coins.
class Monster5 : public Monster {
public:
    static void Describe(Schema<Monster5>& schema);

    void Die(std::string_view animName) override;
    void Deactive() override;

private:
    void OnLoad() override;
    void Init() override { idleTimer = 0; }
    bool IsPushing() override { return ProbePush(); }
    bool IsGrounded() override { return true; }
    void TurnAround() override { Reverse(); }

    std::vector<Ref<Monster>> clones;
    AudioClip splitSFX;
};
